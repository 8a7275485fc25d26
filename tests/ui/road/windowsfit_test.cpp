// Every window of the road at its default size on the laptop screen the program is laid out
// for (1366 x 768): wholly on the screen, at least as large as its layout needs, and its tool
// bar made as the main window's. Under a window manager the frames count as well.

#include "everywindow.h"

#include <QAction>
#include <algorithm>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace tork::test {
namespace {

// Offscreen windows have no frames: a title bar's height is left for the one a desktop adds.
constexpr int kTitleBarRoom = 30;

void expectFits(QWidget& window, const char* name)
{
    SCOPED_TRACE(name);
    const QRect screen = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && !window.isMaximized())
        EXPECT_LE(frame.height() + kTitleBarRoom, screen.height());
    const QSize needed = window.minimumSizeHint();
    EXPECT_GE(window.width(), needed.width());
    EXPECT_GE(window.height(), needed.height());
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
    visitEveryWindow(expectFits);
}

}  // namespace
}  // namespace tork::test
