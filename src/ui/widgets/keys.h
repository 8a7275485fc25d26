#pragma once
// The keyboard in lists and forms, the same in every window: Return on a row does what a
// double click does; Tab leaves a multi-line box, whose tab character is typed with Ctrl+Tab;
// a label's mnemonic focuses its field, which is announced by the label's words.

#include <QString>
#include <functional>
#include <initializer_list>

class QAbstractItemView;
class QLabel;
class QModelIndex;
class QPlainTextEdit;
class QWidget;

namespace tork {

// CHOOSE runs for a double click on a row of VIEW and for Return or Enter on its current row.
void onRowChosen(QAbstractItemView* view, std::function<void(const QModelIndex&)> choose);

// Tab and Shift+Tab move the focus on from BOX; Ctrl+Tab types a tab character.
void letTabLeave(QPlainTextEdit* box);

// A label with the mnemonic CAPTION ("&Name:") whose Alt+letter focuses FIELD; FIELD is
// announced by the caption's words, without the mnemonic, the colon and blanks.
QLabel* labelFor(const QString& caption, QWidget* field);
// What a caption says without its mnemonic, colon and blanks ("&Name: " -> "Name").
QString spokenCaption(QString caption);

// Return in a field of WINDOW presses none of its buttons (one that launches a program or
// opens a file chooser would otherwise take it as the default); each still acts on Space
// and on its mnemonic.
void pressNoButtonOnReturn(QWidget& window);

// Tab visits WIDGETS in this order.
void setTabChain(std::initializer_list<QWidget*> widgets);

}  // namespace tork
