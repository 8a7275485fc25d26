#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>

namespace tork {

namespace {

// Some icons of the set come only in small sizes; they are drawn at full size all the same, so
// every caption stands at the same height.
QIcon fullSizeIcon(const QIcon& icon)
{
    const QSize full(32, 32);
    const QPixmap pixmap = icon.pixmap(full);
    if (pixmap.isNull() || pixmap.deviceIndependentSize().toSize() == full) return icon;
    QPixmap scaled = pixmap.scaled(full * pixmap.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(pixmap.devicePixelRatio());
    return QIcon(scaled);
}

// Return and Enter act on a focused tool button as Space does: a click, or its menu.
class ReturnClicks final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto* button = static_cast<QToolButton*>(watched);
        if (!button->isEnabled()) return true;
        if (button->menu() && button->popupMode() != QToolButton::DelayedPopup) button->showMenu();
        else button->click();
        return true;
    }
};

}  // namespace

QToolBar* makeToolBar(QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return bar;
}

QString plainCaption(const QString& caption)
{
    QString plain = caption.trimmed();
    plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return plain;
}

void setToolHint(QAction* action, const QString& hint, const QString& keys)
{
    QString shown = keys;
    if (!action->shortcut().isEmpty()) shown = action->shortcut().toString(QKeySequence::NativeText);
    else if (shown.isEmpty()) shown = QKeySequence::mnemonic(action->iconText()).toString(QKeySequence::NativeText);
    const QString text = hint.isEmpty() ? plainCaption(action->iconText()) : hint;
    action->setToolTip(shown.isEmpty() ? text : text + QStringLiteral(" (") + shown + QLatin1Char(')'));
}

QAction* addToolButton(QToolBar* bar, const QString& caption, QStyle::StandardPixmap icon, const QString& hint)
{
    QAction* action = bar->addAction(fullSizeIcon(bar->style()->standardIcon(icon)), plainCaption(caption));
    // The caption is shown as written, blanks included (they set the button's width).
    action->setIconText(caption);
    setToolHint(action, hint);
    if (QToolButton* button = toolButtonOf(bar, action)) {
        button->setMinimumSize(78, 52);
        // A tool bar's buttons take no focus of their own; these are reached by Tab as well.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(plainCaption(caption));
        static ReturnClicks* const returnClicks = new ReturnClicks(qApp);
        button->installEventFilter(returnClicks);
    }
    return action;
}

QToolButton* addToolMenuButton(QToolBar* bar, const QString& caption, QStyle::StandardPixmap icon)
{
    QAction* action = addToolButton(bar, caption, icon);
    QToolButton* button = toolButtonOf(bar, action);
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

QToolButton* toolButtonOf(const QToolBar* bar, QAction* action) { return qobject_cast<QToolButton*>(bar->widgetForAction(action)); }

}  // namespace tork
