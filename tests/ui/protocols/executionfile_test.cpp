// The "Execution File" chooser of Therapy Setup and User Setup, as the real dialog shows it:
// folders to walk through and the files that can be run, nothing else; Return on a name takes that program.

#include "ui/modaldriver.h"
#include "ui/widgets/filechoice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

namespace tork::test {
namespace {

void makeFile(const QString& path, QFile::Permissions permissions)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
}

// The names the dialog's list shows, in its order.
QStringList listedNames(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!list || !list->model()) return {};
    QStringList names;
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row) names << list->model()->index(row, 0, root).data().toString();
    names.sort();
    return names;
}

TEST(ExecutionFileChooser, ListsFoldersAndProgramsAndOpensAProgram)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("tools")));
    const QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner;
    makeFile(folder.filePath(QStringLiteral("therapy-player")), readWrite | QFile::ExeOwner);
    makeFile(folder.filePath(QStringLiteral("notes.txt")), readWrite);

    QString chosen;
    ModalDriver driver;
    driver.onNext("QFileDialog", std::vector<ModalDriver::Step>{
        [&](QDialog& window) {
            auto& dialog = static_cast<QFileDialog&>(window);
            EXPECT_EQ(dialog.windowTitle(), "Execution File");
            dialog.setDirectory(folder.path());
        },
        [&](QDialog& window) {
            auto& dialog = static_cast<QFileDialog&>(window);
            // The folder is read in the background; the list is complete once it shows the program.
            EXPECT_TRUE(QTest::qWaitFor([&] { return listedNames(dialog).contains("therapy-player"); }, 10000));
            EXPECT_EQ(listedNames(dialog), (QStringList{"therapy-player", "tools"}));
            auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            typeInto(fileName, QStringLiteral("therapy-player"));
            // Return opens the named program. The keys go where the application sends them: to
            // the name completer's list when it has popped up over the field (it does so or not
            // depending on how far the folder was read while the name was typed), else to the field.
            QWidget* popup = QApplication::activePopupWidget();
            QTest::keyClick(popup ? popup : fileName, Qt::Key_Return);
        },
    });
    chosen = chooseFile(nullptr, FileChoice::Program);
    EXPECT_TRUE(driver.allDone());
    EXPECT_EQ(chosen, folder.filePath(QStringLiteral("therapy-player")));
}

}  // namespace
}  // namespace tork::test
