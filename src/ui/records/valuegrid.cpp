/*
 * Builds, sizes and fills the meridian value table that record windows share. setUpValueGrid
 * clears the widget and creates the heading cells and the empty value items, which fillValueGrid
 * then writes into, so set-up must run before any fill. fixValueGridSize fits the widget exactly
 * to its cells, and handAndFootCaptions builds a caption row aligned to those same widths.
 */
#include "ui/records/valuegrid.h"

#include <QCoreApplication>
#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace tork {

int pointOfCell(const MeridianTables& tables, int column, int row)
{
    // tablePosition turns the cell into a measuring position and positionPoint into its ME number,
    // which is 1-based (fillValueGrid subtracts 1).
    return tables.positionPoint(MeridianTables::tablePosition(column, row));
}

QString cellCaption(const MeridianTables& tables, int column, int row)
{
    // Row 1 is read as left, any other row as right.
    return meridianInfo(tables.meridianOrder(column)).abbreviation + (row == 1 ? QCoreApplication::translate("tork::ValueGrid", " Left") : QCoreApplication::translate("tork::ValueGrid", " Right"));
}

void setUpValueGrid(QTableWidget* grid, const MeridianTables& tables, bool sideLabels)
{
    // Clearing first lets the grid be rebuilt with other tables.
    grid->clear();
    grid->setTabKeyNavigation(false);
    grid->setColumnCount(13);
    grid->setRowCount(3);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    auto fixedCell = [](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        // Only enabled: heading cells can be neither selected nor edited.
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignCenter);
        item->setBackground(QColor(0xE4, 0xE8, 0xF0));
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        return item;
    };
    grid->setItem(0, 0, fixedCell(QString()));
    grid->setItem(1, 0, fixedCell(sideLabels ? QCoreApplication::translate("tork::ValueGrid", "Left") : QString()));
    grid->setItem(2, 0, fixedCell(sideLabels ? QCoreApplication::translate("tork::ValueGrid", "Right") : QString()));
    for (int column = 1; column <= 12; ++column) {
        grid->setItem(0, column, fixedCell(meridianInfo(tables.meridianOrder(column)).abbreviation));
        for (int row = 1; row <= 2; ++row) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            // The value text stays empty until fillValueGrid; the caption describes the cell to
            // accessibility tools.
            item->setData(Qt::AccessibleDescriptionRole, cellCaption(tables, column, row));
            grid->setItem(row, column, item);
        }
    }
}

void fixValueGridSize(QTableWidget* grid, int sideWidth, int cellWidth, int rowHeight)
{
    // A minimum of 1 lets cells narrower or lower than the style's default minimum keep their
    // given size.
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setDefaultSectionSize(cellWidth);
    grid->setColumnWidth(0, sideWidth);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Headers are hidden, so only cells and frame count: side 40, cells 30, rows 20, frame 1 give
    // 40 + 360 + 2 = 402 by 60 + 2 = 62.
    grid->setFixedSize(sideWidth + 12 * cellWidth + 2 * grid->frameWidth(), 3 * rowHeight + 2 * grid->frameWidth());
}

QHBoxLayout* handAndFootCaptions(QTableWidget* grid, int sideWidth, int cellWidth)
{
    auto* captions = new QHBoxLayout;
    captions->setSpacing(0);
    // The frame is added so that the first caption starts at the left edge of column 1.
    captions->addSpacing(sideWidth + grid->frameWidth());
    for (const char* group : {QT_TRANSLATE_NOOP("tork::ValueGrid", "Hand"), QT_TRANSLATE_NOOP("tork::ValueGrid", "Foot")}) {
        auto* label = new QLabel(QCoreApplication::translate("tork::ValueGrid", group), grid->parentWidget());
        label->setAlignment(Qt::AlignCenter);
        // Six columns each: "Hand" spans columns 1 to 6, "Foot" columns 7 to 12.
        label->setFixedWidth(6 * cellWidth);
        captions->addWidget(label);
    }
    captions->addStretch(1);
    return captions;
}

void fillValueGrid(QTableWidget* grid, const MeridianTables& tables, const std::array<double, kPointCount>& values,
                   const std::function<QString(double)>& textOf)
{
    for (int column = 1; column <= 12; ++column)
        for (int row = 1; row <= 2; ++row)
            grid->item(row, column)->setText(textOf(values[pointOfCell(tables, column, row) - 1]));
}

}  // namespace tork
