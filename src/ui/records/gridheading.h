#pragma once
#include <QString>

class QAbstractItemView;
class QEvent;
class QObject;
class QTableView;

namespace tork {

// The fixed heading row of a record grid: an orange gradient while the grid has the focus,
// a pale blue one otherwise.
void setHeadingFocused(QTableView* grid, bool focused);
bool isHeadingFocused(const QTableView* grid);

// A grid is entered when it takes the focus, and as soon as the mouse presses into it (the
// focus follows once the window is active): WATCHER's event filter sees both through
// watchGridEntry and tells them with entersGrid.
void watchGridEntry(QAbstractItemView* grid, QObject* watcher);
bool entersGrid(QObject* watched, QEvent* event, QAbstractItemView* grid);

}  // namespace tork
