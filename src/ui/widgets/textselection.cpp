#include "ui/widgets/textselection.h"

#include <QTextCursor>
#include <QTextEdit>

namespace tork {

QString takeSelectedText(QTextEdit& box)
{
    QTextCursor cursor = box.textCursor();
    if (!cursor.hasSelection()) return {};
    // The selection comes back with paragraph separators; the notes keep plain lines.
    const QString text = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    cursor.clearSelection();
    box.setTextCursor(cursor);
    return text;
}

}  // namespace tork
