#pragma once
// Text taken from a text box's selection for the notes.

#include <QString>

class QTextEdit;

namespace tork {

// The selected text of BOX as plain lines (empty when nothing is selected); the selection
// highlight is removed.
QString takeSelectedText(QTextEdit& box);

}  // namespace tork
