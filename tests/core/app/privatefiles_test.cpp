// Private folders and the log: owner-only whatever the umask, never written through a link.

#include "core/app/diagnostics.h"
#include "core/app/privatefiles.h"
#include "core/app/programfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace tork;

namespace {

// lstat reads a link's own mode and not its target's; only the permission bits are kept, and a
// missing path gives 0.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A missing file gives a marker and not an empty array, so it fails a comparison instead of
    // matching empty text.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class UnderUmask022 : public ::testing::Test {
protected:
    // Under umask 022 new folders would be 0755 and files 0644, so any owner-only mode is set by
    // the code itself. TearDown stops the log before its temporary folder goes and restores the
    // umask.
    void SetUp() override { previous_ = ::umask(022); }
    void TearDown() override
    {
        logWarningsToFolder({});
        ::umask(previous_);
    }

private:
    mode_t previous_ = 0;
};

}  // namespace

TEST_F(UnderUmask022, AProgramFolderAndTheFoldersMadeForItAreTheOwnersOnlyExistingOnesKeepTheirModes)
{
    QTemporaryDir home;
    // Made before the program folder, so it is a folder that already exists and must keep 0755.
    ASSERT_TRUE(QDir().mkdir(home.filePath("shared")));   // 0755 under this umask: not the program's to change
    const ProgramFolder folder(home.filePath("shared/a/b/tork"));
    ASSERT_EQ(folder.ensureExists(), QString());
    EXPECT_EQ(modeOf(home.filePath("shared")), 0755u);
    for (const char* made : {"shared/a", "shared/a/b", "shared/a/b/tork", "shared/a/b/tork/Data"})
        EXPECT_EQ(modeOf(home.filePath(made)), 0700u) << made;
    // An owner-only folder gives no caution; a 0755 one gets a caution naming the folder, its mode
    // and the chmod command.
    EXPECT_EQ(folderOpenToOthersCaution(folder.path()), QString());
    EXPECT_EQ(folderOpenToOthersCaution(home.filePath("shared")),
              "The program folder " + home.filePath("shared") + " can be read by other accounts of this computer (mode 0755): "
              "the patient records in it are not private. \"chmod 700 " + home.filePath("shared") + "\" makes it so.");
}

TEST_F(UnderUmask022, TheLogIsTheOwnersAndAPlantedLinkInItsPlaceIsNotWrittenThrough)
{
    QTemporaryDir folder;
    logWarningsToFolder(folder.path());
    qCWarning(lcProgram) << "first warning";
    const QString log = folder.filePath(QString::fromLatin1(kLogFileName));
    EXPECT_TRUE(contents(log).contains("first warning"));
    EXPECT_EQ(modeOf(log), 0600u);

    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim.txt");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("untouched\n");
    }
    // The log is replaced by a link to another file: the next warning must not reach that file,
    // and the link is left in place.
    ASSERT_TRUE(QFile::remove(log));
    ASSERT_TRUE(QFile::link(victim, log));
    qCWarning(lcProgram) << "second warning";
    EXPECT_EQ(contents(victim), "untouched\n");
    EXPECT_TRUE(QFileInfo(log).isSymLink());
}
