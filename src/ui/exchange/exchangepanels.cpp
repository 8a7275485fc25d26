/*
 * A list model that reads a data group's rows a page at a time, a panel pairing a tick box and row
 * count with that list, and a folder picker joining a path field to a directory tree. The model
 * only counts rows on show(), and Qt's canFetchMore/fetchMore then pull kPageSize rows per request
 * as the view scrolls. The panel refills its model only while ticked and given a valid database,
 * and clears it otherwise. The chooser sends typed paths and tree picks through take(), which
 * cleans the path and emits folderChanged only on a real change.
 */
#include "ui/exchange/exchangepanels.h"

#include "core/app/formats.h"

#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTreeView>
#include <QVBoxLayout>

namespace tork {

GroupRowModel::GroupRowModel(DataGroup group, QObject* parent) : QAbstractListModel(parent), group_(group) {}

int GroupRowModel::show(QSqlDatabase db)
{
    beginResetModel();
    db_ = db;
    rows_.clear();
    // A count of -1 from an unreadable table makes canFetchMore false, because the row count 0 is
    // never below -1, so nothing is fetched.
    total_ = db_.isValid() ? groupRowCount(db_, group_) : 0;
    endResetModel();
    return total_;
}

void GroupRowModel::clear()
{
    beginResetModel();
    db_ = QSqlDatabase();
    rows_.clear();
    total_ = 0;
    endResetModel();
}

int GroupRowModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant GroupRowModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(rows_.size())) return {};
    const GroupRow& row = rows_[size_t(index.row())];
    // The number is padded to 16 characters and followed by the name; for example, "12" gets 14
    // spaces. A longer number is not cut.
    return row.number.leftJustified(16) + row.name;
}

// A flat list: only the invisible root has rows to fetch.
bool GroupRowModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && int(rows_.size()) < total_; }

void GroupRowModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent)) return;
    // Each page starts at the rows already held, so pages follow on without overlap.
    std::vector<GroupRow> page = groupRows(db_, group_, int(rows_.size()), kPageSize);
    if (page.empty()) {
        total_ = int(rows_.size());   // the table shrank meanwhile
        return;
    }
    // For example, with 200 rows held and a page of 150, rows 200 to 349 are announced.
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + page.size()) - 1);
    rows_.insert(rows_.end(), page.begin(), page.end());
    endInsertRows();
}

DataGroupPanel::DataGroupPanel(DataGroup group, const QString& caption, QWidget* parent)
    : QWidget(parent), box_(new QCheckBox(caption, this)), count_(new QLabel(this)), list_(new QListView(this)),
      model_(new GroupRowModel(group, this))
{
    count_->setFont(QFont(QStringLiteral("Monospace")));
    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setFont(QFont(QStringLiteral("Monospace")));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // "Customized &Therapy Data " is spoken as "Customized Therapy Data": the mnemonic marker is
    // dropped and spaces are collapsed.
    const QString spoken = QString(caption).remove(u'&').simplified();
    box_->setAccessibleName(spoken);
    list_->setAccessibleName(spoken + tr(" list"));
    auto* heading = new QHBoxLayout;
    heading->addWidget(box_);
    heading->addStretch();
    heading->addWidget(count_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(heading);
    layout->addWidget(list_, 1);
    connect(box_, &QCheckBox::toggled, this, &DataGroupPanel::toggled);
}

bool DataGroupPanel::isTicked() const { return box_->isChecked(); }

void DataGroupPanel::showRows(QSqlDatabase db)
{
    if (!isTicked() || !db.isValid()) {
        clear();
        return;
    }
    const int count = model_->show(db);
    // An unreadable table (-1) leaves the count empty instead of showing a number.
    count_->setText(count < 0 ? QString() : u'[' + formatInteger(count, 6) + u']');
}

void DataGroupPanel::clear()
{
    model_->clear();
    count_->clear();
}

QString DataGroupPanel::countText() const { return count_->text(); }

FolderChooser::FolderChooser(QWidget* parent)
    : QWidget(parent), path_(new QLineEdit(this)), tree_(new QTreeView(this)), folders_(new QFileSystemModel(this))
{
    // Only directories are listed, without the "." and ".." entries.
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders_->setRootPath(QDir::rootPath());
    tree_->setModel(folders_);
    tree_->setRootIndex(folders_->index(QDir::rootPath()));
    // Only the name column stays visible.
    for (int column = 1; column < folders_->columnCount(); ++column) tree_->hideColumn(column);
    tree_->header()->hide();
    path_->setAccessibleName(tr("Folder"));
    tree_->setAccessibleName(tr("Folders"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(path_);
    layout->addWidget(tree_, 1);
    // Fires on Enter or when the field loses focus; surrounding spaces are dropped.
    connect(path_, &QLineEdit::editingFinished, this, [this] { setFolder(path_->text().trimmed()); });
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { take(folders_->filePath(current)); });
}

void FolderChooser::setFolder(const QString& folder)
{
    take(folder);
    // The cleaned path is looked up, so a path that is not in the tree leaves only the text set,
    // with nothing selected.
    const QModelIndex index = folder.isEmpty() ? QModelIndex() : folders_->index(folder_);
    if (index.isValid()) {
        tree_->setCurrentIndex(index);
        tree_->scrollTo(index);
    }
}

void FolderChooser::take(const QString& folder)
{
    // cleanPath is skipped for an empty path, so empty stays empty.
    const QString clean = folder.isEmpty() ? folder : QDir::cleanPath(folder);
    // The text is rewritten only when it differs, so a tree pick mirrors into the field without
    // resetting a matching text.
    if (path_->text() != clean) path_->setText(clean);
    // No signal when the cleaned path is unchanged; for example, "/a/b/" after "/a/b" emits
    // nothing.
    if (clean == folder_) return;
    folder_ = clean;
    emit folderChanged(folder_);
}

}  // namespace tork
