/*
 * Detects unsaved edits by comparing a fresh snapshot of content() with the saved_ snapshot, and
 * makes reject ask before it discards them.
 */
#include "ui/widgets/formdialog.h"

#include "core/app/messages.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>

namespace tork {

QString discardQuestion() { return QCoreApplication::translate("tork::FormDialog", "Discard the changes?"); }

// Values are collected in findChildren order, so both snapshots are compared position by position.
// Checked states appear as "1" or "0", and rich text is compared as HTML.
QStringList FormDialog::content() const
{
    QStringList values;
    for (const QWidget* child : findChildren<QWidget*>()) {
        // Pop-ups (a date picker's calendar) show only what their field already holds.
        if (child->window() != this) continue;
        if (const auto* edit = qobject_cast<const QLineEdit*>(child)) values << edit->text();
        else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(child)) values << spin->text();
        else if (const auto* box = qobject_cast<const QComboBox*>(child)) values << box->currentText();
        else if (const auto* text = qobject_cast<const QPlainTextEdit*>(child)) values << text->toPlainText();
        else if (const auto* rich = qobject_cast<const QTextEdit*>(child)) values << rich->toHtml();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(child); button && button->isCheckable())
            values << QString::number(button->isChecked());
        else if (const auto* table = qobject_cast<const QTableWidget*>(child)) {
            // Table cells are read row by row, and empty cells add nothing.
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem* item = table->item(row, column)) values << item->text();
        }
    }
    return values;
}

void FormDialog::reject()
{
    // A No answer returns here and leaves the dialog open with its edits.
    if (hasUnsavedEdits() && !showMessage(MessageKind::CautionQuestion, discardQuestion(), DefaultAnswer::No)) return;
    QDialog::reject();
}

}  // namespace tork
