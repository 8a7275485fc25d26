#pragma once
// The controls both tabs of the exchange window are made of: a data-group box (a tick box, the
// row count and the list of its rows) and a folder chooser (typed or picked in a folder tree).

#include "core/exchange/exchange.h"

#include <QAbstractListModel>
#include <QSqlDatabase>
#include <QWidget>

class QCheckBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QTreeView;

namespace tork {

// The numbers and names of a group's rows, read a page at a time as the list is scrolled.
class GroupRowModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kPageSize = 200;

    explicit GroupRowModel(DataGroup group, QObject* parent = nullptr);
    // Lists the rows of DB (an invalid one lists nothing); returns the row count, -1 when the
    // table cannot be read.
    int show(QSqlDatabase db);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    DataGroup group_;
    QSqlDatabase db_;
    int total_ = 0;
    std::vector<GroupRow> rows_;
};

// One data group: ticked, it shows "[" + count + "]" and the list of its rows.
class DataGroupPanel : public QWidget {
    Q_OBJECT
public:
    DataGroupPanel(DataGroup group, const QString& caption, QWidget* parent = nullptr);

    QCheckBox* box() const { return box_; }
    bool isTicked() const;
    // The rows of DB while ticked; nothing while not, or when DB is invalid.
    void showRows(QSqlDatabase db);
    void clear();
    QString countText() const;
    QListView* list() const { return list_; }
    GroupRowModel* model() const { return model_; }

signals:
    void toggled();

private:
    QCheckBox* box_;
    QLabel* count_;
    QListView* list_;
    GroupRowModel* model_;
};

// A folder given by typing its path (Enter or leaving the field chooses it) or by picking it
// in the tree of folders below the root.
class FolderChooser : public QWidget {
    Q_OBJECT
public:
    explicit FolderChooser(QWidget* parent = nullptr);

    QString folder() const { return folder_; }
    void setFolder(const QString& folder);
    QLineEdit* pathEdit() const { return path_; }
    QTreeView* tree() const { return tree_; }

signals:
    void folderChanged(const QString& folder);

private:
    void take(const QString& folder);

    QLineEdit* path_;
    QTreeView* tree_;
    QFileSystemModel* folders_;
    QString folder_;
};

}  // namespace tork
