#pragma once
// The program's tool bars, all made as the main window's: an icon of the style's icon set at
// 32 x 32 with its caption under it, on buttons at least 78 x 52.

#include <QStyle>

class QAction;
class QToolBar;
class QToolButton;
class QWidget;

namespace tork {

QToolBar* makeToolBar(QWidget* parent);
// Adds a button for a new action; the action is what the window connects, enables and hides.
QAction* addToolButton(QToolBar* bar, const QString& caption, QStyle::StandardPixmap icon, const QString& hint = {});
// Adds a button that drops down the menu the window gives it later.
QToolButton* addToolMenuButton(QToolBar* bar, const QString& caption, QStyle::StandardPixmap icon);
QToolButton* toolButtonOf(const QToolBar* bar, QAction* action);

}  // namespace tork
