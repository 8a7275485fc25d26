#include "ui/widgets/modal.h"

#include "core/app/messages.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <memory>

namespace tork {
namespace {
constexpr int kTitleBarRoom = 30;
}  // namespace

void placeOverOpener(QWidget& window, const QWidget* opener)
{
    const QScreen* screen = opener ? opener->screen() : window.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const bool overOpener = opener && opener->isVisible();
    // The window system frames the new window as it frames its opener.
    QMargins frame;
    if (overOpener && !(window.windowFlags() & Qt::FramelessWindowHint)) {
        const QRect outer = opener->frameGeometry();
        const QRect inner = opener->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    // A title bar is kept room for where the window system has not told its frame (a maximised
    // opener may have none of its own), so the new window's title bar is never off the screen.
    if (!(window.windowFlags() & Qt::FramelessWindowHint)) frame.setTop(std::max(frame.top(), kTitleBarRoom));
    // The size it opens at: its own, at least what its layout needs, at most the screen.
    const QSize room = area.size().shrunkBy(frame);
    window.resize(window.size().expandedTo(window.minimumSizeHint()).boundedTo(room));
    QRect outer(QPoint(), window.size().grownBy(frame));
    // A maximised opener may still be on its way to filling the screen.
    outer.moveCenter(overOpener && !opener->isMaximized() ? opener->frameGeometry().center() : area.center());
    // Wholly on the screen, the title bar first when it cannot be.
    outer.moveRight(std::min(outer.right(), area.right()));
    outer.moveBottom(std::min(outer.bottom(), area.bottom()));
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
    window.move(outer.topLeft());
}

int runModal(QDialog& window)
{
    QWidget* opener = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QPointer<QWidget> focus = opener ? opener->focusWidget() : nullptr;
    placeOverOpener(window, opener);
    const int result = window.exec();
    if (opener && opener->isVisible()) {
        opener->raise();
        opener->activateWindow();
        if (focus) focus->setFocus(Qt::OtherFocusReason);
    }
    return result;
}

void ClosingDialog::done(int result)
{
    if (!closingSteps()) return;
    QDialog::done(result);
}

QString notAvailableMessage() { return QCoreApplication::translate("tork::Modal", "This function is not available in this version."); }

void showNotAvailable() { showMessage(MessageKind::InformationNotice, notAvailableMessage()); }

bool runFactory(const WindowFactory& factory, QWidget* opener)
{
    const std::unique_ptr<QDialog> window(factory(opener));
    if (!window) return false;
    runModal(*window);
    return true;
}

}  // namespace tork
