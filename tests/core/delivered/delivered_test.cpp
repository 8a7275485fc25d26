// The delivered databases built from their sources, and the copy of missing delivered
// files into the program folder.

#include "support/languageguard.h"
#include "support/recordsfixture.h"
#include "support/scriptedmessages.h"
#include "support/tempfolder.h"

#include "core/app/programstate.h"
#include "core/app/scramble.h"
#include "core/delivered/deliveredfiles.h"
#include "core/delivered/referencetexts.h"
#include "core/protocols/protocolsources.h"
#include "core/protocols/protocolstore.h"
#include "core/storage/startup.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>

using namespace tork;
using namespace tork::test;

namespace {

// Reads the whole file, or returns an empty array when it cannot be opened, so a missing file
// compares as empty content instead of failing here.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, so a fixture can name a nested path such as "src/01-lung.txt"
// or "Data/PLh1.bmp" in a fresh folder. A failed ASSERT_TRUE here returns only from this helper,
// and the calling test goes on.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A complete reference source with every section, where SECTIONS replaces or adds text.
QByteArray referenceSource(const QMap<QString, QByteArray>& sections = {}, const QStringList& dropped = {})
{
    QByteArray text = "# comment line\n";
    for (const QString& column : referenceTextColumns()) {
        // A dropped column gets no section at all, which is how the "missing section" cases build
        // their sources.
        if (dropped.contains(column)) continue;
        // Each section is "[NAME]" followed by its text. A column not in SECTIONS gets "<NAME>
        // text", so DtEA1 becomes "DtEA1 text", and a text given as "" yields an empty section.
        text += "[" + column.toUtf8() + "]\n" + sections.value(column, column.toUtf8() + " text") + "\n";
    }
    return text;
}

// The real delivered sources lie in data/, two levels above the fixtures. reference/, protocols/
// and databases/data-versions.txt are read from under it.
const QString kSourceRoot = QStringLiteral(TORK_TEST_FIXTURES "/../../data");

}  // namespace

// The key comes from the file name: "03-heart.txt" gives 3. The blank lines at both ends of DtMA1
// are dropped, but the indentation and trailing spaces of "  second line  " stay. That line is not
// joined to the one before, because "first line." ends a sentence.
TEST(RecordsReferenceSource, SectionsBecomeTextsWithTheirEmptyEdgesRemoved)
{
    TempProgramFolder folder;
    writeFile(folder.file("03-heart.txt"),
              referenceSource({{"DtMA1", "\n\nfirst line.\r\n  second line  \n\n"}, {"DtPot2", ""}, {"DtMH1", "ä ö ü – 心"}}));
    QString error;
    const auto entry = parseReferenceSource(folder.file("03-heart.txt"), &error);
    ASSERT_TRUE(entry) << qPrintable(error);
    EXPECT_EQ(entry->key, 3);
    EXPECT_EQ(entry->texts["DtMA1"], "first line.\r\n  second line  ");
    EXPECT_EQ(entry->texts["DtPot2"], "");
    EXPECT_EQ(entry->texts["DtMH1"], QString::fromUtf8("ä ö ü – 心"));
    EXPECT_EQ(entry->texts["DtEA1"], "DtEA1 text");
    // One text for each column of referenceTextColumns(), the defaults included, so a parsed entry
    // always has 21 texts here.
    EXPECT_EQ(entry->texts.size(), 21);
}

// A sentence broken over lines in the source is one line of the text: the report prints a
// text's first line in red, and half a sentence there ("... lamb or bone broth,") reads wrong.
// A line ending a sentence or a headline (".", ":", "!", "?"), an empty line and a list item
// keep their breaks.
TEST(RecordsReferenceSource, SentencesBrokenOverLinesAreJoined)
{
    struct Case {
        const char* source;
        const char* text;
    };
    // Each case traces the joining rule. "broth,\n  eggs" becomes "broth, eggs" after the indent
    // is trimmed, and "stress \n\tand" becomes "stress and". Breaks after ".", ":", "!" and "?"
    // are kept as "\r\n". "- Formula two\nfor dryness." joins into its list item. An empty line
    // stays as an empty line between "\r\n" pairs.
    const Case cases[] = {
        {"Warming food: beans, lamb or bone broth,\n  eggs, fish, millet.\nRest early.",
         "Warming food: beans, lamb or bone broth, eggs, fish, millet.\r\nRest early."},
        {"The energy lies above the range.\nThe system is excited: this is\ntypical of stress \n\tand of coffee!\nIs it? Yes",
         "The energy lies above the range.\r\nThe system is excited: this is typical of stress and of coffee!\r\nIs it? Yes"},
        {"Herb protocol (cooling):\n- Formula one for heat\n- Formula two\nfor dryness.\nChosen by a herbalist.",
         "Herb protocol (cooling):\r\n- Formula one for heat\r\n- Formula two for dryness.\r\nChosen by a herbalist."},
        {"A paragraph without an end\n\nstays apart from the next", "A paragraph without an end\r\n\r\nstays apart from the next"},
    };
    // Each case gets its own folder, so one case's file cannot satisfy another's.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        TempProgramFolder folder;
        writeFile(folder.file("09-kidney.txt"), referenceSource({{"DtML4", c.source}}));
        QString error;
        const auto entry = parseReferenceSource(folder.file("09-kidney.txt"), &error);
        ASSERT_TRUE(entry) << qPrintable(error);
        EXPECT_EQ(entry->texts["DtML4"], QString::fromUtf8(c.text));
    }
}

TEST(RecordsReferenceSource, BadSourcesFailNamingFileAndColumn)
{
    const struct {
        const char* name;
        const char* file;
        QByteArray content;
        const char* mentions;
    } cases[] = {
        {"unknown section", "01-lung.txt", referenceSource() + "[DtXX]\nx\n", "DtXX"},
        {"repeated section", "01-lung.txt", referenceSource() + "[DtMA2]\nagain\n", "DtMA2"},
        {"missing section", "01-lung.txt", referenceSource({}, {"DtML4"}), "DtML4"},
        {"text before sections", "01-lung.txt", "stray\n" + referenceSource(), ":1"},
        {"key out of range", "18-extra.txt", referenceSource(), "01 to 17"},
        {"no key", "lung.txt", referenceSource(), "01 to 17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        writeFile(folder.file(c.file), c.content);
        QString error;
        // A failed parse must return an empty result and fill ERROR; success is not checked
        // through the error string.
        EXPECT_FALSE(parseReferenceSource(folder.file(c.file), &error));
        EXPECT_TRUE(error.contains(c.file)) << qPrintable(error);
        EXPECT_TRUE(error.contains(c.mentions)) << qPrintable(error);
    }
}

// Builds torkE.mdb from two parsed entries and a pictures folder. meridian-01.png is stored as
// DtGpM of key 1 only, so key 13 keeps a NULL picture.
TEST(RecordsReferenceSource, BuiltTableHoldsScrambledTextsAndChartPictures)
{
    TempProgramFolder folder;
    writeFile(folder.file("src/01-lung.txt"), referenceSource({{"DtMA1", "Lung text"}}));
    writeFile(folder.file("src/13-body-energy.txt"), referenceSource({{"DtMA2", "Normal state"}}));
    writeFile(folder.file("pictures/meridian-01.png"), "PNGDATA");
    std::vector<ReferenceSource> entries;
    for (const char* name : {"01-lung.txt", "13-body-energy.txt"}) {
        QString error;
        entries.push_back(*parseReferenceSource(folder.file(QStringLiteral("src/") + name), &error));
    }
    // buildReferenceDatabase returns an empty string on success and a message otherwise; every
    // builder call in this file follows that rule.
    ASSERT_EQ(buildReferenceDatabase(folder.file("torkE.mdb"), entries, folder.file("pictures")), QString());

    const QString path = folder.file("torkE.mdb");
    const QString stored = queryValue(path, "SELECT DtMA1 FROM KAMTDB WHERE MKEY = 1").toString();
    // Texts are stored scrambled: the raw column differs from the source text, and unscramble with
    // 1 restores it.
    EXPECT_NE(stored, "Lung text");
    EXPECT_EQ(unscramble(stored, 1), "Lung text");
    EXPECT_EQ(unscramble(queryValue(path, "SELECT DtMA2 FROM KAMTDB WHERE MKEY = 13").toString(), 1), "Normal state");
    EXPECT_EQ(queryValue(path, "SELECT DtGpM FROM KAMTDB WHERE MKEY = 1").toByteArray(), "PNGDATA");
    EXPECT_TRUE(queryValue(path, "SELECT DtGpM IS NULL FROM KAMTDB WHERE MKEY = 13").toBool());

    // Two files for one key fail the build and leave no database behind.
    entries.push_back(entries[0]);
    // Removing the first build's database makes the existence check below show that the failed
    // build itself left no file behind.
    QFile::remove(path);
    // The same key now comes from two entries. The build fails with a message naming the file of
    // that key, even with no pictures folder given.
    EXPECT_TRUE(buildReferenceDatabase(path, entries, {}).contains("01-lung.txt"));
    EXPECT_FALSE(QFileInfo::exists(path));
}

// ProScal = 1 sets pictureActualSize, and ProPict loads the picture's bytes from the source's
// folder. [ProHel5] fills helpTexts[4] (index from zero), and the blank lines around [ProData] are
// trimmed. Conditions take their protocol number from [Protocol]: ProFlg = 1 becomes must, ProAGL
// becomes ageLow and ProEng becomes energy.
TEST(RecordsProtocolSource, ReadsProtocolTextsAndConditions)
{
    TempProgramFolder folder;
    writeFile(folder.file("pic.png"), "PICTURE");
    writeFile(folder.file("S9-test.txt"),
              "# delivered\n[Protocol]\nProNo = S9\nProName = Test\nProScal = 1\nProFN = 1000\nProPrg1 = viewer\n"
              "ProPict = pic.png\n[ProData]\n\nline one\nline two\n\n[ProHel5]\nhelp five\n"
              "[Condition]\nProSubN = A\nProFlg = 1\nProCond = 000001000000000000000000\nProAGL = 18\n"
              "[Condition]\nProSubN = B\nProCond = 500000000000000000000000\nProEng = 150\n");
    QString error;
    const auto source = parseProtocolSource(folder.file("S9-test.txt"), &error);
    ASSERT_TRUE(source) << qPrintable(error);
    EXPECT_EQ(source->protocol.number, "S9");
    EXPECT_TRUE(source->protocol.pictureActualSize);
    EXPECT_EQ(source->protocol.description, "line one\r\nline two");
    EXPECT_EQ(source->protocol.helpTexts[4], "help five");
    EXPECT_EQ(source->protocol.picture, "PICTURE");
    ASSERT_EQ(source->conditions.size(), 2u);
    EXPECT_EQ(source->conditions[0].protocolNumber, "S9");
    EXPECT_TRUE(source->conditions[0].must);
    EXPECT_EQ(source->conditions[0].ageLow, 18);
    EXPECT_EQ(source->conditions[1].energy, 150);

    // A round trip through torkKA.mdb: loadProtocols and conditionsOf must read back the help text
    // and both conditions written by buildSystemProtocolDatabase.
    ASSERT_EQ(buildSystemProtocolDatabase(folder.file("torkKA.mdb"), {*source}), QString());
    Database database;
    ASSERT_EQ(database.open(folder.file("torkKA.mdb"), OpenMode::ReadOnly), QString());
    QSqlDatabase db = database.db();
    const auto stored = loadProtocols(db);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].helpTexts[4], "help five");
    EXPECT_EQ(conditionsOf(db, "S9").size(), 2u);
}

// Each bad source must name P-x.txt and the offending field or item. Digit positions in ProCond
// and ProAnd count from 1, so the '2' in third place reports "item 3". ProEng 250 is refused where
// 150 passes above. ProAGL 60 above ProAGH 40 is reported as a reversed age.
TEST(RecordsProtocolSource, BadSourcesFailNamingFileAndField)
{
    const struct {
        const char* name;
        QByteArray content;
        const char* mentions;
    } cases[] = {
        {"no protocol", "[ProData]\ntext\n", "[Protocol]"},
        {"no number", "[Protocol]\nProName = x\n", "ProNo"},
        {"unknown field", "[Protocol]\nProNo = 1\nColour = red\n", "Colour"},
        {"field twice", "[Protocol]\nProNo = 1\nProNo = 2\n", "ProNo"},
        {"unknown section", "[Protocol]\nProNo = 1\n[Notes]\n", "Notes"},
        {"condition too short", "[Protocol]\nProNo = 1\n[Condition]\nProCond = 0101\n", "ProCond"},
        {"digit not a choice of its item", "[Protocol]\nProNo = 1\n[Condition]\nProCond = 002000000000000000000000\n", "item 3"},
        {"required tick on the age", "[Protocol]\nProNo = 1\n[Condition]\nProCond = 100000000000000000000000\nProAnd = 000000000000000000000010\n", "item 23"},
        {"ages reversed", "[Protocol]\nProNo = 1\n[Condition]\nProCond = 000000000000000000000030\nProAGL = 60\nProAGH = 40\n", "lowest age"},
        {"no item set", "[Protocol]\nProNo = 1\n[Condition]\nProSubN = nothing\n", "never be satisfied"},
        {"energy out of range", "[Protocol]\nProNo = 1\n[Condition]\nProEng = 250\n", "ProEng"},
        {"flag not 0 or 1", "[Protocol]\nProNo = 1\nProScal = yes\n", "ProScal"},
        {"missing picture", "[Protocol]\nProNo = 1\nProPict = none.png\n", "none.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        writeFile(folder.file("P-x.txt"), c.content);
        QString error;
        EXPECT_FALSE(parseProtocolSource(folder.file("P-x.txt"), &error));
        EXPECT_TRUE(error.contains("P-x.txt")) << qPrintable(error);
        EXPECT_TRUE(error.contains(c.mentions)) << qPrintable(error);
    }
}

// The databases of the build hold exactly what the sources in data/ say.
TEST(RecordsDeliveredData, BuiltDatabasesMatchTheirSources)
{
    // Reads the databases produced by the build's tork_databases target, not ones built in the
    // test, so it fails until that target has run.
    const QString share = QStringLiteral(TORK_BUILD_SHARE_DIR);
    ASSERT_TRUE(QFileInfo::exists(share + "/torkE.mdb")) << "build the target tork_databases first";
    Database reference;
    ASSERT_EQ(reference.open(share + "/torkE.mdb", OpenMode::ReadOnly), QString());
    QSqlDatabase db = reference.db();
    const QStringList sources = QDir(kSourceRoot + "/reference").entryList({"*.txt"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(sources.isEmpty());
    // One KAMTDB row for each reference source file in data/reference.
    EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM KAMTDB"), sources.size());
    for (const QString& name : sources) {
        QString error;
        const auto entry = parseReferenceSource(kSourceRoot + "/reference/" + name, &error);
        ASSERT_TRUE(entry) << qPrintable(error);
        QSqlQuery q(db);
        // The row must exist: runBound succeeding alone is not enough, so q.next() is part of the
        // assertion.
        ASSERT_TRUE(runBound(q, "SELECT * FROM KAMTDB WHERE MKEY = ?", {entry->key}) && q.next()) << qPrintable(name);
        // Every text column is compared after unscramble with 1, so any drift between a source and
        // the built table shows up with its file and column.
        for (const QString& column : referenceTextColumns())
            EXPECT_EQ(unscramble(q.value(column).toString(), 1), entry->texts[column]) << qPrintable(name + " " + column);
    }

    Database protocols;
    ASSERT_EQ(protocols.open(share + "/torkKA.mdb", OpenMode::ReadOnly), QString());
    QSqlDatabase pdb = protocols.db();
    const QStringList protocolSources = QDir(kSourceRoot + "/protocols").entryList({"*.txt"}, QDir::Files, QDir::Name);
    // One stored protocol for each protocol source file.
    EXPECT_EQ(protocolCount(pdb), protocolSources.size());
    for (const QString& name : protocolSources) {
        QString error;
        const auto source = parseProtocolSource(kSourceRoot + "/protocols/" + name, &error);
        ASSERT_TRUE(source) << qPrintable(error);
        const auto stored = findProtocol(pdb, source->protocol.number);
        ASSERT_TRUE(stored) << qPrintable(name);
        EXPECT_EQ(stored->description, source->protocol.description);
        EXPECT_EQ(stored->medicineTexts, source->protocol.medicineTexts);
        // For conditions only the count is compared, not their contents.
        EXPECT_EQ(conditionsOf(pdb, source->protocol.number).size(), source->conditions.size());
    }
}

// Files count as present regardless of letter case. Only missing ones are copied, and a copy
// already present under another case is left as it is.
TEST(RecordsDeliveredFiles, CopiesOnlyWhatIsMissingIgnoringLetterCase)
{
    TempProgramFolder delivered;
    for (const char* name : {"Data/PLh1.bmp", "Data/kabkmg.msi"}) writeFile(delivered.file(name), QByteArray("delivered ") + name);
    // Puts the delivered databases into the folder beside the two Data files. The expected copied
    // list below shows KaSpa_60.mdb and torkKA.mdb among them.
    installDeliveredFiles(delivered.path());
    TempProgramFolder program;
    writeFile(program.file("Data/plh1.BMP"), "kept");
    // An empty reference database under the upper-case name TORKE.MDB stands for the program's own
    // copy. Its bytes are kept to show the refresh leaves it alone.
    ASSERT_EQ(buildReferenceDatabase(program.file("TORKE.MDB"), {}, {}), QString());
    const QByteArray ownCopy = fileBytes(program.file("TORKE.MDB"));

    const DeliveredCopyResult result = refreshDeliveredFiles(program.folder(), delivered.path());

    EXPECT_TRUE(result.ok()) << qPrintable(result.failures.join("; "));
    // Exactly these three in this order. torkE.mdb and Data/PLh1.bmp are skipped because TORKE.MDB
    // and Data/plh1.BMP already exist.
    EXPECT_EQ(result.copied, (QStringList{"KaSpa_60.mdb", "torkKA.mdb", "Data/kabkmg.msi"}));
    EXPECT_TRUE(result.replaced.isEmpty());
    EXPECT_EQ(fileBytes(program.file("TORKE.MDB")), ownCopy);   // found under its own letter case, same version
    EXPECT_EQ(fileBytes(program.file("Data/plh1.BMP")), "kept");
    // No second, lower-case copy is created beside TORKE.MDB.
    EXPECT_FALSE(QFileInfo::exists(program.file("torkE.mdb")));
    // A copied database must end up writable in the program folder.
    EXPECT_TRUE(QFileInfo(program.file("KaSpa_60.mdb")).isWritable());

    // A second run finds nothing to do; a delivered file that is gone and missing here is reported.
    QFile::remove(delivered.file("torkKA.mdb"));
    // With torkKA.mdb gone from both folders, the second run copies nothing. It reports that one
    // file as its only failure, since everything else is already present.
    QFile::remove(program.file("torkKA.mdb"));
    const DeliveredCopyResult again = refreshDeliveredFiles(program.folder(), delivered.path());
    EXPECT_TRUE(again.copied.isEmpty());
    ASSERT_EQ(again.failures.size(), 1);
    EXPECT_TRUE(again.failures[0].contains("torkKA.mdb"));
}

// A newer delivered database replaces an older copy in the program folder (corrected texts and
// protocols reach a desk that started before); a newer or equal copy stays; the main database
// is never touched.
TEST(RecordsDeliveredFiles, OlderDeliveredDatabasesAreReplacedAndTheMainDatabaseNever)
{
    // The last builder argument is the data version: 2 for KaSpa_60.mdb, 5 for torkE.mdb, 3 for
    // torkKA.mdb and 9 for tork6.mdb. The comparisons below turn on these numbers.
    TempProgramFolder delivered;
    ASSERT_EQ(buildTemplateDatabase(delivered.file("KaSpa_60.mdb"), 2), QString());
    ASSERT_EQ(buildReferenceDatabase(delivered.file("torkE.mdb"), {}, {}, 5), QString());
    ProtocolSource corrected;
    corrected.protocol.number = "S001";
    corrected.protocol.name = "Corrected";
    ASSERT_EQ(buildSystemProtocolDatabase(delivered.file("torkKA.mdb"), {corrected}, 3), QString());
    ASSERT_EQ(buildTemplateDatabase(delivered.file("tork6.mdb"), 9), QString());   // never delivered into a folder

    TempProgramFolder program;
    // Program copies at version 2, 5 and 4 against delivered 3, 5 and 2. Only torkKA.mdb is older,
    // so only it is replaced.
    ASSERT_EQ(buildSystemProtocolDatabase(program.file("torkKA.mdb"), {}, 2), QString());   // older: replaced
    ASSERT_EQ(buildReferenceDatabase(program.file("torkE.mdb"), {}, {}, 5), QString());     // equal: left
    ASSERT_EQ(buildTemplateDatabase(program.file("KaSpa_60.mdb"), 4), QString());           // newer: left
    ASSERT_EQ(buildTemplateDatabase(program.file("tork6.mdb"), 1), QString());
    // A practice row makes the main database hold data of its own. Its unchanged bytes then show
    // it was not replaced, although the delivered tork6.mdb carries version 9.
    runSql(program.file("tork6.mdb"), {"INSERT INTO KACUST (CustNo) VALUES ('the practice')"});
    const QByteArray main = fileBytes(program.file("tork6.mdb"));
    const QByteArray reference = fileBytes(program.file("torkE.mdb"));

    const DeliveredCopyResult result = refreshDeliveredFiles(program.folder(), delivered.path());

    EXPECT_TRUE(result.ok()) << qPrintable(result.failures.join("; "));
    EXPECT_EQ(result.replaced, QStringList{"torkKA.mdb (version 2 by 3)"});
    EXPECT_EQ(dataVersionOf(program.file("torkKA.mdb")), 3);
    // The replaced file holds the delivered content, the protocol named Corrected, not just a new
    // version stamp.
    EXPECT_EQ(countIn(program.file("torkKA.mdb"), "SELECT COUNT(*) FROM KAPRO WHERE ProName = 'Corrected'"), 1);
    EXPECT_EQ(fileBytes(program.file("torkE.mdb")), reference);
    EXPECT_EQ(dataVersionOf(program.file("KaSpa_60.mdb")), 4);
    EXPECT_EQ(fileBytes(program.file("tork6.mdb")), main);
    // Replacing a file leaves no temporary or journal files in the program folder.
    EXPECT_EQ(QDir(program.path()).entryList({"*.partial", "*-wal", "*-journal"}, QDir::Files), QStringList());

    // An unreadable copy of delivered data is replaced as well.
    writeFile(program.file("torkE.mdb"), QByteArray(4096, 'x'));
    // 4096 bytes of 'x' carry no readable version. The copy is replaced and reported as "an
    // unreadable copy by version 5".
    const DeliveredCopyResult repaired = refreshDeliveredFiles(program.folder(), delivered.path());
    EXPECT_EQ(repaired.replaced, QStringList{"torkE.mdb (an unreadable copy by version 5)"});
    EXPECT_EQ(dataVersionOf(program.file("torkE.mdb")), 5);
}

// The delivered databases of the build carry the data versions recorded for them, and those
// versions belong to the sources as they are: a changed text or protocol needs a new version,
// or it would never replace the copies on the desks.
TEST(RecordsDeliveredData, DataVersionsAreStampedAndMatchTheirSources)
{
    // Each line of data-versions.txt records a file, its version and a fingerprint. The
    // fingerprints are computed afresh from the reference and protocol sources.
    QString error;
    const auto versions = readDeliveredVersions(kSourceRoot + "/databases/data-versions.txt", &error);
    ASSERT_TRUE(versions) << qPrintable(error);
    const auto built = deliveredFingerprints(kSourceRoot + "/reference", kSourceRoot + "/protocols", &error);
    ASSERT_TRUE(built) << qPrintable(error);
    const QMap<QString, QString>& fingerprints = *built;
    // The three English databases at least, and one line for each database the build makes.
    for (const char* english : {"KaSpa_60.mdb", "torkE.mdb", "torkKA.mdb"}) EXPECT_TRUE(fingerprints.contains(english)) << english;
    QStringList recorded;
    for (const DeliveredVersion& v : *versions) recorded << v.file;
    // Compared as sets: the recorded lines and the computed databases must name the same files, in
    // any order.
    EXPECT_EQ(QSet<QString>(recorded.begin(), recorded.end()), QSet<QString>(fingerprints.keyBegin(), fingerprints.keyEnd()));
    for (const DeliveredVersion& v : *versions) {
        ASSERT_TRUE(fingerprints.contains(v.file)) << qPrintable(v.file);
        // A source edit changes its fingerprint. This fails until the recorded line is given a new
        // version and the printed fingerprint.
        EXPECT_EQ(v.fingerprint, fingerprints[v.file])
            << "The sources of " << qPrintable(v.file) << " changed since data version " << v.version
            << ": raise its version in data/databases/data-versions.txt and write the fingerprint " << qPrintable(fingerprints[v.file]);
        // The database in the build's share folder must carry the version recorded for it.
        EXPECT_EQ(dataVersionOf(QStringLiteral(TORK_BUILD_SHARE_DIR "/") + v.file), v.version) << qPrintable(v.file);
    }
}

// ---- translated delivered texts ----

namespace {

// A protocol source S<NUMBER> named NAME with two conditions and the texts given.
QByteArray protocolSource(const QByteArray& number, const QByteArray& name, const QByteArray& description,
                          const QByteArray& conditions = "[Condition]\nProSubN = low\nProCond = 000001000000000000000000\n"
                                                         "[Condition]\nProSubN = high\nProFlg = 1\nProCond = 500000000000000000000000\nProEng = 150\n")
{
    // Every generated protocol has ProFN 1000, a ProScrp1 hint and a [ProMed1] list of two points.
    // By default it has two conditions, the second marked ProFlg 1 with ProEng 150. An empty
    // DESCRIPTION gives an empty [ProData].
    return "[Protocol]\nProNo = " + number + "\nProName = " + name + "\nProFN = 1000\nProScrp1 = " + name + " hint\n"
           "[ProData]\n" + description + "\n[ProMed1]\nPoints:\n- LU9\n- LU7\n" + conditions;
}

// Sources of two reference entries and two protocols, the first of each translated into German.
void writeTranslatedSources(const TempProgramFolder& folder)
{
    // Entry 01 and protocol S001 have German files and 13 and S002 do not. The German DtMH3 keeps
    // the English shape, a "Punkte:" paragraph and two list items, as a translation must.
    writeFile(folder.file("reference/01-lung.txt"),
              referenceSource({{"DtMA1", "The lung governs qi."}, {"DtMH3", "Points:\n- LU5\n- LU1"}}));
    writeFile(folder.file("reference/01-lung.de.txt"),
              referenceSource({{"DtMA1", "Die Lunge regiert das Qi."}, {"DtMH3", "Punkte:\n- LU5\n- LU1"}}));
    writeFile(folder.file("reference/13-body-energy.txt"), referenceSource({{"DtMA1", "Body energy in English."}}));
    writeFile(folder.file("protocols/S001-lung.txt"), protocolSource("S001", "Lung deficiency", "Tonify the lung."));
    writeFile(folder.file("protocols/S001-lung.de.txt"), protocolSource("S001", "Lungen-Schwäche", "Die Lunge stärken."));
    writeFile(folder.file("protocols/S002-heart.txt"), protocolSource("S002", "Heart excess", "Calm the heart."));
}

// Runs the build of the delivered databases on the sources of FOLDER into FOLDER/out with a data
// version for each database in VERSIONED; returns its exit status and its messages.
int buildDelivered(const TempProgramFolder& folder, const QStringList& versioned, QString* messages)
{
    // Gives each listed database version 1. A database left out of VERSIONED has no line, which
    // the last case relies on.
    QByteArray versions;
    for (const QString& file : versioned) versions += file.toUtf8() + " 1 0\n";
    writeFile(folder.file("versions.txt"), versions);
    QProcess build;
    build.start(QStringLiteral(TORK_BUILD_DATABASES_PATH), {"--reference", folder.file("reference"), "--protocols", folder.file("protocols"),
                                                          "--versions", folder.file("versions.txt"), "--output", folder.file("out")});
    // A build still running after 60000 ms counts as failed with -1, as does a crash below.
    // Otherwise the exit code is returned: 0 for success and 1 for a refused build.
    if (!build.waitForFinished(60000)) return -1;
    *messages = QString::fromUtf8(build.readAllStandardOutput() + build.readAllStandardError());
    return build.exitStatus() == QProcess::NormalExit ? build.exitCode() : -1;
}

// The five databases a build on the translated sources is expected to make.
const QStringList kTranslatedDatabases{"KaSpa_60.mdb", "torkE.mdb", "torkKA.mdb", "torkE_de.mdb", "torkKA_de.mdb"};

// The texts a start shows, plus the start-up report's actions, which name files it had to fall
// back from.
struct ShownTexts {
    QString lung, bodyEnergy, firstProtocol, secondProtocol;
    QStringList actions;
};

// What a start of the program in LANGUAGE on PROGRAM shows: the description of the Lung and of
// the body energy, and the names of the two delivered protocols.
ShownTexts shownAfterStart(const ProgramFolder& program, const QString& language)
{
    // Chooses LANGUAGE for the start-up below; an error from the guard would mean the texts are
    // read under another language.
    LanguageGuard speaking(language);
    EXPECT_EQ(speaking.error(), QString());
    ShownTexts shown;
    ProgramState state(program);
    state.online = true;
    RecordingDisplay display;
    DatabaseStartupReport report;
    // A fixed date keeps the start-up independent of the day the test runs.
    auto connections = runDatabaseStartup(state, display, &report, QDate(2026, 12, 13));
    shown.actions = report.actions;
    // On failure the texts stay empty, so the caller's comparisons fail as well, and the report's
    // actions are printed.
    if (!connections) {
        ADD_FAILURE() << "the start-up failed: " << qPrintable(report.actions.join("; "));
        return shown;
    }
    {
        // The block ends the table and the protocol handle before close(), so nothing still uses
        // the connections when they are closed.
        const ReferenceTable texts(connections->reference.db());
        shown.lung = texts.entry(1)->text(ReferenceField::DtMA1);
        shown.bodyEnergy = texts.entry(13)->text(ReferenceField::DtMA1);
        QSqlDatabase protocols = connections->systemProtocols.db();
        // A missing protocol gives an empty name through value_or, failing the comparison rather
        // than dereferencing an empty optional.
        shown.firstProtocol = findProtocol(protocols, "S001").value_or(ProtocolRecord{}).name;
        shown.secondProtocol = findProtocol(protocols, "S002").value_or(ProtocolRecord{}).name;
    }
    connections->close();
    return shown;
}

}  // namespace

// The build makes a German database beside each English one that has German sources; a start in
// German shows each text in German where it is translated and in English where it is not, a
// start in English shows English only, and the English databases hold no German at all.
TEST(RecordsTranslatedTexts, GermanWhereTranslatedEnglishWhereNotAndInEnglishOnlyEnglish)
{
    TempProgramFolder sources;
    writeTranslatedSources(sources);
    QString messages;
    ASSERT_EQ(buildDelivered(sources, kTranslatedDatabases, &messages), 0) << qPrintable(messages);
    // Exactly one German database beside each English one that has German sources, and nothing
    // else.
    EXPECT_EQ(QDir(sources.file("out")).entryList({"*.mdb"}, QDir::Files, QDir::Name),
              (QStringList{"KaSpa_60.mdb", "torkE.mdb", "torkE_de.mdb", "torkKA.mdb", "torkKA_de.mdb"}));

    TempProgramFolder program;
    // A fresh program folder receives every built database, the German ones included.
    const DeliveredCopyResult copied = refreshDeliveredFiles(program.folder(), sources.file("out"));
    ASSERT_TRUE(copied.ok()) << qPrintable(copied.failures.join("; "));
    EXPECT_TRUE(copied.copied.contains("torkE_de.mdb") && copied.copied.contains("torkKA_de.mdb")) << qPrintable(copied.copied.join(", "));
    // The main database is not among the delivered files, so it is built here for the start-up.
    ASSERT_EQ(buildTemplateDatabase(program.file("tork6.mdb")), QString());

    // German appears only for entry 1 and S001; entry 13 and S002 stay English in every language.
    // zh_TW has no translated files and falls back to English.
    const struct {
        const char* language;
        ShownTexts expected;
    } cases[] = {
        {"de", {"Die Lunge regiert das Qi.", "Body energy in English.", "Lungen-Schwäche", "Heart excess", {}}},
        {"en", {"The lung governs qi.", "Body energy in English.", "Lung deficiency", "Heart excess", {}}},
        // A language without translated texts reads the English databases.
        {"zh_TW", {"The lung governs qi.", "Body energy in English.", "Lung deficiency", "Heart excess", {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const ShownTexts shown = shownAfterStart(program.folder(), c.language);
        EXPECT_EQ(shown.lung, c.expected.lung);
        EXPECT_EQ(shown.bodyEnergy, c.expected.bodyEnergy);
        EXPECT_EQ(shown.firstProtocol, c.expected.firstProtocol);
        EXPECT_EQ(shown.secondProtocol, c.expected.secondProtocol);
    }
    // The English files are what an older program reads: no German in them.
    EXPECT_EQ(unscramble(queryValue(program.file("torkE.mdb"), "SELECT DtMA1 FROM KAMTDB WHERE MKEY = 1").toString(), 1), "The lung governs qi.");
    // The English protocol database keeps the English name of S001.
    EXPECT_EQ(countIn(program.file("torkKA.mdb"), "SELECT COUNT(*) FROM KAPRO WHERE ProName = 'Lung deficiency'"), 1);
    // The German protocol keeps the English one's conditions, so it is recommended alike.
    EXPECT_EQ(countIn(program.file("torkKA_de.mdb"), "SELECT COUNT(*) FROM KAPRDT WHERE ProNo = 'S001' AND ProEng = 150 AND ProFlg <> 0"), 1);

    // A German file that cannot be read gives way to the English one, and the start says so.
    writeFile(program.file("torkE_de.mdb"), QByteArray(4096, 'x'));
    // Only the German reference file is broken. The reference text falls back to English while the
    // protocol name still comes from the German protocol database, and the actions name the broken
    // file.
    const ShownTexts fallback = shownAfterStart(program.folder(), "de");
    EXPECT_EQ(fallback.lung, "The lung governs qi.");
    EXPECT_EQ(fallback.firstProtocol, "Lungen-Schwäche");
    EXPECT_TRUE(fallback.actions.join("\n").contains("torkE_de.mdb")) << qPrintable(fallback.actions.join("\n"));
}

// A translation must be a sound source that keeps the English one's sections, paragraphs, list
// items and (for a protocol) its number, conditions and programs; anything else fails the build
// with a message naming the translated file and what differs.
TEST(RecordsTranslatedTexts, ATranslationThatDoesNotMatchItsEnglishFileFailsTheBuild)
{
    // Each case overwrites one file of the sound set and lists fragments the build's messages must
    // hold. "a list item less" reports the German shape against the English one, 1 list item
    // against 1 paragraph and 2 list items. "condition 2" is reported for ProEng 120 where the
    // English file asks 150.
    const struct {
        const char* name;
        const char* file;
        QByteArray content;
        QStringList mentions;
    } cases[] = {
        {"missing section", "reference/01-lung.de.txt", referenceSource({{"DtMH3", "Punkte:\n- LU5\n- LU1"}}, {"DtML4"}), {"DtML4"}},
        {"a list item less", "reference/01-lung.de.txt", referenceSource({{"DtMA1", "Die Lunge."}, {"DtMH3", "Punkte:\n- LU5"}}),
         {"[DtMH3]", "01-lung.txt", "1 list item where the English one holds 1 paragraph and 2 list items"}},
        {"two paragraphs for one", "reference/01-lung.de.txt", referenceSource({{"DtMA1", "Die Lunge.\n\nDas Qi."}, {"DtMH3", "Punkte:\n- LU5\n- LU1"}}),
         {"[DtMA1]", "2 paragraphs"}},
        {"an empty section where the English holds text", "reference/01-lung.de.txt",
         referenceSource({{"DtEA2", ""}, {"DtMH3", "Punkte:\n- LU5\n- LU1"}}), {"[DtEA2]", "is empty"}},
        {"a language the program does not speak", "reference/01-lung.fr.txt", referenceSource(), {"\"fr\""}},
        {"no English file", "reference/02-pericardium.de.txt", referenceSource(), {"02-pericardium.txt"}},
        {"another protocol number", "protocols/S002-heart.de.txt", protocolSource("S003", "Herz-Fülle", "Das Herz beruhigen."), {"ProNo"}},
        {"a condition less", "protocols/S002-heart.de.txt",
         protocolSource("S002", "Herz-Fülle", "Das Herz beruhigen.", "[Condition]\nProSubN = tief\nProCond = 000001000000000000000000\n"),
         {"another number of conditions than S002-heart.txt (1, not 2)"}},
        {"a condition that asks for another energy", "protocols/S002-heart.de.txt",
         protocolSource("S002", "Herz-Fülle", "Das Herz beruhigen.",
                        "[Condition]\nProSubN = tief\nProCond = 000001000000000000000000\n"
                        "[Condition]\nProSubN = hoch\nProFlg = 1\nProCond = 500000000000000000000000\nProEng = 120\n"),
         {"condition 2"}},
        {"a text section left out", "protocols/S002-heart.de.txt", protocolSource("S002", "Herz-Fülle", ""), {"[ProData]", "is empty"}},
    };
    // Each case starts from the full sound set, so only the overwritten file can cause the
    // refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder sources;
        writeTranslatedSources(sources);
        writeFile(sources.file(c.file), c.content);
        QString messages;
        // A mismatch makes the build exit with 1; messages are printed when it does not.
        EXPECT_EQ(buildDelivered(sources, kTranslatedDatabases, &messages), 1) << qPrintable(messages);
        // Only the file name is required, not its folder.
        EXPECT_TRUE(messages.contains(QFileInfo(c.file).fileName())) << qPrintable(messages);
        for (const QString& mention : c.mentions) EXPECT_TRUE(messages.contains(mention)) << qPrintable(messages);
        // Even when the fault is in a protocol translation, no German reference database is left
        // in out/.
        EXPECT_FALSE(QFileInfo::exists(sources.file("out/torkE_de.mdb")));
    }

    // A translated database without a data version of its own is refused, naming it.
    TempProgramFolder sources;
    // All sources are sound here; only torkKA_de.mdb lacks a line in the versions file, and the
    // build must refuse for that alone.
    writeTranslatedSources(sources);
    QString messages;
    EXPECT_EQ(buildDelivered(sources, {"KaSpa_60.mdb", "torkE.mdb", "torkKA.mdb", "torkE_de.mdb"}, &messages), 1);
    EXPECT_TRUE(messages.contains("torkKA_de.mdb has no data version")) << qPrintable(messages);
}
