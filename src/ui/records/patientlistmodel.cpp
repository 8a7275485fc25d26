/*
 * Serves patient rows to a Qt view by reading them from PatientList in pages of kPageSize rows on
 * demand and caching up to kCachedPages of them. rowAt maps a row to a page and an offset through
 * page, which reads a missing page and drops the page read first when the cache is full; cellText
 * and data format the cached records. Each reopen replaces the PatientList inside a model reset
 * and empties the cache, which also refreshes the day count that Age is measured against.
 */
#include "ui/records/patientlistmodel.h"

#include "core/app/formats.h"

#include <QColor>
#include <QDateTime>
#include <algorithm>

namespace tork {

namespace {
constexpr double kUnknownDateLimit = 4000;   // dates up to 13 December 1910 count as unknown
}

PatientListModel::PatientListModel(QSqlDatabase db, QObject* parent)
    : QAbstractTableModel(parent), db_(std::move(db)), list_(std::make_unique<PatientList>(db_, PatientOrder{}))
{
    // now_ is fixed here and at each reopen, so the Age column stays the same while scrolling
    // within one opening.
    now_ = toDayCount(QDateTime::currentDateTime());
}

void PatientListModel::reopen(PatientOrder order)
{
    // The reset brackets the list swap so attached views drop their indexes before rows come from
    // the new order; passing the old count lets the new list skip counting again.
    beginResetModel();
    list_ = std::make_unique<PatientList>(db_, order, list_->count());
    forgetPages();
    endResetModel();
}

void PatientListModel::reopen(PatientOrder order, const RecordChange& change)
{
    beginResetModel();
    const std::optional<int> moved = change.patientCountChange();
    // For example, 120 patients and a change reporting +1 open the list with 121; a change without
    // a count makes PatientList count anew.
    list_ = moved ? std::make_unique<PatientList>(db_, order, list_->count() + *moved) : std::make_unique<PatientList>(db_, order);
    forgetPages();
    endResetModel();
}

void PatientListModel::forgetPages()
{
    pages_.clear();
    pageAge_.clear();
    pagesRead_ = 0;
    now_ = toDayCount(QDateTime::currentDateTime());
}

const std::vector<PatientRecord>& PatientListModel::page(int number) const
{
    auto found = pages_.find(number);
    if (found != pages_.end()) return found->second;
    // A cache hit leaves pageAge_ untouched, so eviction goes by the order pages were first read,
    // not by last use.
    if (int(pageAge_.size()) >= kCachedPages) {
        pages_.erase(pageAge_.front());
        pageAge_.pop_front();
    }
    pageAge_.push_back(number);
    ++pagesRead_;
    return pages_[number] = list_->rows(number * kPageSize, kPageSize);
}

const PatientRecord* PatientListModel::rowAt(int row) const
{
    if (row < 0 || row >= count()) return nullptr;
    // Row 300 lies on page 2 (300 / 128) at offset 44; the offset test covers a last page shorter
    // than kPageSize or a list that holds fewer rows than were counted.
    const auto& rows = page(row / kPageSize);
    const std::size_t offset = row % kPageSize;
    return offset < rows.size() ? &rows[offset] : nullptr;
}

std::optional<PatientRecord> PatientListModel::patientAt(int row) const
{
    const PatientRecord* p = rowAt(row);
    return p ? std::optional<PatientRecord>(*p) : std::nullopt;
}

int PatientListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }
int PatientListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString PatientListModel::cellText(int row, int column) const
{
    const PatientRecord* patient = rowAt(row);
    if (!patient) return {};
    const PatientRecord& p = *patient;
    switch (column) {
    case Index: return QString::number(row + 1);
    case Number: return p.number;
    case Name: return p.name;
    case Gender: return p.male ? tr("Male") : tr("Female");
    case BirthDate: return p.birthDate > kUnknownDateLimit ? shortDate(p.birthDate) : QString();
    case Age: return p.birthDate > kUnknownDateLimit ? formatFixed(ageInYears(p.birthDate, now_), 3, 1) : QString();
    case Latest: return p.latestMeasurement > latestThreshold_ ? shortDateTime(p.latestMeasurement) : QString();
    case Telephone: return p.telephone;
    case Address: return p.address;
    case Email: return p.email;
    case Mobile: return p.mobile;
    case Fax: return p.fax;
    }
    return {};
}

QVariant PatientListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return cellText(index.row(), index.column());
    if (role == Qt::ForegroundRole && index.column() == Gender) {
        if (const PatientRecord* patient = rowAt(index.row())) return patient->male ? QColor(0, 128, 0) : QColor(255, 0, 0);
    }
    if (role == Qt::TextAlignmentRole && (index.column() == Index || index.column() == Age))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant PatientListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* headings[ColumnCount] = {
        QT_TR_NOOP("Index"),   QT_TR_NOOP("Patient No"), QT_TR_NOOP("Name"),          QT_TR_NOOP("Gender"),
        QT_TR_NOOP("D.O.B."),  QT_TR_NOOP("Age"),        QT_TR_NOOP("Latest Measurement Date"), QT_TR_NOOP("Tel No."),
        QT_TR_NOOP("Address"), QT_TR_NOOP("e-mail"),     QT_TR_NOOP("Mobile No."),    QT_TR_NOOP("Fax No.")};
    if (section < 0 || section >= ColumnCount) return {};
    return tr(headings[section]);
}

}  // namespace tork
