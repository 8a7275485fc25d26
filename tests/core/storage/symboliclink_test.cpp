// A new database file is never made through a symbolic link that someone planted in its place.

#include "core/storage/connection.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tork;

TEST(DatabaseCreate, RefusesAPlantedLinkAndNamesIt)
{
    QTemporaryDir folder;
    const QString victim = folder.filePath("victim.mdb");
    const QString link = folder.filePath("new.mdb");
    ASSERT_TRUE(QFile::link(victim, link));
    Database database;
    EXPECT_EQ(database.open(link, OpenMode::Create),
              link + " is a symbolic link; the program writes no file through a link. Remove the link or choose another name.");
    EXPECT_FALSE(database.isOpen());
    EXPECT_FALSE(QFileInfo::exists(victim));
    // Without the link the same name is made as usual.
    ASSERT_TRUE(QFile::remove(link));
    EXPECT_EQ(database.open(link, OpenMode::Create), QString());
}
