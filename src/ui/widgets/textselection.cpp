/*
 * Moves selected text out of a text edit and builds the buttons for that. takeSelectedText returns
 * the selection as newline-separated text and then removes the highlight. makePasteButtons returns
 * a parentless row holding an All button and a disabled Paste button, and connects nothing.
 */
#include "ui/widgets/textselection.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace tork {

QString takeSelectedText(QTextEdit& box)
{
    QTextCursor cursor = box.textCursor();
    if (!cursor.hasSelection()) return {};
    // The selection comes back with paragraph separators; the notes keep plain lines.
    const QString text = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // textCursor returns a copy, so the cleared cursor has to be set back on the box for the
    // highlight to go.
    cursor.clearSelection();
    box.setTextCursor(cursor);
    return text;
}

PasteButtons makePasteButtons()
{
    PasteButtons buttons;
    buttons.row = new QHBoxLayout;
    buttons.all = new QPushButton(QCoreApplication::translate("tork::TextSelection", "A&ll"));
    buttons.all->setToolTip(QCoreApplication::translate("tork::TextSelection", "Selects entire content for paste"));
    buttons.paste = new QPushButton(QCoreApplication::translate("tork::TextSelection", "&Paste"));
    buttons.paste->setToolTip(QCoreApplication::translate("tork::TextSelection", "To paste selected content into \"Dispositions\" tab"));
    buttons.paste->setEnabled(false);
    buttons.row->addWidget(buttons.all);
    buttons.row->addWidget(buttons.paste);
    buttons.row->addStretch();
    return buttons;
}

}  // namespace tork
