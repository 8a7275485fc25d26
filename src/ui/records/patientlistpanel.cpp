/*
 * Builds the patient list widget: a search row, a grid backed by PatientListModel and a counts
 * line, and keeps them in step with the signed sort key stored in ProgramState. A header click
 * changes the key, reopens the model in the new order and tries to stay on the same patient;
 * applySearchState then enables the search only for text and date columns and shows the matching
 * indicator. A search asks the PatientList for the first row matching the box's text in the sort
 * column, selects it, and reports the outcome through the indicator and searchDone.
 */
#include "ui/records/patientlistpanel.h"

#include "core/app/formats.h"
#include "core/records/recordedits.h"
#include "ui/records/gridheading.h"
#include "ui/widgets/keys.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tork {

namespace {

// Columns that can be searched by prefix or date: the number, name, birth date and contact
// columns; index, gender, age and latest measurement cannot.
bool isSearchableColumn(int column)
{
    switch (column) {
    case 1: case 2: case 4: case 7: case 8: case 9: case 10: case 11: return true;
    default: return false;
    }
}

constexpr int kBirthDateColumn = 4;

// Draws a 16-pixel circle filled with the state's colour and a darker outline, shown beside the
// search button.
QPixmap indicatorPicture(SearchIndicator state)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour;
    switch (state) {
    case SearchIndicator::Unavailable: colour = QColor(0xC0, 0xC0, 0xC0); break;
    case SearchIndicator::Ready: colour = QColor(0x30, 0x60, 0xD0); break;
    case SearchIndicator::Found: colour = QColor(0x20, 0xA0, 0x20); break;
    case SearchIndicator::NotFound: colour = QColor(0xE0, 0x20, 0x20); break;
    }
    painter.setPen(colour.darker(140));
    painter.setBrush(colour);
    painter.drawEllipse(2, 2, 12, 12);
    return picture;
}

QString indicatorHint(SearchIndicator state)
{
    switch (state) {
    case SearchIndicator::Unavailable: return QCoreApplication::translate("tork::PatientListPanel", "No search in this column");
    case SearchIndicator::Ready: return QCoreApplication::translate("tork::PatientListPanel", "Ready to search");
    case SearchIndicator::Found: return QCoreApplication::translate("tork::PatientListPanel", "Found");
    case SearchIndicator::NotFound: return QCoreApplication::translate("tork::PatientListPanel", "Not found");
    }
    return {};
}

}  // namespace

PatientListPanel::PatientListPanel(ProgramState& state, QSqlDatabase db, QWidget* parent)
    : QWidget(parent), state_(state), model_(new PatientListModel(std::move(db), this))
{
    auto* searchRow = new QHBoxLayout;
    searchBox_ = new QLineEdit(this);
    searchBox_->setMaximumWidth(220);
    searchRow->addWidget(labelFor(tr("Searc&h: "), searchBox_));
    searchRow->addWidget(searchBox_);
    searchButton_ = new QPushButton(tr("S&tart Searching"), this);
    searchButton_->setAutoDefault(false);   // Enter elsewhere in the window is no search
    searchRow->addWidget(searchButton_);
    indicatorLabel_ = new QLabel(this);
    searchRow->addWidget(indicatorLabel_);
    dateHint_ = new QLabel(this);
    searchRow->addWidget(dateHint_);
    searchRow->addStretch(1);
    countsCaption_ = new QLabel(tr("Total Records:"), this);
    searchRow->addWidget(countsCaption_);
    counts_ = new QLabel(this);
    searchRow->addWidget(counts_);

    grid_ = new QTableView(this);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setTabKeyNavigation(false);
    grid_->setAccessibleName(tr("Patients"));
    grid_->setSortingEnabled(false);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(22);
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->horizontalHeader()->setSortIndicatorShown(true);
    grid_->horizontalHeader()->setHighlightSections(false);
    // One width per model column, in the order of PatientListModel::Column.
    const int widths[] = {56, 110, 160, 64, 90, 48, 160, 110, 200, 160, 110, 110};
    for (int c = 0; c < PatientListModel::ColumnCount; ++c) grid_->setColumnWidth(c, widths[c]);
    setHeadingFocused(grid_, false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(searchRow);
    layout->addWidget(grid_, 1);

    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &PatientListPanel::HeaderClick);
    connect(searchButton_, &QPushButton::clicked, this, &PatientListPanel::SearchButtonClick);
    // Return in an empty box does nothing instead of searching; otherwise it acts like the button.
    connect(searchBox_, &QLineEdit::returnPressed, this, [this] {
        if (!searchBox_->text().trimmed().isEmpty()) SearchButtonClick();
    });
    connect(searchBox_, &QLineEdit::textEdited, this, &PatientListPanel::SearchTextChange);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { emit currentPatientChanged(); });
    onRowChosen(grid_, [this](const QModelIndex&) { emit patientDoubleClicked(); });
}

int PatientListPanel::sortColumn() const
{
    // A key of 0 is read as -1, so an unset key sorts descending by the number column; for example
    // -3 gives column 3 descending, and 14 is clamped to column 11.
    const int key = state_.patientSortColumn == 0 ? -1 : state_.patientSortColumn;
    return std::clamp(std::abs(key), 1, 11);
}

bool PatientListPanel::sortDescending() const { return state_.patientSortColumn <= 0; }

void PatientListPanel::open()
{
    // Clearing the box first leaves the search button disabled when applySearchState runs.
    searchBox_->clear();
    applySearchState();
    model_->reopen(PatientOrder::fromSortKey(state_.patientSortColumn));
}

void PatientListPanel::reopen(const RecordChange& change)
{
    // The row and the patient are taken before the model reset, which drops the current index; the
    // same patient is sought by number, and failing that the old row position is selected, clamped
    // into the new list.
    const int row = currentRow();
    const auto previous = currentPatient();
    model_->reopen(PatientOrder::fromSortKey(state_.patientSortColumn), change);
    if (previous && locateNumberIgnoringCase(previous->number)) return;
    if (row >= 0) selectRow(row);
}

void PatientListPanel::applySearchState()
{
    const int column = sortColumn();
    const bool searchable = isSearchableColumn(column);
    searchBox_->setEnabled(searchable);
    // A disabled box is also painted grey so the unsearchable state stands out; any earlier Found
    // or NotFound indicator is reset.
    searchBox_->setStyleSheet(searchable ? QString() : QStringLiteral("QLineEdit { background: #C0C0C0; }"));
    searchButton_->setEnabled(searchable && !searchBox_->text().trimmed().isEmpty());
    showIndicator(searchable ? SearchIndicator::Ready : SearchIndicator::Unavailable);
    dateHint_->setVisible(column == kBirthDateColumn);
    if (column == kBirthDateColumn)
        dateHint_->setText(tr("Example: ") + shortDate(toDayCount(QDateTime::currentDateTime()) - 5000));
    grid_->horizontalHeader()->setSortIndicator(column, sortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void PatientListPanel::showIndicator(SearchIndicator state)
{
    indicator_ = state;
    indicatorLabel_->setPixmap(indicatorPicture(state));
    indicatorLabel_->setToolTip(indicatorHint(state));
}

int PatientListPanel::currentRow() const
{
    const QModelIndex current = grid_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

std::optional<PatientRecord> PatientListPanel::currentPatient() const { return model_->patientAt(currentRow()); }

void PatientListPanel::selectRow(int row)
{
    if (model_->count() == 0) return;
    // For example, row 500 in a list of 200 becomes row 199; the current index is put on the
    // number column.
    row = std::clamp(row, 0, model_->count() - 1);
    grid_->setCurrentIndex(model_->index(row, PatientListModel::Number));
    // Centred on the index column, so the view does not scroll sideways.
    grid_->scrollTo(model_->index(row, PatientListModel::Index), QAbstractItemView::PositionAtCenter);
}

bool PatientListPanel::locateNumberPrefix(const QString& number)
{
    const auto row = model_->list().locateNumberPrefix(number);
    if (row) selectRow(*row);
    return row.has_value();
}

bool PatientListPanel::locateNumberIgnoringCase(const QString& number)
{
    const auto row = model_->list().locateNumberIgnoringCase(number);
    if (row) selectRow(*row);
    return row.has_value();
}

void PatientListPanel::setCountsText(const QString& text) { counts_->setText(text); }

void PatientListPanel::setCountsLineVisible(bool visible)
{
    countsCaption_->setVisible(visible);
    counts_->setVisible(visible);
}

void PatientListPanel::HeaderClick(int column)
{
    // The index column has no order of its own, so a click on it sorts by number.
    if (column == 0) column = 1;
    int key = state_.patientSortColumn == 0 ? -1 : state_.patientSortColumn;
    // Clicking the sorted column flips the sign, and another column keeps the direction: key 4 and
    // a click on 4 give -4, while key -4 and a click on 2 give -2.
    key = std::abs(key) == column ? -key : (key < 0 ? -column : column);
    state_.patientSortColumn = key;
    applySearchState();
    // The patient is captured before the reopen resets the model; if no number in the new order
    // starts with his number, the first row becomes current.
    const auto previous = currentPatient();
    model_->reopen(PatientOrder::fromSortKey(key));
    if (!previous || !locateNumberPrefix(previous->number.trimmed())) selectRow(0);
}

void PatientListPanel::SearchTextChange()
{
    // Editing the text turns Found or NotFound back to Ready, but never lifts Unavailable.
    if (indicator_ != SearchIndicator::Unavailable) showIndicator(SearchIndicator::Ready);
    searchButton_->setEnabled(searchBox_->isEnabled() && !searchBox_->text().trimmed().isEmpty());
}

void PatientListPanel::SearchButtonClick()
{
    const QString text = searchBox_->text().trimmed();
    const int column = sortColumn();
    if (text.isEmpty() || !isSearchableColumn(column)) return;
    std::optional<int> row;
    if (column == kBirthDateColumn) {
        // Text that parseSearchDate cannot read leaves row empty, which reports NotFound just like
        // a date with no patient.
        if (const auto date = parseSearchDate(text)) row = model_->list().locateDay(toDayCount(*date));
    } else {
        row = model_->list().locatePrefix(text);
    }
    if (row) selectRow(*row);
    showIndicator(row ? SearchIndicator::Found : SearchIndicator::NotFound);
    // Focus returns to the box so another search can be typed at once, whatever row was selected.
    searchBox_->setFocus();
    emit searchDone(row.has_value());
}

}  // namespace tork
