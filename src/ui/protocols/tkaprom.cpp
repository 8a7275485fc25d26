/*
 * Builds the form that adds or revises one protocol and writes the result to the database. The
 * constructor lays out the number, name, description, picture and four launch rows. In edit mode
 * it fills them from the given record and disables the number. SaveClick collects the fields
 * through formRecord, refuses a new number that already exists in any letter case, and then
 * appends or updates the protocol. Only after the store succeeds does it set savedNumber_ and
 * accept the dialog. Save stays disabled while the number field is blank.
 */
#include "ui/protocols/tkaprom.h"

#include "core/app/messages.h"
#include "ui/widgets/keys.h"
#include "ui/widgets/launchrows.h"
#include "ui/widgets/pictureview.h"
#include "ui/widgets/toolbar.h"

#include <QAction>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace tork {
namespace {

// Lengths passed to selfHintingField for the number and name fields.
constexpr int kNumberLength = 12;
constexpr int kNameLength = 24;

}  // namespace

TKaProM::TKaProM(QSqlDatabase db, std::optional<ProtocolRecord> protocol, std::function<void(int)> playSound, QWidget* parent)
    : FormDialog(parent), db_(std::move(db)), editing_(std::move(protocol)), playSound_(std::move(playSound))
{
    setWindowTitle(tr("Protocol Addition and Revision"));
    auto* root = new QVBoxLayout(this);
    QToolBar* tools = makeToolBar(this);
    root->addWidget(tools);
    save_ = addToolButton(tools, tr("&Save"), QStyle::SP_DialogSaveButton, tr("Save protocol and exit"));
    QAction* exit = addToolButton(tools, tr("      E&xit      "), QStyle::SP_DialogCloseButton, tr("Abort and exit"));

    auto* top = new QHBoxLayout;
    auto* fields = new QGridLayout;
    number_ = selfHintingField(kNumberLength);
    name_ = selfHintingField(kNameLength);
    fields->addWidget(labelFor(tr("Protocol &No:"), number_), 0, 0);
    fields->addWidget(number_, 0, 1);
    fields->addWidget(new QLabel(tr("(Do not repeat a previous number)")), 0, 2);
    fields->addWidget(labelFor(tr("Protocol N&ame:"), name_), 1, 0);
    fields->addWidget(name_, 1, 1, 1, 2);
    description_ = new QPlainTextEdit;
    letTabLeave(description_);
    fields->addWidget(labelFor(tr("&Therapy Description"), description_), 2, 0, 1, 3);
    // The tooltip repeats the whole description after each change, so long text can be read
    // without scrolling.
    connect(description_, &QPlainTextEdit::textChanged, this, [this] { description_->setToolTip(description_->toPlainText()); });
    fields->addWidget(description_, 3, 0, 1, 3);
    top->addLayout(fields, 2);

    auto* pictureBox = new QGroupBox(tr("&Picture"));
    auto* pictureLayout = new QVBoxLayout(pictureBox);
    picture_ = new PictureView;
    picture_->setMinimumSize(200, 160);
    picture_->setAccessibleName(tr("Picture"));
    pictureLayout->addWidget(picture_, 1);
    auto* pictureButtons = new QHBoxLayout;
    auto* edit = new QPushButton(tr("&Edit"));
    auto* clear = new QPushButton(QStringLiteral("X"));
    edit->setAccessibleName(tr("Edit picture"));
    clear->setAccessibleName(tr("Clear picture"));
    actualSize_ = new QCheckBox(tr("Ratio of &Original ( 1 : 1 )"));
    pictureButtons->addWidget(edit);
    pictureButtons->addWidget(clear);
    pictureButtons->addWidget(actualSize_);
    pictureLayout->addLayout(pictureButtons);
    top->addWidget(pictureBox, 1);
    root->addLayout(top, 1);

    functions_ = new LaunchRows(4, tr("Funct &%1"));
    root->addWidget(functions_);

    // In edit mode the number is shown but disabled, because formRecord keeps the edited record's
    // own number and a typed change would not be stored.
    if (editing_) {
        const ProtocolRecord& p = *editing_;
        number_->setText(p.number);
        number_->setEnabled(false);
        name_->setText(p.name);
        description_->setPlainText(p.description);
        actualSize_->setChecked(p.pictureActualSize);
        picture_->setActualSize(p.pictureActualSize);
        picture_->setPicture(p.picture);
        std::vector<LaunchRow> rows;
        // The functions string holds one character per button, and '1' marks the button as in use.
        // A string shorter than four leaves the remaining rows unused: "10" puts the first row in
        // use and leaves rows two to four unused.
        for (int i = 0; i < 4; ++i)
            rows.push_back({p.functions.size() > i && p.functions.at(i) == u'1', p.scripts[i], p.programs[i], p.parameters[i]});
        functions_->setRows(rows);
    }
    // This also runs in add mode, where the box starts unchecked, so the picture view always
    // matches the box.
    picture_->setActualSize(actualSize_->isChecked());
    // Save is enabled only for a non-blank trimmed number; the textChanged connection below keeps
    // it in step while the user types.
    save_->setEnabled(!number_->text().trimmed().isEmpty());

    connect(number_, &QLineEdit::textChanged, this, [this](const QString& text) { save_->setEnabled(!text.trimmed().isEmpty()); });
    connect(save_, &QAction::triggered, this, &TKaProM::SaveClick);
    connect(exit, &QAction::triggered, this, &TKaProM::ExitClick);
    connect(edit, &QPushButton::clicked, this, &TKaProM::PictureEditClick);
    connect(clear, &QPushButton::clicked, this, &TKaProM::PictureClearClick);
    connect(actualSize_, &QCheckBox::toggled, picture_, &PictureView::setActualSize);
    pressNoButtonOnReturn(*this);
    resize(900, 600);
    markSaved();
}

// Starts from the edited record so that fields not shown on the form are kept; in add mode it
// starts from a default record. The functions string is rebuilt from the four rows: rows one and
// three in use give "1010".
ProtocolRecord TKaProM::formRecord() const
{
    ProtocolRecord p = editing_.value_or(ProtocolRecord());
    // The number is kept without surrounding blanks, as it is tested for being taken.
    if (!editing_) p.number = number_->text().trimmed();
    p.name = name_->text();
    p.description = description_->toPlainText();
    p.picture = picture_->pictureData();
    p.pictureActualSize = actualSize_->isChecked();
    p.functions.clear();
    const std::vector<LaunchRow> rows = functions_->rows();
    for (int i = 0; i < 4; ++i) {
        p.functions += rows[i].inUse ? u'1' : u'0';
        p.scripts[i] = rows[i].description;
        p.programs[i] = rows[i].program;
        p.parameters[i] = rows[i].parameters;
    }
    return p;
}

QStringList TKaProM::content() const
{
    // Appends the picture bytes as Base64 to the base class's list, so the content also covers the
    // picture, which has no text field.
    return FormDialog::content() << QString::fromLatin1(picture_->pictureData().toBase64());
}

void TKaProM::SaveClick()
{
    // The same trimmed text is what formRecord stores as a new number, so the taken-number test
    // and the saved value agree.
    const QString number = number_->text().trimmed();
    if (number.isEmpty()) return;
    ProtocolRecord p = formRecord();
    QString error;
    if (!editing_) {
        // Only new protocols are tested. The lookup ignores case, so "p1" is refused when "P1"
        // exists; the user hears signal 1, sees the taken protocol's name, and focus returns to
        // the number field.
        const auto taken = findProtocol(db_, number, Qt::CaseInsensitive);
        if (taken) {
            if (playSound_) playSound_(1);
            showMessage(MessageKind::CautionNotice, tr("Protocol number is already taken and named [ ") + taken->name.trimmed() +
                                                        tr(" ]!!Please input a new number."));
            number_->setFocus();
            return;
        }
        error = appendProtocol(db_, p);
    } else {
        error = updateProtocol(db_, p);
    }
    // On a store error the dialog stays open with the message shown, and savedNumber_ keeps its
    // previous value.
    if (!error.isEmpty()) {
        showMessage(MessageKind::CautionNotice, tr("The protocol could not be saved:\n") + error);
        return;
    }
    // savedNumber_ is set only here, just before accept, so it stays empty when the form is left
    // through Exit.
    savedNumber_ = p.number;
    accept();
}

void TKaProM::ExitClick() { reject(); }

void TKaProM::PictureEditClick() { picture_->loadChosenFile(); }

void TKaProM::PictureClearClick() { picture_->setPicture({}); }

}  // namespace tork
