#include "ui/widgets/modal.h"

#include "core/app/messages.h"

#include <QPointer>
#include <memory>

namespace tork {

int runModal(QDialog& window)
{
    QWidget* opener = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QPointer<QWidget> focus = opener ? opener->focusWidget() : nullptr;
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

QString notAvailableMessage() { return QStringLiteral("This function is not available in this version."); }

void showNotAvailable() { showMessage(MessageKind::InformationNotice, notAvailableMessage()); }

bool runFactory(const WindowFactory& factory, QWidget* opener)
{
    const std::unique_ptr<QDialog> window(factory(opener));
    if (!window) return false;
    runModal(*window);
    return true;
}

}  // namespace tork
