#pragma once
// Text taken from a text box's selection for the notes.

#include <QString>

class QHBoxLayout;
class QPushButton;
class QTextEdit;

namespace tork {

// The selected text of BOX as plain lines (empty when nothing is selected); the selection
// highlight is removed.
QString takeSelectedText(QTextEdit& box);

// The "All" and "Paste" buttons of an explanation box, in a row of their own ("Paste" starts
// disabled).
struct PasteButtons {
    QHBoxLayout* row = nullptr;
    QPushButton* all = nullptr;
    QPushButton* paste = nullptr;
};
PasteButtons makePasteButtons();

}  // namespace tork
