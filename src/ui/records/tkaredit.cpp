/*
 * A dialog that adds a new patient or edits a stored one. Edit mode without a row falls back to
 * new mode. The fields are filled from the row or from defaults, and Save is enabled only while
 * the trimmed number isn't empty. Enter is caught by eventFilter: in the name it marks the birth
 * date known, in the date it turns the date back to unknown when it was left at the default, and
 * in other fields it moves to the next enabled field. Save refuses a number another patient holds,
 * then updates or adds the record; savedNumber_ and patientAdded_ tell the caller the outcome.
 */
#include "ui/records/tkaredit.h"

#include "core/app/formats.h"
#include "core/app/messages.h"
#include "core/records/recordedits.h"
#include "ui/widgets/keys.h"
#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace tork {

namespace {
// A stored birth day count up to this value counts as unknown. An unknown birth date is saved as
// 0.
constexpr double kUnknownDateLimit = 4000;
}

TKaREdit::TKaREdit(PatientEditMode mode, RecordEditor records, const ProgramState& state, std::optional<PatientRecord> row,
                   QWidget* parent)
    : FormDialog(parent), mode_(mode), records_(std::move(records)), row_(std::move(row))
{
    // Editing without a row would have nothing to edit, so the form adds a new patient instead.
    if (mode_ == PatientEditMode::Edit && !row_) mode_ = PatientEditMode::NewFromBrowser;
    const bool editing = mode_ == PatientEditMode::Edit;

    QToolBar* toolBar = makeToolBar(this);
    save_ = addToolButton(toolBar, tr("&Save"), QStyle::SP_DialogSaveButton, tr("Save and exit"));
    QAction* exit = addToolButton(toolBar, tr("     E&xit     "), QStyle::SP_DialogCloseButton,
                                  tr("Abort and exit"));
    connect(save_, &QAction::triggered, this, &TKaREdit::SaveClick);
    connect(exit, &QAction::triggered, this, &TKaREdit::ExitClick);

    // Each line edit is capped at its longest length and filtered, so that Enter reaches
    // eventFilter.
    auto lineEdit = [this](int longest) {
        auto* edit = new QLineEdit(this);
        edit->setMaxLength(longest);
        edit->installEventFilter(this);
        return edit;
    };
    number_ = lineEdit(15);
    name_ = lineEdit(20);
    telephone_ = lineEdit(30);
    address_ = lineEdit(50);
    email_ = lineEdit(50);
    mobile_ = lineEdit(30);
    fax_ = lineEdit(30);
    birthKnown_ = new QCheckBox(this);
    birthKnown_->setAccessibleName(tr("D.O.B known"));
    birthDate_ = new QDateEdit(this);
    birthDate_->setCalendarPopup(true);
    birthDate_->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    // The date field and both gender buttons are filtered for Enter too. The memo is not, so Enter
    // there stays in the memo.
    birthDate_->installEventFilter(this);
    male_ = new QRadioButton(tr("Ma&le"), this);
    female_ = new QRadioButton(tr("Fe&male"), this);
    male_->installEventFilter(this);
    female_->installEventFilter(this);
    memo_ = new QPlainTextEdit(this);
    letTabLeave(memo_);

    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(number_);
    numberRow->addWidget(new QLabel(tr("(required)"), this));
    auto* birthRow = new QHBoxLayout;
    birthRow->addWidget(birthKnown_);
    birthRow->addWidget(birthDate_, 1);
    auto* genderBox = new QGroupBox(tr("&Gender "), this);
    auto* genderRow = new QHBoxLayout(genderBox);
    genderRow->addWidget(male_);
    genderRow->addWidget(female_);

    auto* form = new QFormLayout;
    form->addRow(labelFor(tr("&No:"), number_), numberRow);
    form->addRow(labelFor(tr("N&ame:"), name_), name_);
    form->addRow(labelFor(QStringLiteral("&D.O.B:"), birthDate_), birthRow);
    form->addRow(labelFor(tr("&Tel No:"), telephone_), telephone_);
    form->addRow(labelFor(tr("Add&ress:"), address_), address_);
    form->addRow(labelFor(tr("&E-Mail:"), email_), email_);
    form->addRow(labelFor(tr("Mo&bile Phone:"), mobile_), mobile_);
    form->addRow(labelFor(tr("&Fax No:"), fax_), fax_);
    form->addRow(genderBox);
    form->addRow(labelFor(tr("MEM&O"), memo_));
    form->addRow(memo_);
    // Tab follows the fields as they stand on the screen.
    setTabChain({number_, name_, birthKnown_, birthDate_, telephone_, address_, email_, mobile_, fax_, male_, female_, memo_});

    status_ = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolBar);
    layout->addLayout(form, 1);
    layout->addWidget(status_);

    connect(number_, &QLineEdit::textChanged, this, &TKaREdit::NumberChange);
    connect(birthKnown_, &QCheckBox::clicked, this, &TKaREdit::BirthDateKnownClick);

    const QDate today = QDate::currentDate();
    if (editing) {
        setWindowTitle(tr("Edit Patient Record"));
        status_->setText(tr("Edit patient's basic data. Please select \"Save\" to confirm."));
        const PatientRecord& p = *row_;
        // The number is shown trimmed, while savedNumber_ keeps it as stored.
        number_->setText(p.number.trimmed());
        name_->setText(p.name);
        telephone_->setText(p.telephone);
        address_->setText(p.address);
        email_->setText(p.email);
        mobile_->setText(p.mobile);
        fax_->setText(p.fax);
        memo_->setPlainText(p.memo);
        (p.male ? male_ : female_)->setChecked(true);
        // defaultDate_ is set only when the stored date is unknown. With a known date it stays
        // invalid, so Enter in the date field never clears it.
        const bool known = p.birthDate > kUnknownDateLimit;
        if (!known) defaultDate_ = today;
        birthDate_->setDate(known ? dateFromDayCount(p.birthDate) : today);
        birthDate_->setEnabled(known);
        birthKnown_->setChecked(known);
        savedNumber_ = p.number;
    } else {
        setWindowTitle(tr("Add New Patient"));
        status_->setText(tr("Number and gender are required."));
        (state.patient.isMale ? male_ : female_)->setChecked(true);
        defaultDate_ = today;
        birthDate_->setDate(today);
        birthDate_->setEnabled(false);
        birthKnown_->setChecked(false);
    }
    // Sets Save's initial state for the number just filled in, or for the empty one.
    NumberChange();
    resize(460, 560);
    markSaved();
}

QString TKaREdit::statusText() const { return status_->text(); }

// A number of only spaces leaves Save disabled.
void TKaREdit::NumberChange() { save_->setEnabled(!number_->text().trimmed().isEmpty()); }

bool TKaREdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == name_) NameReturnPressed();
            else if (watched == birthDate_) BirthDateReturnPressed();
            else FieldReturnPressed(static_cast<QWidget*>(watched));
            // Return and Enter are always consumed for the filtered widgets; other keys go on to
            // FormDialog.
            return true;
        }
    }
    return FormDialog::eventFilter(watched, event);
}

void TKaREdit::FieldReturnPressed(QWidget* field)
{
    // The checkbox is not in this chain, and disabled fields are skipped, so Enter from the name
    // goes past a disabled date to the telephone. Enter in the last field, or in a field outside
    // the chain, does nothing.
    const QList<QWidget*> chain{number_, name_, birthDate_, telephone_, address_, email_, mobile_, fax_, male_, female_, memo_};
    const int at = chain.indexOf(field);
    if (at < 0) return;
    for (int next = at + 1; next < chain.size(); ++next) {
        if (chain[next]->isEnabled()) {
            chain[next]->setFocus();
            return;
        }
    }
}

void TKaREdit::NameReturnPressed()
{
    // Pressing Enter in the name means a birth date follows, so the date is marked known and gets
    // the focus.
    birthKnown_->setChecked(true);
    birthDate_->setEnabled(true);
    birthDate_->setFocus();
}

void TKaREdit::BirthDateReturnPressed()
{
    telephone_->setFocus();
    // A date left at today's default goes back to unknown. For a new patient, Enter in the name
    // and again in the date without changing it saves no birth date.
    if (defaultDate_.isValid() && birthDate_->date() == defaultDate_) {
        birthKnown_->setChecked(false);
        birthDate_->setEnabled(false);
    }
}

void TKaREdit::BirthDateKnownClick() { birthDate_->setEnabled(birthKnown_->isChecked()); }

PatientRecord TKaREdit::enteredRecord(const PatientRecord& base) const
{
    // Starts from BASE, so fields the form doesn't show keep their values. Every text but the memo
    // is trimmed.
    PatientRecord p = base;
    p.number = number_->text().trimmed();
    p.name = name_->text().trimmed();
    p.male = male_->isChecked();
    p.birthDate = birthKnown_->isChecked() ? toDayCount(birthDate_->date()) : 0;
    p.address = address_->text().trimmed();
    p.telephone = telephone_->text().trimmed();
    p.mobile = mobile_->text().trimmed();
    p.fax = fax_->text().trimmed();
    p.email = email_->text().trimmed();
    p.memo = memo_->toPlainText();
    return p;
}

// True means the number must not be saved.
bool TKaREdit::refuseTakenNumber(const QString& number)
{
    const auto holder = findPatient(records_.db(), number, Qt::CaseInsensitive);
    if (holder.failed()) {
        // Without knowing whether the number is free, nothing is written.
        showMessage(MessageKind::ImportantNotice, tr("The patient number could not be checked:\n") + holder.error());
        number_->setFocus();
        // A failed lookup refuses as well.
        return true;
    }
    if (!holder.found()) return false;
    // The message names the patient who holds the number.
    showMessage(MessageKind::CautionNotice, numberTakenMessage(holder->name));
    number_->setFocus();
    return true;
}

void TKaREdit::SaveClick()
{
    const QString number = number_->text().trimmed();
    if (number.isEmpty()) return;
    // In edit mode the number is compared with the stored one, both trimmed. Only a changed number
    // is checked against other patients.
    if (mode_ == PatientEditMode::Edit) {
        const QString previous = row_->number.trimmed();
        PatientRecord record = enteredRecord(*row_);
        if (number != previous) {
            if (refuseTakenNumber(number)) {
                // A refused number is replaced in the field by the previous one.
                number_->setText(previous);
                return;
            }
        } else {
            record.number = row_->number;   // the number is not rewritten
        }
        const bool memoEdited = record.memo != row_->memo;
        // The stored number identifies the record to update; memoEdited says whether the memo
        // differs from the stored one.
        if (const QString error = records_.updatePatient(record, row_->number, memoEdited); !error.isEmpty()) {
            showMessage(MessageKind::ImportantNotice, tr("The patient record could not be saved:\n") + error);
            // On failure the dialog stays open with the form as it was entered.
            return;
        }
        savedNumber_ = record.number;
        accept();
        return;
    }
    // A new patient's number is always checked before it is added.
    if (refuseTakenNumber(number)) return;
    PatientRecord record = enteredRecord(PatientRecord{});
    if (const QString error = records_.addPatient(record); !error.isEmpty()) {
        showMessage(MessageKind::ImportantNotice, tr("The patient record could not be saved:\n") + error);
        return;
    }
    patientAdded_ = true;
    savedNumber_ = record.number;
    accept();
}

void TKaREdit::ExitClick()
{
    // Leaving never reports an added patient.
    patientAdded_ = false;
    reject();
}

}  // namespace tork
