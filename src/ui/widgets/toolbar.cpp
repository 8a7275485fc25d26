#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

namespace tork {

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
    QAction* action = bar->addAction(bar->style()->standardIcon(icon), caption);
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
