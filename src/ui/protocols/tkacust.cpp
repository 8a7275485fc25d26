/*
 * Edits the user settings in three tabs: four caption lines, six launch rows held by a LaunchRows
 * widget, and a language choice. The constructor fills every control from state_.settings.
 * SaveClick copies the settings, writes the controls into the copy and saves it to the settings
 * file. Only when that save succeeds does it replace state_.settings, rebuild the tables and
 * accept the dialog. ExitClick rejects without touching anything.
 */
#include "ui/protocols/tkacust.h"

#include "core/app/language.h"
#include "core/app/messages.h"
#include "core/app/settings.h"
#include "ui/widgets/keys.h"
#include "ui/widgets/launchrows.h"
#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tork {
namespace {

// Number of launch rows; the FnVisibility setting holds one '0' or '1' per row.
constexpr int kFnCount = 6;

// The four captions: label, note, settings line.
struct CaptionLine {
    const char* label;
    const char* note;
    int line;
};
// The order here fixes the index of each field in captions_ and so the index captionField takes.
constexpr std::array<CaptionLine, 4> kCaptions{{
    {QT_TRANSLATE_NOOP("tork::TKaCust", "User &Name 1:"),
     QT_TRANSLATE_NOOP("tork::TKaCust", "(This caption will be displayed at the bottom of the main menu.)"), SettingLine::UserName1},
    {QT_TRANSLATE_NOOP("tork::TKaCust", "User Na&me 2:"),
     QT_TRANSLATE_NOOP("tork::TKaCust", "(This caption will be printed as the title of the report.)"), SettingLine::ReportTitle},
    {QT_TRANSLATE_NOOP("tork::TKaCust", "User &Data 1:"),
     QT_TRANSLATE_NOOP("tork::TKaCust", "(This heading will be displayed at the second line of the report title.)"), SettingLine::ReportLine2},
    {QT_TRANSLATE_NOOP("tork::TKaCust", "User Da&ta 2:"),
     QT_TRANSLATE_NOOP("tork::TKaCust", "(This heading will be displayed at the third line of the report title.)"), SettingLine::ReportLine3},
}};

}  // namespace

TKaCust::TKaCust(ProgramState& state, QWidget* parent) : FormDialog(parent), state_(state)
{
    setWindowTitle(tr("User Information Setup"));
    auto* root = new QVBoxLayout(this);
    QToolBar* tools = makeToolBar(this);
    root->addWidget(tools);
    save_ = addToolButton(tools, tr("&Save"), QStyle::SP_DialogSaveButton, tr("Save entered data"));
    exit_ = addToolButton(tools, tr("      E&xit      "), QStyle::SP_DialogCloseButton, tr("Exit User Setup menu"));

    pages_ = new QTabWidget;
    auto* captionsPage = new QWidget;
    auto* grid = new QGridLayout(captionsPage);
    for (int i = 0; i < int(kCaptions.size()); ++i) {
        // Each field starts with the text saved for its settings line.
        captions_[i] = new QLineEdit(state_.settings.text(kCaptions[i].line));
        // Caption i occupies grid rows i*2 (label and field) and i*2+1 (note), e.g. caption 2 sits
        // on rows 4 and 5. The stretch set on row 8 below keeps them packed at the top.
        grid->addWidget(labelFor(tr(kCaptions[i].label), captions_[i]), i * 2, 0);
        grid->addWidget(captions_[i], i * 2, 1);
        grid->addWidget(new QLabel(tr(kCaptions[i].note)), i * 2 + 1, 1);
    }
    grid->setRowStretch(int(kCaptions.size()) * 2, 1);
    pages_->addTab(captionsPage, tr("&User Setup"));
    pages_->setTabToolTip(0, tr("Enter desired title captions"));

    links_ = new LaunchRows(kFnCount, tr("Func &%1"));
    const QString flags = state_.settings.text(SettingLine::FnVisibility);
    std::vector<LaunchRow> rows;
    // A flag string shorter than the row count leaves the remaining rows off, e.g. "101" turns on
    // rows 1 and 3 and leaves rows 4 to 6 off. The hint, program and parameter lines are addressed
    // as consecutive lines counted from FnHint1, FnProgram1 and FnParameters1.
    for (int n = 1; n <= kFnCount; ++n)
        rows.push_back({n <= flags.size() && flags.at(n - 1) == u'1', state_.settings.text(SettingLine::FnHint1 + n - 1),
                        state_.settings.text(SettingLine::FnProgram1 + n - 1), state_.settings.text(SettingLine::FnParameters1 + n - 1)});
    links_->setRows(rows);
    auto* linksPage = new QWidget;
    auto* linksLayout = new QVBoxLayout(linksPage);
    linksLayout->addWidget(links_);
    linksLayout->addStretch();
    pages_->addTab(linksPage, tr("&Links"));
    pages_->setTabToolTip(1, tr("Access other applications/programs."));

    // Each language is named in its own tongue, so that a reader finds his whatever the
    // program speaks now.
    auto* languagePage = new QWidget;
    auto* languageGrid = new QGridLayout(languagePage);
    language_ = new QComboBox;
    // The entry with empty data stands for the desktop language, so an empty stored code selects
    // it.
    language_->addItem(tr("The desktop's language"), QString());
    for (const ProgramLanguage& language : programLanguages()) language_->addItem(language.name, language.code);
    // findData gives -1 for a stored code not in the list; std::max turns that into index 0, the
    // desktop language.
    language_->setCurrentIndex(std::max(0, language_->findData(state_.settings.language())));
    languageGrid->addWidget(labelFor(tr("&Language:"), language_), 0, 0);
    languageGrid->addWidget(language_, 0, 1);
    auto* languageNote = new QLabel(tr("(The program speaks the chosen language from its next start.)"));
    languageNote->setWordWrap(true);
    languageGrid->addWidget(languageNote, 1, 1);
    languageGrid->setColumnStretch(1, 1);
    languageGrid->setRowStretch(2, 1);
    pages_->addTab(languagePage, tr("Lan&guage"));
    pages_->setTabToolTip(2, tr("The language of the windows and the printed reports"));
    pages_->setCurrentIndex(0);
    root->addWidget(pages_, 1);

    connect(save_, &QAction::triggered, this, &TKaCust::SaveClick);
    connect(exit_, &QAction::triggered, this, &TKaCust::ExitClick);
    pressNoButtonOnReturn(*this);
    resize(900, 420);
    markSaved();
}

void TKaCust::SaveClick()
{
    // The settings change only once the file holds them.
    Settings edited = state_.settings;
    // Captions are stored as typed, unlike the launch-row texts below, which are trimmed.
    for (int i = 0; i < int(kCaptions.size()); ++i) edited.setText(kCaptions[i].line, captions_[i]->text());
    QString flags;
    const std::vector<LaunchRow> rows = links_->rows();
    // Reads rows[0] to rows[5], so links_->rows() must return kFnCount rows in their displayed
    // order.
    for (int n = 1; n <= kFnCount; ++n) {
        const LaunchRow& row = rows[n - 1];
        // The flags are rebuilt in full, always six characters, e.g. rows 1 and 3 on gives
        // "101000".
        flags += row.inUse ? u'1' : u'0';
        edited.setText(SettingLine::FnHint1 + n - 1, row.description.trimmed());
        edited.setText(SettingLine::FnProgram1 + n - 1, row.program.trimmed());
        edited.setText(SettingLine::FnParameters1 + n - 1, row.parameters.trimmed());
    }
    edited.setText(SettingLine::FnVisibility, flags);
    // The desktop-language entry stores an empty code.
    edited.setLanguage(language_->currentData().toString());
    // A non-empty error means the file was not written; state_.settings keeps its old values and
    // the dialog stays open, so the user can retry or exit.
    if (const QString error = edited.save(state_.folder.settingsFilePath()); !error.isEmpty()) {
        showMessage(MessageKind::CautionNotice, tr("The settings could not be saved:\n") + error);
        return;
    }
    state_.settings = edited;
    // The tables are rebuilt only after state_.settings holds the new values.
    state_.rebuildTables();
    accept();
}

void TKaCust::ExitClick() { reject(); }

}  // namespace tork
