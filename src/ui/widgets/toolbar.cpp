#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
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

QAction* addToolButton(QToolBar* bar, const QString& caption, QStyle::StandardPixmap icon, const QString& hint)
{
    QAction* action = bar->addAction(fullSizeIcon(bar->style()->standardIcon(icon)), caption);
    // The caption is shown as written, blanks included (they set the button's width).
    action->setIconText(caption);
    if (!hint.isEmpty()) action->setToolTip(hint);
    if (QToolButton* button = toolButtonOf(bar, action)) button->setMinimumSize(78, 52);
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
