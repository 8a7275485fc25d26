/*
 * Maintains protocols and their conditions in the records database. It shows a protocol list, the
 * conditions of the current protocol, the protocol's texts, picture and four launch buttons, and a
 * ConditionEditor in a scroll area. In Inquire mode the lists are usable and the fields read-only.
 * Append and Edit apply to a condition only: they disable the lists and leave only OK and Abort
 * enabled. loadProtocols, showProtocol and showCondition refill the screen from the database in
 * that chain, keeping what is shown in protocols_, protocol_ and conditions_. pending_ holds the
 * condition being entered. Protocols themselves are added and edited in a separate TKaProM window;
 * closingSteps refuses to close outside Inquire mode.
 */
#include "ui/protocols/tkaprof.h"

#include "core/app/messages.h"
#include "core/protocols/programconsent.h"
#include "core/storage/connection.h"
#include "ui/protocols/conditioneditor.h"
#include "ui/protocols/tkaprom.h"
#include "ui/widgets/keys.h"
#include "ui/widgets/pictureview.h"
#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tork {
namespace {

// Background of the Index column of whichever list was entered last.
const QColor kFocusedColumn(0xFF, 0xB0, 0x80);

// Read-only tables that select one whole row at a time; Tab leaves the table instead of stepping
// through cells.
QTableWidget* listGrid(const QStringList& headings)
{
    auto* grid = new QTableWidget(0, int(headings.size()));
    grid->setHorizontalHeaderLabels(headings);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 44);
    return grid;
}

void setRow(QTableWidget* grid, int row, const QStringList& texts)
{
    // One new item per text; columns beyond the list are left as they are.
    for (int column = 0; column < texts.size(); ++column) grid->setItem(row, column, new QTableWidgetItem(texts[column]));
}

// The fixed "Index" column of a list: light orange while the list has the focus.
void colourIndexColumn(QTableWidget* grid, bool focused)
{
    // The unfocused list falls back to the palette's button brush; rows without an item in column
    // 0 are skipped.
    const QBrush brush = focused ? QBrush(kFocusedColumn) : grid->palette().button();
    for (int row = 0; row < grid->rowCount(); ++row)
        if (QTableWidgetItem* item = grid->item(row, 0)) item->setBackground(brush);
}

}  // namespace

TKaProf::TKaProf(const RecordsContext& context, QWidget* parent) : ClosingDialog(parent), context_(context)
{
    setWindowTitle(tr("Customized Therapy"));
    auto* root = new QVBoxLayout(this);
    QToolBar* tools = makeToolBar(this);
    root->addWidget(tools);
    const struct {
        const char* caption;
        const char* hint;
        QStyle::StandardPixmap icon;
        void (TKaProf::*handler)();
    } entries[] = {
        {QT_TR_NOOP("&Add PTC"), QT_TR_NOOP("Add new protocol"), QStyle::SP_FileDialogNewFolder, &TKaProf::AddProtocolClick},
        {QT_TR_NOOP("&Edit PTC"), QT_TR_NOOP("Edit selected protocol"), QStyle::SP_FileDialogDetailedView, &TKaProf::EditProtocolClick},
        {QT_TR_NOOP("&Delete PTC"), QT_TR_NOOP("Delete selected protocol"), QStyle::SP_TrashIcon, &TKaProf::DeleteProtocolClick},
        {QT_TR_NOOP("Add &CND"), QT_TR_NOOP("Add new condition"), QStyle::SP_FileIcon, &TKaProf::AddConditionClick},
        {QT_TR_NOOP("Ed&it CND"), QT_TR_NOOP("Edit selected condition"), QStyle::SP_FileDialogContentsView, &TKaProf::EditConditionClick},
        {QT_TR_NOOP("De&lete CND"), QT_TR_NOOP("Delete selected condition"), QStyle::SP_DialogDiscardButton, &TKaProf::DeleteConditionClick},
        {QT_TR_NOOP("&OK"), QT_TR_NOOP("Confirm addition/change"), QStyle::SP_DialogApplyButton, &TKaProf::OkClick},
        {QT_TR_NOOP("A&bort"), QT_TR_NOOP("Abort action"), QStyle::SP_DialogCancelButton, &TKaProf::AbortClick},
        {QT_TR_NOOP("E&xit"), QT_TR_NOOP("Exit this menu"), QStyle::SP_DialogCloseButton, &TKaProf::ExitClick},
    };
    // Each caption with its '&' removed becomes the key in tools_, e.g. "&Add PTC" becomes "Add
    // PTC" and "E&xit" becomes "Exit". setMode and tool look actions up by exactly these
    // untranslated keys, so changing a caption here changes the key.
    for (const auto& e : entries) {
        QAction* action = addToolButton(tools, tr(e.caption), e.icon, tr(e.hint));
        connect(action, &QAction::triggered, this, e.handler);
        tools_[QString::fromLatin1(e.caption).remove(u'&')] = action;
    }

    auto* top = new QHBoxLayout;
    auto* lists = new QVBoxLayout;
    protocolList_ = listGrid({tr("Index"), tr("Protocol No."), tr("Protocol Name")});
    conditionList_ = listGrid({tr("Index"), tr("MUST"), tr("Condition Name"), tr("Description")});
    protocolList_->setAccessibleName(tr("Protocols"));
    conditionList_->setAccessibleName(tr("Conditions"));
    protocolList_->setColumnWidth(1, 100);
    conditionList_->setColumnWidth(1, 44);
    conditionList_->setColumnWidth(2, 160);
    lists->addWidget(protocolList_, 3);
    counts_ = new QLabel;
    lists->addWidget(counts_);
    lists->addWidget(conditionList_, 2);
    top->addLayout(lists, 3);

    auto* protocolSide = new QVBoxLayout;
    protocolSide->addWidget(buildProtocolData());
    description_ = new QPlainTextEdit;
    letTabLeave(description_);
    protocolSide->addWidget(labelFor(tr("Therap&y Description"), description_));
    protocolSide->addWidget(description_, 1);
    top->addLayout(protocolSide, 3);

    auto* pictureSide = new QVBoxLayout;
    picture_ = new PictureView;
    picture_->setMinimumSize(200, 160);
    picture_->setAccessibleName(tr("Picture"));
    pictureSide->addWidget(picture_, 1);
    auto* pictureButtons = new QHBoxLayout;
    pictureEdit_ = new QPushButton(tr("Edi&t"));
    pictureEdit_->setAccessibleName(tr("Edit picture"));
    pictureEdit_->setToolTip(tr("Modify Picture Database"));
    pictureClear_ = new QPushButton(QStringLiteral("X"));
    pictureClear_->setAccessibleName(tr("Clear picture"));
    pictureClear_->setToolTip(tr("Clear The Picture"));
    scale_ = new QCheckBox(QStringLiteral("1 : 1"));
    scale_->setAccessibleName(tr("Scaled 1 : 1"));
    scale_->setToolTip(tr("Scaled  1 : 1"));
    pictureButtons->addWidget(pictureEdit_);
    pictureButtons->addWidget(pictureClear_);
    pictureButtons->addWidget(scale_);
    pictureSide->addLayout(pictureButtons);
    pictureSide->addWidget(new QLabel(tr("Function Key:")));
    auto* functionRow = new QHBoxLayout;
    for (int n = 1; n <= 4; ++n) {
        // The "&1" to "&4" captions give each button an Alt+digit mnemonic; n is captured by value
        // so each lambda keeps its own number.
        functionButtons_[n - 1] = new QPushButton(QStringLiteral("&") + QString::number(n));
        functionButtons_[n - 1]->setAccessibleName(tr("Function %1").arg(n));
        connect(functionButtons_[n - 1], &QPushButton::clicked, this, [this, n] { FunctionButtonClick(n); });
        functionRow->addWidget(functionButtons_[n - 1]);
    }
    pictureSide->addLayout(functionRow);
    top->addLayout(pictureSide, 2);
    root->addLayout(top, 1);

    editor_ = new ConditionEditor;
    // On a small screen the conditions scroll rather than push the window off it.
    auto* editorArea = new QScrollArea;
    editorArea->setWidget(editor_);
    editorArea->setWidgetResizable(true);
    editorArea->setFrameShape(QFrame::NoFrame);
    root->addWidget(editorArea);
    status_ = new QStatusBar;
    status_->setSizeGripEnabled(false);
    root->addWidget(status_);

    // Only the new current row is passed on; the column and previous cell are dropped.
    connect(protocolList_, &QTableWidget::currentCellChanged, this, [this](int row) { ProtocolListSelect(row); });
    connect(conditionList_, &QTableWidget::currentCellChanged, this, [this](int row) { ConditionListSelect(row); });
    // FocusIn on either list reaches eventFilter, which records which list was entered.
    protocolList_->installEventFilter(this);
    conditionList_->installEventFilter(this);
    connect(pictureEdit_, &QPushButton::clicked, this, &TKaProf::PictureEditClick);
    connect(pictureClear_, &QPushButton::clicked, this, &TKaProf::PictureClearClick);
    connect(scale_, &QCheckBox::toggled, picture_, &PictureView::setActualSize);

    // Order matters: the list is loaded first, Inquire mode is then set so that enterList is not
    // ignored, and entering the protocol list sets the tools for it.
    loadProtocols(QString());
    setMode(Mode::Inquire);
    enterList(ListFocus::Protocols);
    pressNoButtonOnReturn(*this);
    resize(1240, 700);
}

TKaProf::~TKaProf() = default;

QWidget* TKaProf::buildProtocolData()
{
    auto* group = new QGroupBox(tr(" Protocol Data "));
    auto* grid = new QGridLayout(group);
    protocolNumber_ = new QLineEdit;
    protocolNumber_->setReadOnly(true);
    protocolName_ = new QLineEdit;
    protocolName_->setMaxLength(24);
    conditionName_ = new QLineEdit;
    conditionName_->setMaxLength(24);
    conditionNote_ = new QLineEdit;
    conditionNote_->setMaxLength(50);
    must_ = new QCheckBox(tr("M&UST"));
    grid->addWidget(labelFor(tr("&PTC No:"), protocolNumber_), 0, 0);
    grid->addWidget(protocolNumber_, 0, 1);
    grid->addWidget(must_, 0, 2);
    grid->addWidget(labelFor(tr("PTC Na&me:"), protocolName_), 1, 0);
    grid->addWidget(protocolName_, 1, 1, 1, 2);
    grid->addWidget(labelFor(tr("Condition &Name:"), conditionName_), 2, 0);
    grid->addWidget(conditionName_, 2, 1, 1, 2);
    grid->addWidget(labelFor(tr("De&scription:"), conditionNote_), 3, 0);
    grid->addWidget(conditionNote_, 3, 1, 1, 2);
    return group;
}

QAction* TKaProf::tool(const QString& caption) const
{
    // Returns null for a caption that has no toolbar action.
    const auto found = tools_.find(caption);
    return found == tools_.end() ? nullptr : found->second;
}

// ---- showing ----

// Reads the protocol list afresh and makes the protocol numbered SELECT (ignoring case) the
// current one, or keeps the row of the current one, or the first.
void TKaProf::loadProtocols(const QString& select)
{
    // Read before the list is refilled, so that the same row position can be kept.
    const int previousRow = protocolList_->currentRow();
    protocols_.clear();
    // With the database closed the list simply stays empty.
    if (context_.db.isOpen()) {
        Lookup<std::vector<ProtocolHeading>> headings = loadProtocolHeadings(context_.db);
        if (headings.failed()) showMessage(MessageKind::CautionNotice, headings.error());
        if (headings.found()) protocols_ = std::move(*headings);
    }
    // Signals are blocked so that setCurrentCell does not run ProtocolListSelect halfway through
    // the refill; showProtocol is called once at the end instead.
    protocolList_->blockSignals(true);
    protocolList_->setRowCount(int(protocols_.size()));
    // Keeps the old row clamped into the new list, e.g. old row 7 with 5 protocols gives row 4,
    // and no previous row (-1) gives row 0. A protocol whose number matches select (compared
    // through protocolNumberKey) overrides this.
    int row = protocols_.empty() ? -1 : std::clamp(previousRow, 0, int(protocols_.size()) - 1);
    for (int i = 0; i < int(protocols_.size()); ++i) {
        setRow(protocolList_, i, {QString::number(i + 1), protocols_[i].number, protocols_[i].name});
        if (!select.isEmpty() && protocolNumberKey(protocols_[i].number) == protocolNumberKey(select)) row = i;
    }
    if (row >= 0) protocolList_->setCurrentCell(row, 1);
    protocolList_->blockSignals(false);
    // The rows hold new items, so the Index colour has to be applied again.
    colourIndexColumn(protocolList_, focus_ == ListFocus::Protocols);
    showProtocol();
}

// The current protocol: its texts, picture, launch buttons and conditions.
void TKaProf::showProtocol()
{
    const int row = protocolList_->currentRow();
    // protocol_ stays empty when no row is valid, the database is closed or the lookup fails; a
    // blank ProtocolRecord is then shown.
    protocol_.reset();
    if (row >= 0 && row < int(protocols_.size()) && context_.db.isOpen()) {
        const Lookup<ProtocolRecord> found = protocolByKey(context_.db, protocols_[row].key);
        if (found.failed()) showMessage(MessageKind::CautionNotice, found.error());
        protocol_ = found.row();
    }
    const ProtocolRecord shown = protocol_.value_or(ProtocolRecord());
    protocolNumber_->setText(shown.number);
    protocolName_->setText(shown.name);
    description_->setPlainText(shown.description);
    scale_->setChecked(shown.pictureActualSize);
    picture_->setActualSize(shown.pictureActualSize);
    picture_->setPicture(shown.picture);
    for (int n = 1; n <= 4; ++n) {
        // A button is enabled only for a loaded protocol whose function flags have '1' at its
        // position, e.g. "0110" enables buttons 2 and 3. Its tooltip comes from scripts[n - 1], so
        // scripts is expected to hold four entries.
        functionButtons_[n - 1]->setEnabled(protocol_ && shown.functions.size() >= n && shown.functions.at(n - 1) == u'1');
        functionButtons_[n - 1]->setToolTip(shown.scripts[n - 1]);
    }

    // Conditions are looked up by the protocol's number; without a protocol the list is emptied.
    conditions_ = protocol_ ? conditionsOf(context_.db, protocol_->number) : std::vector<ConditionRecord>();
    conditionList_->blockSignals(true);
    conditionList_->setRowCount(int(conditions_.size()));
    for (int i = 0; i < int(conditions_.size()); ++i)
        setRow(conditionList_, i,
               {QString::number(i + 1), conditions_[i].must ? QStringLiteral("X") : QString(), conditions_[i].name, conditions_[i].note});
    // The first condition becomes current, with signals still blocked; showCondition below
    // displays it.
    if (!conditions_.empty()) conditionList_->setCurrentCell(0, 2);
    conditionList_->blockSignals(false);
    colourIndexColumn(conditionList_, focus_ == ListFocus::Conditions);
    showCondition();
    writeCounts();
}

int TKaProf::currentConditionRow() const
{
    const int row = conditionList_->currentRow();
    // Gives -1 when the table's current row has no matching entry in conditions_, so callers can
    // index conditions_ after checking for >= 0.
    return row >= 0 && row < int(conditions_.size()) ? row : -1;
}

void TKaProf::showCondition()
{
    const int row = currentConditionRow();
    // Without a current condition a default record is shown, which clears the name, note, MUST
    // tick and editor.
    const ConditionRecord shown = row >= 0 ? conditions_[row] : ConditionRecord();
    conditionName_->setText(shown.name);
    conditionNote_->setText(shown.note);
    must_->setChecked(shown.must);
    editor_->setCondition({decodeCondition(shown.condition, shown.required), int(shown.energy), shown.ageLow, shown.ageHigh});
}

void TKaProf::writeCounts()
{
    // E.g. 12 protocols and 3 conditions give "    12  -  [ 3 ]".
    counts_->setText(QString::asprintf("%6d", int(protocols_.size())) + QStringLiteral("  -  [ ") + QString::number(conditions_.size()) +
                     QStringLiteral(" ]"));
}

QString TKaProf::countsText() const { return counts_->text(); }
QString TKaProf::statusText() const { return status_->currentMessage(); }

// ---- modes and tools ----

void TKaProf::setMode(Mode mode)
{
    mode_ = mode;
    const bool inquire = mode == Mode::Inquire;
    setEditingEnabled(!inquire);
    protocolList_->setEnabled(inquire);
    conditionList_->setEnabled(inquire);
    // In Inquire mode only Exit is enabled here and the lines below add back the others; in Append
    // and Edit only OK and Abort are enabled. tools_.at throws if a key does not match a stored
    // caption.
    for (auto& [caption, action] : tools_) action->setEnabled(inquire ? caption == "Exit" : caption == "OK" || caption == "Abort");
    if (inquire) {
        // The tools of the list last entered come back.
        tools_.at("Add PTC")->setEnabled(focus_ == ListFocus::Protocols);
        tools_.at("Edit PTC")->setEnabled(focus_ == ListFocus::Protocols && protocol_);
        tools_.at("Delete PTC")->setEnabled(focus_ == ListFocus::Protocols && protocol_);
        // A protocol shown can take a condition whichever list was entered last.
        tools_.at("Add CND")->setEnabled(bool(protocol_));
        // Editing or deleting a condition needs the condition list to be the one entered last and
        // to hold at least one row.
        tools_.at("Edit CND")->setEnabled(focus_ == ListFocus::Conditions && !conditions_.empty());
        tools_.at("Delete CND")->setEnabled(focus_ == ListFocus::Conditions && !conditions_.empty());
    }
    switch (mode) {
    case Mode::Inquire: status_->showMessage(tr("[Inquire Mode]")); break;
    case Mode::Append: status_->showMessage(tr("[Append Mode]")); break;
    case Mode::Edit: status_->showMessage(tr("[Edit Mode]")); break;
    }
}

void TKaProf::setEditingEnabled(bool enabled)
{
    editor_->setEditable(enabled);
    description_->setReadOnly(!enabled);
    for (QLineEdit* field : {protocolName_, conditionName_, conditionNote_}) field->setReadOnly(!enabled);
    // The picture controls are disabled in Inquire mode; their handlers also check the mode.
    for (QWidget* control : std::initializer_list<QWidget*>{must_, pictureEdit_, pictureClear_, scale_}) control->setEnabled(enabled);
}

void TKaProf::enterList(ListFocus focus)
{
    // Focus changes are ignored while a condition is being entered, so the tools stay at OK and
    // Abort.
    if (mode_ != Mode::Inquire) return;
    focus_ = focus;
    colourIndexColumn(protocolList_, focus == ListFocus::Protocols);
    colourIndexColumn(conditionList_, focus == ListFocus::Conditions);
    // Re-running setMode brings back the tools that belong to the list just entered.
    setMode(Mode::Inquire);
}

void TKaProf::ProtocolListEnter() { enterList(ListFocus::Protocols); }
void TKaProf::ConditionListEnter() { enterList(ListFocus::Conditions); }

bool TKaProf::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == protocolList_) ProtocolListEnter();
        if (watched == conditionList_) ConditionListEnter();
    }
    // The event is always passed on, so the lists still receive their own focus handling.
    return ClosingDialog::eventFilter(watched, event);
}

void TKaProf::ProtocolListSelect(int row)
{
    // Row changes outside Inquire mode, or to no row (-1), are ignored.
    if (mode_ != Mode::Inquire || row < 0) return;
    showProtocol();
    // Called after showProtocol because the tool states depend on the newly loaded protocol_ and
    // conditions_.
    setMode(Mode::Inquire);
}

void TKaProf::ConditionListSelect(int row)
{
    if (mode_ != Mode::Inquire || row < 0) return;
    showCondition();
}

// ---- conditions ----

void TKaProf::beginConditionEdit(Mode mode)
{
    // Callers make sure protocol_ is set and, for Edit, that a current condition row exists. An
    // appended condition starts empty with the current protocol's number and a default form whose
    // energy and ages are 0. An edited one is a copy of the stored record, so it keeps the key of
    // the row it will update.
    setMode(mode);
    if (mode == Mode::Append) {
        pending_ = ConditionRecord();
        pending_.protocolNumber = protocol_->number;
        conditionName_->clear();
        conditionNote_->clear();
        must_->setChecked(false);
        editor_->setCondition({});
    } else {
        pending_ = conditions_[currentConditionRow()];
    }
    conditionName_->setFocus();
}

void TKaProf::AddConditionClick()
{
    if (mode_ != Mode::Inquire || !protocol_) return;
    beginConditionEdit(Mode::Append);
}

void TKaProf::EditConditionClick()
{
    if (mode_ != Mode::Inquire || !protocol_ || currentConditionRow() < 0) return;
    beginConditionEdit(Mode::Edit);
}

void TKaProf::OkClick()
{
    if (mode_ == Mode::Inquire || !protocol_) return;
    // The boxes are encoded back into the condition and required digit strings stored with the
    // record.
    const ConditionForm form = editor_->condition();
    const ConditionCode code = encodeCondition(form.boxes);
    pending_.condition = code.condition;
    pending_.required = code.required;
    pending_.energy = form.energy;
    pending_.ageLow = form.ageLow;
    pending_.ageHigh = form.ageHigh;
    pending_.name = conditionName_->text();
    pending_.note = conditionNote_->text();
    pending_.must = must_->isChecked();
    // The protocol's name, description and picture are editable in these modes as well, so OK
    // stores them together with the condition.
    ProtocolRecord protocol = *protocol_;
    protocol.name = protocolName_->text();
    protocol.description = description_->toPlainText();
    protocol.picture = picture_->pictureData();
    protocol.pictureActualSize = scale_->isChecked();

    // The condition and the protocol's texts are posted together or not at all.
    QSqlDatabase db = context_.db;
    // Each step runs only when the previous one left no error, and release completes the
    // savepoint. On any error everything is rolled back and the window stays in its mode, so the
    // entry can be retried or aborted.
    Savepoint work(db);
    QString error = work.error();
    if (error.isEmpty()) error = mode_ == Mode::Append ? appendCondition(db, pending_) : updateCondition(db, pending_);
    if (error.isEmpty()) error = updateProtocol(db, protocol);
    if (error.isEmpty()) error = work.release();
    if (!error.isEmpty()) {
        work.rollback();
        showMessage(MessageKind::CautionNotice, tr("The condition could not be saved:\n") + error);
        return;
    }
    // The posted condition is found again by key after the reload; if no reloaded row carries that
    // key, the first condition stays current.
    const qint64 posted = pending_.key;
    // mode_ is set to Inquire first, so that the ConditionListSelect fired by setCurrentCell below
    // is not ignored.
    mode_ = Mode::Inquire;
    // The condition list counts as entered last, so its Edit and Delete tools come back.
    focus_ = ListFocus::Conditions;
    loadProtocols(protocol.number);
    for (int i = 0; i < int(conditions_.size()); ++i)
        if (conditions_[i].key == posted) conditionList_->setCurrentCell(i, 2);
    showCondition();
    setMode(Mode::Inquire);
}

void TKaProf::AbortClick()
{
    if (mode_ == Mode::Inquire) return;
    mode_ = Mode::Inquire;
    // The row is taken before showProtocol moves the selection back to the first condition.
    // Reloading discards every unsaved change, the protocol's texts and picture included.
    const int row = currentConditionRow();
    showProtocol();  // the stored protocol and conditions again
    if (row >= 0 && row < int(conditions_.size())) {
        conditionList_->setCurrentCell(row, 2);
        showCondition();
    }
    setMode(Mode::Inquire);
}

bool TKaProf::askDelete(const QString& what, const QString& name)
{
    context_.sound(1);
    status_->showMessage(tr("[Delete Mode]"));
    const bool yes = showMessage(MessageKind::CautionQuestion,
                                 tr("Are you sure you want to delete this %1? [ ").arg(what) + name.trimmed() + QStringLiteral(" ]"));
    return yes;
}

void TKaProf::DeleteConditionClick()
{
    const int row = currentConditionRow();
    if (mode_ != Mode::Inquire || row < 0) return;
    // The list is reloaded even when deletion fails. The selection then stays at the same position
    // or moves to the new last row, e.g. deleting row index 3 of 4 selects index 2.
    if (askDelete(tr("condition"), conditions_[row].name)) {
        if (const QString error = deleteCondition(context_.db, conditions_[row].key); !error.isEmpty())
            showMessage(MessageKind::CautionNotice, tr("The condition could not be deleted:\n") + error);
        showProtocol();
        if (!conditions_.empty()) {
            conditionList_->setCurrentCell(std::min(row, int(conditions_.size()) - 1), 2);
            showCondition();
        }
    }
    setMode(Mode::Inquire);
    // Shown after setMode, so it replaces the "[Inquire Mode]" text that setMode wrote.
    status_->showMessage(tr("[Inquire mode]"));
}

// ---- protocols ----

void TKaProf::DeleteProtocolClick()
{
    if (mode_ != Mode::Inquire || !protocol_) return;
    if (askDelete(tr("protocol"), protocol_->name)) {
        // The protocol goes together with every condition of its number, in any letter case.
        if (const QString error = deleteProtocol(context_.db, *protocol_); !error.isEmpty())
            showMessage(MessageKind::CautionNotice, tr("The protocol could not be deleted:\n") + error);
        // With no number to select, the list keeps the previous row position, clamped into the
        // shorter list.
        loadProtocols(QString());
    }
    setMode(Mode::Inquire);
    status_->showMessage(tr("[Inquire mode]"));
}

void TKaProf::AddProtocolClick()
{
    if (mode_ != Mode::Inquire) return;
    // When the form returns an empty savedNumber, the protocol that was current before is selected
    // again.
    const QString remembered = protocol_ ? protocol_->number : QString();
    TKaProM form(context_.db, std::nullopt, context_.playSound, this);
    context_.run(form);
    loadProtocols(form.savedNumber().isEmpty() ? remembered : form.savedNumber());
    setMode(Mode::Inquire);
}

void TKaProf::EditProtocolClick()
{
    if (mode_ != Mode::Inquire || !protocol_) return;
    const QString remembered = protocol_->number;
    TKaProM form(context_.db, protocol_, context_.playSound, this);
    context_.run(form);
    // The list is reloaded and the protocol is found again by the number it had before the form
    // opened.
    loadProtocols(remembered);
    setMode(Mode::Inquire);
}

void TKaProf::FunctionButtonClick(int n)
{
    // Checks the same enabled state showProtocol derived from the protocol's function flags, and
    // the 1 to 4 range used for functionButtons_.
    if (!protocol_ || n < 1 || n > 4 || !functionButtons_[n - 1]->isEnabled()) return;
    launchProtocolFunction(*protocol_, n, context_.db);
}

void TKaProf::PictureEditClick()
{
    // The picture can be changed only while a condition is being entered, since OK is what stores
    // it.
    if (mode_ != Mode::Inquire) picture_->loadChosenFile();
}

void TKaProf::PictureClearClick()
{
    if (mode_ != Mode::Inquire) picture_->setPicture({});
}

void TKaProf::ExitClick() { close(); }

bool TKaProf::closingSteps()
{
    // Returning false keeps the window open; in Inquire mode it closes at once.
    if (mode_ == Mode::Inquire) return true;
    showMessage(MessageKind::InformationNotice,
                QStringLiteral("The window stays open while a protocol or condition is being entered: press \"OK\" to keep it "
                               "or \"Abort\" to drop it, then \"Exit\"."));
    return false;
}

}  // namespace tork
