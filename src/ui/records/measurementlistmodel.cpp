/*
 * Table model that lists one patient's measurements, one row each, with fixed columns followed by
 * one column per measured point. open replaces the rows and the birth date inside a model reset.
 * cellText produces the display text, data adds colours, fonts and alignment on top of it, and
 * headerData names the columns. makeMeasurementGrid builds a read-only view around the model that
 * selects one whole row at a time and starts with an unfocused heading.
 */
#include "ui/records/measurementlistmodel.h"

#include "core/analysis/analysis.h"
#include "core/app/formats.h"
#include "core/app/meridians.h"
#include "core/records/recordedits.h"

#include "ui/records/gridheading.h"

#include <QCoreApplication>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QTableView>

namespace tork {

void MeasurementListModel::open(QSqlDatabase db, const std::optional<PatientRecord>& patient)
{
    // The reset brackets the replacement of rows_, so attached views discard their old indexes
    // before the rows change.
    beginResetModel();
    // A list that cannot be read stays empty; the failure is in the warning log.
    rows_ = patient ? measurementsOf(db, patient->number.trimmed()).row().value_or(std::vector<MeasurementRecord>{})
                    : std::vector<MeasurementRecord>{};
    birthDate_ = patient ? patient->birthDate : 0;
    endResetModel();
}

const MeasurementRecord* MeasurementListModel::at(int row) const
{
    // Returns null for any row outside 0..count()-1; cellText relies on this to return empty text
    // for such rows.
    return row >= 0 && row < count() ? &rows_[row] : nullptr;
}

int MeasurementListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }
int MeasurementListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString MeasurementListModel::cellText(int row, int column) const
{
    const MeasurementRecord* m = at(row);
    if (!m) return {};
    switch (column) {
    // The index is 1-based, so row 0 shows "1".
    case Index: return QString::number(row + 1);
    // A dateTime of 0 or less leaves both the date and the time blank.
    case Date: return m->dateTime > 0 ? shortDate(m->dateTime) : QString();
    case Time: return m->dateTime > 0 ? shortTime(m->dateTime) : QString();
    case Energy: return formatFixed(energyAverageOf(m->values), 3, 1);
    // The age is shown only when birthDate_ is above 4000; otherwise, including the 0 set when
    // there is no patient, the cell is blank.
    case Age: return birthDate_ > 4000 ? formatFixed(ageInYears(birthDate_, m->dateTime), 3, 1) : QString();
    case Potential: return m->highPotential ? tr("HI") : tr("NRM");
    default: break;
    }
    // Point columns map to values by their offset from FirstPoint, so column FirstPoint shows
    // values[0].
    if (column >= FirstPoint && column < ColumnCount) return pointValueText(m->values[column - FirstPoint]);
    return {};
}

QVariant MeasurementListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return cellText(index.row(), column);
    case Qt::ForegroundRole:
        if (column == Energy) return QColor(0, 0, 255);
        if (column == Potential) return rows_[index.row()].highPotential ? QColor(255, 0, 0) : QColor(0, 128, 0);
        return {};
    case Qt::FontRole:
        if (column == Energy || column == Potential) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        // This relies on column order: Energy and every column after it are right-aligned, and the
        // columns before it are left-aligned.
        return column >= Energy ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant MeasurementListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    // The numbering is 1-based, so section FirstPoint gives 1. For the fixed columns the value is
    // 0 or negative and is not used for names.
    const int me = section - FirstPoint + 1;   // ME number of a point column
    if (role == Qt::DisplayRole) {
        static const char* fixed[] = {QT_TR_NOOP("Index"), QT_TR_NOOP("Date"),  QT_TR_NOOP("Time"),
                                      QT_TR_NOOP("Energy"), QT_TR_NOOP("M.Age"), QT_TR_NOOP("Potential")};
        if (section < FirstPoint) return tr(fixed[section]);
        const QString abbreviation = meridianInfo(meridianOfPoint(me)).abbreviation;
        // Only point columns 1, 7, 13 and 19 get an "L-" or "R-" prefix; every other point column
        // shows the bare abbreviation.
        if (me == 1) return QStringLiteral("L-") + abbreviation;
        if (me == 7) return QStringLiteral("R-") + abbreviation;
        if (me == 13) return QStringLiteral("L-") + abbreviation;
        if (me == 19) return QStringLiteral("R-") + abbreviation;
        return abbreviation;
    }
    // The section test keeps the fixed columns out, so only point columns for which isLeftPoint
    // holds get the navy bold heading.
    if (section >= FirstPoint && isLeftPoint(me)) {
        if (role == Qt::ForegroundRole) return QColor(0, 0, 128);
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
    }
    return {};
}

QTableView* makeMeasurementGrid(MeasurementListModel* model, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);
    grid->setAccessibleName(QCoreApplication::translate("tork::MeasurementListModel", "Measurements"));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->horizontalHeader()->setDefaultSectionSize(48);
    grid->setColumnWidth(MeasurementListModel::Date, 84);
    grid->setColumnWidth(MeasurementListModel::Time, 72);
    grid->setMinimumHeight(140);
    grid->setColumnWidth(MeasurementListModel::Energy, 56);
    grid->setColumnWidth(MeasurementListModel::Potential, 64);
    // Starts with the unfocused heading, which also sets the property that isHeadingFocused reads.
    setHeadingFocused(grid, false);
    return grid;
}

}  // namespace tork
