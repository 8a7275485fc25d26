/*
 * Each chooser first calls a replaceable answerer held in a function-local static, and shows a
 * real dialog only while that answerer is empty. The setters swap in a new answerer and return the
 * old one so a caller can restore it. The program file dialog filters its listing through a proxy
 * that keeps folders and executable files.
 */
#include "ui/widgets/filechoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImageReader>
#include <QSortFilterProxyModel>
#include <QStringList>

namespace tork {
namespace {

// Created on first use and shared by every call.
FileQuestion& question()
{
    static FileQuestion answerer;
    return answerer;
}

FolderQuestion& folderQuestion()
{
    static FolderQuestion answerer;
    return answerer;
}

// Lists folders and the files that can be run.
class ProgramsAndFolders : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        // Every row is kept when the source model is not a QFileSystemModel.
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files) return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        // Folders stay listed so the user can walk into them.
        return info.isDir() || (info.isFile() && info.isExecutable());
    }
};

// The pattern list depends on the formats the installed image readers report. "All Files" is
// always offered after it.
QString pictureFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QCoreApplication::translate("tork::FileChoice", "Pictures (%1);;All Files (*)").arg(patterns.join(u' '));
}

QString askWithDialog(QWidget* parent, FileChoice kind)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    switch (kind) {
    case FileChoice::Program:
        // Programs are files with the execute permission; folders stay listed to walk through.
        // (A permission in the dialog's own filter hides every file that has any other.)
        dialog.setWindowTitle(QCoreApplication::translate("tork::FileChoice", "Execution File"));
        // Qt applies a proxy model only to its own non-native dialog.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilter(QCoreApplication::translate("tork::FileChoice", "Executable Files (*)"));
        dialog.setProxyModel(new ProgramsAndFolders(&dialog));
        break;
    case FileChoice::AnyFile:
        dialog.setWindowTitle(QCoreApplication::translate("tork::FileChoice", "Parameter or File"));
        dialog.setNameFilter(QCoreApplication::translate("tork::FileChoice", "All Files (*)"));
        break;
    case FileChoice::Picture:
        dialog.setWindowTitle(QCoreApplication::translate("tork::FileChoice", "Picture"));
        dialog.setNameFilter(pictureFilter());
        break;
    }
    // Cancelling, or accepting with nothing selected, returns an empty string. Only the first
    // selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

// An empty std::function tests false, which selects the dialog.
QString chooseFile(QWidget* parent, FileChoice kind) { return question() ? question()(parent, kind) : askWithDialog(parent, kind); }

QString chooseFolder(QWidget* parent, const QString& title, const QString& start)
{
    if (folderQuestion()) return folderQuestion()(parent, title, start);
    return QFileDialog::getExistingDirectory(parent, title, start);
}

FolderQuestion setFolderQuestion(FolderQuestion answerer)
{
    // The old answerer is moved out before the new one is stored, so the caller gets it back
    // intact.
    FolderQuestion previous = std::move(folderQuestion());
    folderQuestion() = std::move(answerer);
    return previous;
}

FileQuestion setFileQuestion(FileQuestion answerer)
{
    FileQuestion previous = std::move(question());
    question() = std::move(answerer);
    return previous;
}

}  // namespace tork
