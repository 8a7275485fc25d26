// Every window of the road at its default size on the laptop screen the program is laid out
// for (1366 x 768): wholly on the screen, at least as large as its layout needs, no caption cut
// short or hidden, and its tool bar made as the main window's; the simulator panel, docked at
// its place, covers none of its controls. Under a window manager the frames count as well. The
// same test runs on the scaled screens of 1920 x 1080 at 150 % and 2560 x 1440 at 200 %
// (1280 x 720 to the windows).

#include "everywindow.h"

#include "ui/accessibility.h"
#include "ui/widgets/readout.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QRegion>
#include <algorithm>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace tork::test {
namespace {

// Offscreen windows have no frames: a title bar's height is left for the one a desktop adds.
constexpr int kTitleBarRoom = 30;

// The controls, texts and displays of WINDOW the panel stands over.
QStringList controlsUnder(QWidget& window, const QWidget& panel)
{
    QList<QWidget*> shown = interactiveControls(window);
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->window() == &window && (qobject_cast<QLabel*>(child) || qobject_cast<Readout*>(child))) shown << child;
    QStringList covered;
    const QRect panelFrame = panel.frameGeometry();
    for (QWidget* control : shown) {
        const QRect onScreen(control->mapToGlobal(QPoint()), control->size());
        if (control->isVisible() && onScreen.intersects(panelFrame)) covered << describe(control);
    }
    return covered;
}

// Whether WIDGET stands in what a scroll area shows, reached by scrolling where it is hidden.
bool scrolled(const QWidget* widget)
{
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() == w) return true;
    return false;
}

// The captions of WINDOW shown cut: a one-line label or a button narrower than its text needs,
// or partly hidden by a control beside it or by the edge of what holds it. A layout squeezes
// a caption below its width when the window has no room left, as a longer translation does.
QStringList cutCaptions(QWidget& window)
{
    QStringList cut;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->window() != &window || !child->isVisible() || scrolled(child)) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap()) text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(child)) text = button->text();
        if (text.trimmed().isEmpty()) continue;
        const int needed = child->minimumSizeHint().width();
        if (child->width() < needed)
            cut << QStringLiteral("\"%1\" is %2 of the %3 pixels it needs").arg(text).arg(child->width()).arg(needed);
        else if (!(QRegion(child->rect()) - child->visibleRegion()).isEmpty())
            cut << QStringLiteral("\"%1\" is partly hidden").arg(text);
    }
    return cut;
}

void expectFits(QWidget& window, const char* name, const QWidget* panel)
{
    SCOPED_TRACE(name);
    const QRect screen = window.screen()->availableGeometry();
    // The screens this test is run on, as the windows see them.
    EXPECT_TRUE(window.screen()->size() == QSize(1366, 768) || window.screen()->size() == QSize(1280, 720))
        << window.screen()->size().width() << "x" << window.screen()->size().height();
    // Where the panel stands is checked offscreen, where no window manager is still placing it.
    if (panel && panel != &window && window.screen()->size() == QSize(1366, 768) &&
        QGuiApplication::platformName() == QLatin1String("offscreen")) {
        const QStringList covered = controlsUnder(window, *panel);
        EXPECT_TRUE(covered.isEmpty()) << "under the simulator panel: " << covered.join(", ").toStdString();
    }
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // The title bar takes the place of the frame's top edge.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && !window.isMaximized())
        EXPECT_LE(frame.height() - (window.geometry().top() - frame.top()) + kTitleBarRoom, screen.height());
    const QSize needed = window.minimumSizeHint();
    EXPECT_GE(window.width(), needed.width());
    EXPECT_GE(window.height(), needed.height());
    const QStringList cut = cutCaptions(window);
    EXPECT_TRUE(cut.isEmpty()) << "cut captions: " << cut.join("; ").toStdString();
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        if (bar->window() != &window) continue;
        for (QAction* action : bar->actions()) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (!button || !action->isVisible()) continue;
            // Drawn at full size: 32 pixels on its longer side.
            const QSize icon = action->icon().actualSize(QSize(32, 32));
            EXPECT_EQ(std::max(icon.width(), icon.height()), 32) << action->text().toStdString();
            EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << action->text().toStdString();
            EXPECT_EQ(button->iconSize(), QSize(32, 32)) << action->text().toStdString();
            EXPECT_GE(button->width(), 78) << action->text().toStdString();
            EXPECT_GE(button->height(), 52) << action->text().toStdString();
        }
    }
}

TEST_F(EveryWindowTest, EveryWindowFitsTheScreenAtItsDefaultSize)
{
    visitEveryWindow([this](QWidget& window, const char* name) { expectFits(window, name, program->simulatorPanel()); });
}

}  // namespace
}  // namespace tork::test
