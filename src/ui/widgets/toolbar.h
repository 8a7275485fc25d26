#pragma once
// The program's tool bars, all made as the main window's: an icon of the style's icon set at
// 32 x 32 with its caption under it, on buttons at least 78 x 52. The buttons take the focus
// by Tab and act on Return or Space as on a click; a screen reader hears the caption without
// its blanks, and the hint names the keys that reach the button's function.

#include <QKeySequence>
#include <QStyle>

class QAction;
class QToolBar;
class QToolButton;
class QWidget;

namespace tork {

QToolBar* makeToolBar(QWidget* parent);
// Adds a button for a new action; the action is what the window connects, enables and hides.
// A caption with "&" takes that letter with Alt as its key.
QAction* addToolButton(QToolBar* bar, const QString& caption, QStyle::StandardPixmap icon, const QString& hint = {});
// Adds a button that drops down the menu the window gives it later.
QToolButton* addToolMenuButton(QToolBar* bar, const QString& caption, QStyle::StandardPixmap icon);
QToolButton* toolButtonOf(const QToolBar* bar, QAction* action);

// Sets the hint of the action's button: HINT (its caption when empty) followed by the keys that
// reach it: its shortcut, else KEYS (such as a menu's "Alt+S, T"), else its caption's Alt key.
void setToolHint(QAction* action, const QString& hint, const QString& keys = {});
// The caption as it is read out: without the blanks around it and without its "&".
QString plainCaption(const QString& caption);

}  // namespace tork
