#pragma once
// Builds the delivered databases from their readable sources at build time: the empty
// template KaSpa_60.mdb and the reference database torkE.mdb (KAMTDB, texts scrambled with key
// index 1); the system protocol database torkKA.mdb is built by the protocols from the same
// kind of source file (core/protocols/protocolsources.h).
// The source formats are described in data/reference and data/protocols/FORMAT.md.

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
// reference texts of REFERENCE_DIR, the protocol sources (and their pictures) of PROTOCOLS_DIR.
QString templateFingerprint();
QString referenceSourcesFingerprint(const QString& referenceDir);
QString protocolSourcesFingerprint(const QString& protocolsDir);

}  // namespace tork
