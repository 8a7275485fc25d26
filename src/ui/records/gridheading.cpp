/*
 * Paints a record grid's heading row according to its focus state and detects when a grid is
 * entered. The state is stored as a dynamic "headingFocused" property on the header.
 * setHeadingFocused uses it to skip applying an unchanged style sheet, and isHeadingFocused reads
 * it back.
 */
#include "ui/records/gridheading.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace tork {

namespace {
QString headingStyle(const char* top, const char* bottom)
{
    return QStringLiteral("QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); "
                          "border: 1px solid #A0A0A0; padding: 2px; }")
        .arg(QLatin1String(top), QLatin1String(bottom));
}
}  // namespace

void setHeadingFocused(QTableView* grid, bool focused)
{
    QHeaderView* header = grid->horizontalHeader();
    const QVariant shown = header->property("headingFocused");
    // On the first call the property is unset, so a style sheet is always applied.
    if (shown.isValid() && shown.toBool() == focused) return;   // a style sheet is costly to apply
    header->setProperty("headingFocused", focused);
    grid->horizontalHeader()->setStyleSheet(focused ? headingStyle("#FF9F35", "#FFD8AC") : headingStyle("#D5DEF2", "#CCD7EE"));
}

bool isHeadingFocused(const QTableView* grid) { return grid->horizontalHeader()->property("headingFocused").toBool(); }

void watchGridEntry(QAbstractItemView* grid, QObject* watcher)
{
    grid->installEventFilter(watcher);
    // Mouse presses arrive at the viewport rather than at the view itself, so both objects need
    // the filter for entersGrid to see them.
    grid->viewport()->installEventFilter(watcher);
}

bool entersGrid(QObject* watched, QEvent* event, QAbstractItemView* grid)
{
    return (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) &&
           (watched == grid || watched == grid->viewport());
}

}  // namespace tork
