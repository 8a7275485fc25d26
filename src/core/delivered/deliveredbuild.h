#pragma once
// Builds the delivered databases from their readable sources at build time: the empty
// template KaSpa_60.mdb and the reference database torkE.mdb (KAMTDB, texts scrambled with key
// index 1); the system protocol database torkKA.mdb is built by the protocols from the same
// kind of source file (core/protocols/protocolsources.h).
// The source formats are described in data/reference and data/protocols/FORMAT.md.
//
// A source may have translations beside it ("01-lung.de.txt" beside "01-lung.txt"): whole
// sources of the same format whose texts are in another language the program speaks. From them
// the build makes a database per language beside the English one ("torkE_de.mdb"), holding each
// file's translation where there is one and the English file where there is none; the English
// databases stay exactly as they are.

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace tork {

// The text columns of KAMTDB in table order.
const QStringList& referenceTextColumns();

struct ReferenceSource {
    int key = 0;                      // MKEY, from the file name's two digits
    QString fileName;
    QMap<QString, QString> texts;     // column -> plain text, lines joined with "\r\n"
};

// Returns nullopt and an error naming the file (and the column or line) on bad input.
std::optional<ReferenceSource> parseReferenceSource(const QString& path, QString* error);

// ---- the source files ----

// One "[Name]" section of a source file: the line of its header and the lines under it.
struct SourceSection {
    QString name;
    int line = 0;
    QStringList lines;
};
// Splits a source file into its sections; lines starting with '#' before the first section are
// comments, and nothing else may stand there.
std::optional<std::vector<SourceSection>> readSourceSections(const QString& path, QString* error);
// A section's lines without the blank lines around them, joined with "\r\n" as stored.
QString sourceSectionText(QStringList lines);
// STEM1 .. STEM<COUNT>: the numbered columns of the delivered tables.
QStringList numberedNames(const QString& stem, int count);

// ---- translations ----

// The source files of a folder: the English ones, and the translations of each language.
struct SourceFiles {
    QStringList english;                                 // file names, in name order
    QMap<QString, QMap<QString, QString>> translations;  // language -> English file name -> its translation's
};
// Lists the sources NAME.txt of DIR and their translations NAME.LANG.txt, EXCLUDED left out. A
// translation into a language the program does not speak, or of an English file that is not
// there, fails naming the file.
std::optional<SourceFiles> listSourceFiles(const QString& dir, QString* error, const QStringList& excluded = {});
// Why the text TRANSLATED does not keep the structure of its English text ENGLISH (both empty or
// both not, the same paragraphs and list items), as a sentence part; empty when it keeps it.
QString textStructureProblem(const QString& english, const QString& translated);

// Reads the translation at PATH of the reference source ENGLISH: a sound source of the same
// key whose every section keeps the structure of the English one.
std::optional<ReferenceSource> parseReferenceTranslation(const QString& path, const ReferenceSource& english, QString* error);

// ---- the databases ----

// Writes PATH afresh through a temporary file, so a failed build leaves no half-made database:
// FILL makes the tables and rows, then the file is stamped with DATA_VERSION. Returns an error
// text or empty; every builder of a delivered database goes this way.
[[nodiscard]] QString buildDeliveredDatabase(const QString& path, int dataVersion, const std::function<QString(QSqlDatabase&)>& fill);
[[nodiscard]] QString buildTemplateDatabase(const QString& path, int dataVersion = 0);
// PICTURES holds meridian-NN.png for the keys that have a chart picture; it may be empty or missing.
[[nodiscard]] QString buildReferenceDatabase(const QString& path, const std::vector<ReferenceSource>& entries, const QString& pictures,
                                             int dataVersion = 0);

// ---- data versions ----

// One line of data/databases/data-versions.txt: a delivered database, the data version it is
// stamped with, and the fingerprint of the sources of that version.
struct DeliveredVersion {
    QString file;
    int version = 0;
    QString fingerprint;
};

std::optional<std::vector<DeliveredVersion>> readDeliveredVersions(const QString& path, QString* error);

// The fingerprints of what each delivered database is built from: the template's layout, the
// reference texts of REFERENCE_DIR, the protocol sources (and their pictures) of PROTOCOLS_DIR;
// in another LANGUAGE than English, the English sources together with their translations.
QString templateFingerprint();
QString referenceSourcesFingerprint(const QString& referenceDir, const QString& language = QStringLiteral("en"));
QString protocolSourcesFingerprint(const QString& protocolsDir, const QString& language = QStringLiteral("en"));
// The fingerprint of every database the build makes from these folders, by file name: the three
// English ones and one per language that has translations. Nothing when a folder's sources cannot be listed.
std::optional<QMap<QString, QString>> deliveredFingerprints(const QString& referenceDir, const QString& protocolsDir, QString* error);

}  // namespace tork
