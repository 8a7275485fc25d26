/*
 * Lets the user type or correct meridian energy values in a grid of two rows of twelve cells,
 * along with the date, time, potential and notes, and saves them according to ManualEntryMode.
 * Modify rewrites the stored measurement row_ and New adds one for patientNumber_, both through
 * RecordEditor; Current writes into ProgramState and the current measurement instead. Each cell's
 * text is normalised through parseCellNumber and cellText when the cell is left, on Enter, when
 * the grid loses focus and again on save. The filling_ flag marks text changes made by the code,
 * so itemChanged does not start a second normalisation.
 */
#include "ui/records/tkamnu.h"

#include "core/app/formats.h"
#include "core/app/messages.h"
#include "core/measure/currentrecords.h"
#include "core/records/recordedits.h"
#include "ui/records/valuegrid.h"
#include "ui/widgets/keys.h"
#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace tork {

namespace {

constexpr double kUnknownDateLimit = 4000;
constexpr int kSideWidth = 64;
constexpr int kCellWidth = 58;

// The cell editor drops every character the grid does not take and hands Enter, with the
// edited text, to the window.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(std::function<void(const QString&)> returnPressed, QObject* parent)
        : QStyledItemDelegate(parent), returnPressed_(std::move(returnPressed)) {}

protected:
    // Runs on the cell editor's line edit. Printable characters refused by GridKeyAccepted are
    // swallowed, while keys without printable text, such as the arrows and Backspace, go on to the
    // default handling.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* editor = qobject_cast<QLineEdit*>(watched);
        if (editor && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                const QString text = editor->text();
                // The text is taken before the editor is closed; closing with NoHint neither
                // commits nor moves the cell, which leaves both the write and the move to the
                // window's Enter handler.
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                returnPressed_(text);
                return true;
            }
            const QString text = key->text();
            if (!text.isEmpty() && text.at(0).isPrint() && !TKamnu::GridKeyAccepted(text.at(0))) return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    std::function<void(const QString&)> returnPressed_;
};

const char* const kRangeNote = QT_TRANSLATE_NOOP("tork::TKamnu", " Please input value between 0.1 - 200.0. Value outside of the range will be invalid.");

}  // namespace

TKamnu::TKamnu(ManualEntryMode mode, RecordsContext context, std::optional<MeasurementRecord> row,
               const QString& patientNumber, QWidget* parent)
    : FormDialog(parent), mode_(mode), context_(std::move(context)), row_(std::move(row)), patientNumber_(patientNumber)
{
    // A Modify request without a stored row falls back to entering a new measurement.
    if (mode_ == ManualEntryMode::Modify && !row_) mode_ = ManualEntryMode::New;

    QToolBar* toolBar = makeToolBar(this);
    save_ = addToolButton(toolBar, tr("    &Save    "), QStyle::SP_DialogSaveButton,
                          tr("Save entered values and exit"));
    clear_ = addToolButton(toolBar, tr("&Clear"), QStyle::SP_DialogResetButton, tr("Clear table values"));
    QAction* exit = addToolButton(toolBar, tr("    E&xit    "), QStyle::SP_DialogCloseButton,
                                  tr("Abort and exit this menu"));
    connect(save_, &QAction::triggered, this, &TKamnu::SaveClick);
    connect(clear_, &QAction::triggered, this, &TKamnu::ClearClick);
    connect(exit, &QAction::triggered, this, &TKamnu::ExitClick);

    heading_ = new QLabel(this);
    QFont headingFont = heading_->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    heading_->setFont(headingFont);

    grid_ = new QTableWidget(this);
    setUpValueGrid(grid_, context_.state->tables, true);
    fixValueGridSize(grid_, kSideWidth, kCellWidth, 28);
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    grid_->setItemDelegate(new CellDelegate(
        [this](const QString& text) {
            if (QTableWidgetItem* item = grid_->currentItem()) {
                filling_ = true;   // normalised once, by the Enter handler
                item->setText(text);
                filling_ = false;
            }
            GridReturnPressed();
        },
        grid_));
    // The window also filters the grid itself for Enter, refused keys and loss of focus while no
    // editor is open.
    grid_->installEventFilter(this);
    grid_->setAccessibleName(tr("Meridian energy values"));
    QHBoxLayout* sideLabels = handAndFootCaptions(grid_, kSideWidth, kCellWidth);

    dateKnown_ = new QCheckBox(this);
    dateKnown_->setAccessibleName(tr("Measurement date known"));
    date_ = new QDateEdit(this);
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    time_ = new QTimeEdit(this);
    time_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    potential_ = new QComboBox(this);
    potential_->addItems({tr("NRM"), tr("HI")});
    potential_->setToolTip(tr(" Measuring potential  "));
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(dateKnown_);
    dateRow->addWidget(labelFor(tr("Measurement &Date:"), date_));
    dateRow->addWidget(date_);
    dateRow->addSpacing(12);
    dateRow->addWidget(labelFor(tr("Measurement T&ime:"), time_));
    dateRow->addWidget(time_);
    dateRow->addSpacing(12);
    dateRow->addWidget(labelFor(tr("&Potential  "), potential_));
    dateRow->addWidget(potential_);
    dateRow->addStretch(1);

    auto* notesBox = new QGroupBox(tr("Patient symptoms and &notes"), this);
    auto* notesLayout = new QVBoxLayout(notesBox);
    notes_ = new QPlainTextEdit(notesBox);
    notes_->setAccessibleName(tr("Patient symptoms and notes"));
    letTabLeave(notes_);
    notesLayout->addWidget(notes_);

    status_ = new QLabel(this);
    status_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolBar);
    layout->addWidget(heading_);
    layout->addLayout(sideLabels);
    layout->addWidget(grid_);
    layout->addLayout(dateRow);
    layout->addWidget(notesBox, 1);
    layout->addWidget(status_);

    connect(dateKnown_, &QCheckBox::clicked, this, &TKamnu::DateKnownClick);
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Only value cells are checked: row 0 and column 0 hold captions, and changes made while
        // filling_ is set come from the window itself.
        if (!filling_ && item->row() > 0 && item->column() > 0) GridCellLeave(item->row(), item->column());
    });

    std::array<double, kPointCount> values{};
    bool high = false;
    const double now = toDayCount(QDateTime::currentDateTime());
    if (mode_ == ManualEntryMode::Modify) {
        setWindowTitle(tr("Modify Meridian Energy Value"));
        heading_->setText(tr("Modify meridian energy values"));
        status_->setText(tr("Modify the original data.") + tr(kRangeNote));
        values = row_->values;
        high = row_->highPotential;
        notes_->setPlainText(row_->memo);
        // A stored date below kUnknownDateLimit counts as unknown: the box is unchecked and the
        // disabled pickers show the present moment.
        const bool known = row_->dateTime >= kUnknownDateLimit;
        setPickers(known, known ? row_->dateTime : now);
    } else {
        setWindowTitle(tr("Enter New Meridian Energy Value"));
        heading_->setText(tr("Manual entry of meridian energy values"));
        status_->setText(tr("Add new meridian energy data.") + tr(kRangeNote));
        if (mode_ == ManualEntryMode::Current) {
            values = context_.measurement->values;
            high = context_.state->highPotential;
            notes_->setPlainText(context_.state->measurementMemo.join(u'\n'));
            const double when = context_.state->measurementDateTime;
            // In Current mode the date is always marked known; an unknown date in the program
            // state is replaced by now.
            setPickers(true, when >= kUnknownDateLimit ? when : now);
        } else {
            setPickers(true, now);
        }
    }
    potential_->setCurrentIndex(high ? 1 : 0);
    fill(values);
    resize(880, 460);
    markSaved();
}

QString TKamnu::heading() const { return heading_->text(); }
QString TKamnu::statusText() const { return status_->text(); }

bool TKamnu::GridKeyAccepted(QChar c) { return isManualEntryCharacter(c); }

void TKamnu::setPickers(bool known, double dayCount)
{
    const QDateTime when = fromDayCount(dayCount);
    date_->setDate(when.date());
    time_->setTime(when.time());
    dateKnown_->setChecked(known);
    date_->setEnabled(known);
    time_->setEnabled(known);
}

void TKamnu::DateKnownClick()
{
    date_->setEnabled(dateKnown_->isChecked());
    time_->setEnabled(dateKnown_->isChecked());
}

void TKamnu::fill(const std::array<double, kPointCount>& values)
{
    filling_ = true;
    // A value of 0 is shown as an empty cell, so a fresh or cleared grid is blank.
    fillValueGrid(grid_, context_.state->tables, values, [](double v) { return v == 0 ? QString() : formatFixed(v, 3, 1); });
    filling_ = false;
    grid_->setCurrentCell(1, 1);
    // Clear is offered only when some value is not 0.
    clear_->setEnabled(std::any_of(values.begin(), values.end(), [](double v) { return v != 0; }));
}

bool TKamnu::normalise(QTableWidgetItem* item, bool report)
{
    // Text that parseCellNumber refuses is left as typed and, when REPORT is set, is named with
    // its cell's caption in a caution.
    const auto number = parseCellNumber(item->text());
    if (!number) {
        if (report)
            showMessage(MessageKind::CautionNotice, tr("\"%1\" in %2 is not a number.\r\nPlease input a value between 0.1 and 200.0.")
                                                        .arg(item->text().trimmed(), cellCaption(context_.state->tables, item->column(), item->row())));
        return false;
    }
    const QString text = cellText(*number);
    // The text is rewritten only when it differs, and with filling_ set, so the resulting
    // itemChanged does not call normalise again.
    if (item->text() != text) {
        filling_ = true;
        item->setText(text);
        filling_ = false;
    }
    if (!text.isEmpty()) clear_->setEnabled(true);
    return true;
}

bool TKamnu::GridCellLeave(int row, int column)
{
    QTableWidgetItem* item = grid_->item(row, column);
    // A missing item or a caption cell counts as valid.
    return item && row > 0 && column > 0 ? normalise(item, true) : true;
}

void TKamnu::GridReturnPressed()
{
    const int row = grid_->currentRow();
    const int column = grid_->currentColumn();
    if (row < 1 || column < 1) return;
    QTableWidgetItem* item = grid_->item(row, column);
    // An invalid or empty cell keeps the cursor where it is.
    if (!normalise(item, true) || item->text().isEmpty()) return;
    // Enter walks along a row: (1,5) goes to (1,6), the end of the first row (1,12) goes to (2,1),
    // (2,5) goes to (2,6), and (2,12) stays put.
    if (row == 1) grid_->setCurrentCell(column < 12 ? 1 : 2, column < 12 ? column + 1 : 1);
    else if (column < 12) grid_->setCurrentCell(2, column + 1);
}

// Runs when the grid loses focus with no editor open; it normalises silently, so leaving the grid
// shows no message.
void TKamnu::GridExit()
{
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 12; ++column) normalise(grid_->item(row, column), false);
}

bool TKamnu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Enter with an editor open is handled by CellDelegate instead; here it moves on from
            // a cell that is only selected.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !grid_->indexWidget(grid_->currentIndex())) {
                GridReturnPressed();
                return true;
            }
            const QString text = key->text();
            // Refused characters are dropped before AnyKeyPressed can open an editor with them.
            if (!text.isEmpty() && text.at(0).isPrint() && !GridKeyAccepted(text.at(0))) return true;
        } else if (event->type() == QEvent::FocusOut && !grid_->indexWidget(grid_->currentIndex())) {
            GridExit();
        }
    }
    return FormDialog::eventFilter(watched, event);
}

double TKamnu::enteredDateTime() const
{
    // An unchecked date box stores 0; the milliseconds of the picked time are dropped.
    if (!dateKnown_->isChecked()) return 0;
    const QTime time = time_->time();
    return toDayCount(QDateTime(date_->date(), QTime(time.hour(), time.minute(), time.second())));
}

void TKamnu::SaveClick()
{
    // Text still in an open editor is committed first, so the normalisation below sees it.
    commitOpenEditor();
    std::array<double, kPointCount> values{};
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= 12; ++column) {
            QTableWidgetItem* item = grid_->item(row, column);
            // The first cell that is not a number becomes current, with its message already shown,
            // and the dialog stays open.
            if (!normalise(item, true)) {
                grid_->setCurrentCell(row, column);
                return;   // nothing is stored until every cell is a number
            }
            // pointOfCell gives a point numbered from 1 for the cell under the state's tables, so
            // it is shifted down by one to index values.
            values[pointOfCell(context_.state->tables, column, row) - 1] = storedCellValue(*parseCellNumber(item->text()));
        }
    }
    const double dateTime = enteredDateTime();
    const bool high = potential_->currentIndex() == 1;
    const QString notes = notes_->toPlainText();
    ProgramState& state = *context_.state;

    QString error;
    switch (mode_) {
    case ManualEntryMode::Modify:
        // Modify keeps the stored row's key and patient number; only the entered fields change.
        error = context_.edits().updateEnteredValues(row_->key, row_->patientNumber, dateTime, high, notes, values);
        break;
    case ManualEntryMode::New:
        error = context_.edits().addEnteredValues(patientNumber_, dateTime, high, notes, values);
        break;
    // Current mode writes nothing to the database, so error stays empty and the dialog closes.
    case ManualEntryMode::Current:
        state.measurementDateTime = dateTime;
        state.highPotential = high;
        state.measurementMemo = linesFromMemo(notes);
        // The values in memory are no longer those of a stored row.
        state.currentMeasurementKey = 0;
        takeValues(state, *context_.measurement, values, context_.measurement->quality);
        break;
    }
    // On a database error the dialog stays open with the values as entered.
    if (!error.isEmpty()) {
        showMessage(MessageKind::ImportantNotice, tr("The measurement could not be saved:\n") + error);
        return;
    }
    // Every successful save resets the chart choices to 1 before closing.
    state.chartChoices.fill(1);
    accept();
}

void TKamnu::ClearClick()
{
    // Nothing is cleared unless the user confirms; the question defaults to No.
    if (!showMessage(MessageKind::InformationQuestion, tr("Are you sure you want to clear this meridian energy data?"),
                     DefaultAnswer::No))
        return;
    // After clearing, the grid is blank, the potential is NRM and the date is marked known and set
    // to now.
    fill({});
    clear_->setEnabled(false);
    potential_->setCurrentIndex(0);
    setPickers(true, toDayCount(QDateTime::currentDateTime()));
}

void TKamnu::ExitClick() { reject(); }

void TKamnu::commitOpenEditor()
{
    // commitData writes the editor's text into the item, which raises itemChanged and so checks
    // the cell with a message; closing the editor afterwards leaves the grid with no editor open.
    if (QWidget* editor = grid_->indexWidget(grid_->currentIndex())) {
        emit grid_->itemDelegate()->commitData(editor);
        emit grid_->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

}  // namespace tork
