/*
 * Builds the delivered databases from text sources. Section files are split at "[Name]" headers,
 * each reference file must hold the complete set of text columns, and each translation must keep
 * the structure of its English file. Each database is filled in a temporary file that is renamed
 * into place only once it is fully written. Fingerprints hash the sources and the template schema
 * per database and language, and a versions list of file, version and fingerprint lines is read
 * beside them.
 */
#include "core/delivered/deliveredbuild.h"

#include "core/app/language.h"
#include "core/app/scramble.h"
#include "core/storage/connection.h"
#include "core/storage/databasefile.h"
#include "core/storage/dialect.h"
#include "core/storage/schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

namespace tork {

std::optional<std::vector<SourceSection>> readSourceSections(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QString("%1: cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // A header is a whole line of letters and digits in brackets, e.g. "[DtEA1]"; a bracketed name
    // with blanks or other characters is taken as text of the current section.
    static const QRegularExpression header(QStringLiteral("^\\[([A-Za-z0-9]+)\\]$"));
    std::vector<SourceSection> sections;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Strips the '\r' of CRLF line ends so that the header pattern still matches.
        if (line.endsWith(u'\r')) line.chop(1);
        if (const auto match = header.match(line); match.hasMatch()) {
            // The stored line number is 1-based and points at the header, for error messages.
            sections.push_back({match.captured(1), i + 1, {}});
        } else if (!sections.empty()) {
            // Inside a section every line, blank or starting with '#', is kept as text.
            sections.back().lines << line;
        } else if (!line.trimmed().isEmpty() && !line.startsWith(u'#')) {
            *error = QString("%1:%2: text before the first section").arg(path).arg(i + 1);
            return std::nullopt;
        }
    }
    return sections;
}

QString sourceSectionText(QStringList lines)
{
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty()) lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    // Joined with CRLF after dropping leading and trailing blank lines; inner blank lines stay as
    // paragraph breaks.
    return lines.join(QStringLiteral("\r\n"));
}

QStringList numberedNames(const QString& stem, int count)
{
    QStringList list;
    // E.g. stem "DtPot" and count 3 give DtPot1, DtPot2 and DtPot3.
    for (int i = 1; i <= count; ++i) list << stem + QString::number(i);
    return list;
}

QString buildDeliveredDatabase(const QString& path, int dataVersion, const std::function<QString(QSqlDatabase&)>& fill)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Work happens in PATH.building, which is cleared first so that a leftover file of that name
    // is not opened.
    const QString temporary = path + QStringLiteral(".building");
    QFile::remove(temporary);
    QString error;
    {
        Database database;
        error = database.open(temporary, OpenMode::Create);
        if (error.isEmpty()) {
            QSqlDatabase db = database.db();
            error = fill(db);
            // The data version is set only after fill succeeded.
            if (error.isEmpty()) error = setDataVersion(db, dataVersion);
        }
    }
    if (error.isEmpty()) {
        // The old file is removed first, since QFile::rename does not overwrite an existing
        // target.
        QFile::remove(path);
        if (!QFile::rename(temporary, path)) error = QString("%1 cannot be written.").arg(path);
    }
    // On any error the temporary file is removed, so no .building file stays behind.
    if (!error.isEmpty()) QFile::remove(temporary);
    return error;
}

namespace {

// Line breaks inside a sentence are the editor's, not the text's: a line that does not end
// with '.', ':', '!' or '?' goes on with the next one, joined by one blank, unless that one is
// empty or a list item ("- "). So a printed first line is a whole sentence or headline, and
// the rest wraps at the width it is shown in.
QStringList joinBrokenSentences(const QStringList& lines)
{
    static const QString sentenceEnds = QStringLiteral(".:!?");
    QStringList joined;
    bool goesOn = false;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        // E.g. "The first" then "line." then "- one" give "The first line." and "- one"; the list
        // item stays a line of its own.
        if (goesOn && !trimmed.isEmpty() && !trimmed.startsWith(QStringLiteral("- "))) {
            QString& last = joined.last();
            while (last.endsWith(u' ') || last.endsWith(u'\t')) last.chop(1);
            last += u' ' + trimmed;
        } else {
            joined << line;
        }
        // Decided from the current line even when it was appended, so one sentence may run over
        // many lines.
        goesOn = !trimmed.isEmpty() && !sentenceEnds.contains(trimmed.back());
    }
    return joined;
}

}  // namespace

const QStringList& referenceTextColumns()
{
    // 21 columns in this order: DtEA1-5, DtPot1-3, DtMA1-3, DtMH1-5 and DtML1-5; built once.
    static const QStringList columns = numberedNames("DtEA", 5) + numberedNames("DtPot", 3) + numberedNames("DtMA", 3) + numberedNames("DtMH", 5) + numberedNames("DtML", 5);
    return columns;
}

std::optional<ReferenceSource> parseReferenceSource(const QString& path, QString* error)
{
    ReferenceSource entry;
    entry.fileName = QFileInfo(path).fileName();
    static const QRegularExpression name(QStringLiteral("^(\\d\\d)-.*\\.txt$"));
    const auto match = name.match(entry.fileName);
    // The key is the two digits before the first '-', e.g. "03-x.txt" gives 3; names without them
    // give 0 and are refused.
    entry.key = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (entry.key < 1 || entry.key > 17) {
        *error = QString("%1: the name must start with the key 01 to 17 and a '-'").arg(path);
        return std::nullopt;
    }
    const auto sections = readSourceSections(path, error);
    if (!sections) return std::nullopt;
    for (const SourceSection& s : *sections) {
        // Each section must name one of the 21 columns, and only once; that all of them are
        // present is checked after the loop.
        if (!referenceTextColumns().contains(s.name)) {
            *error = QString("%1:%2: [%3] is not a text column of KAMTDB").arg(path).arg(s.line).arg(s.name);
            return std::nullopt;
        }
        if (entry.texts.contains(s.name)) {
            *error = QString("%1:%2: [%3] appears twice").arg(path).arg(s.line).arg(s.name);
            return std::nullopt;
        }
        // Section lines are first joined into sentences, then trimmed of blank lines at either
        // end.
        entry.texts[s.name] = sourceSectionText(joinBrokenSentences(s.lines));
    }
    for (const QString& column : referenceTextColumns())
        if (!entry.texts.contains(column)) {
            *error = QString("%1: the section [%2] is missing").arg(path, column);
            return std::nullopt;
        }
    return entry;
}

namespace {

// "01-lung.de.txt": the English file's name and the language; nothing for an English file.
std::optional<std::pair<QString, QString>> translationName(const QString& fileName)
{
    // The language part is two letters, optionally followed by '_' and two to four more, e.g.
    // "zh_TW".
    static const QRegularExpression name(QStringLiteral("^(.+)\\.([A-Za-z]{2}(?:_[A-Za-z]{2,4})?)\\.txt$"));
    const auto match = name.match(fileName);
    if (!match.hasMatch()) return std::nullopt;
    return std::pair{match.captured(1) + QStringLiteral(".txt"), match.captured(2)};
}

QStringList spokenTranslations()
{
    QStringList codes;
    for (const ProgramLanguage& language : programLanguages())
        if (language.code != QLatin1String("en")) codes << language.code;
    return codes;
}

struct TextStructure {
    int paragraphs = 0;
    int listItems = 0;
    bool operator==(const TextStructure&) const = default;
};

TextStructure structureOf(const QString& text)
{
    TextStructure structure;
    bool inParagraph = false;
    // Paragraphs are runs of non-blank lines, e.g. "a\nb\n\n- c" holds 2 paragraphs and 1 list
    // item.
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            inParagraph = false;
            continue;
        }
        if (!inParagraph) ++structure.paragraphs;
        inParagraph = true;
        if (trimmed.startsWith(QStringLiteral("- "))) ++structure.listItems;
    }
    return structure;
}

QString describe(const TextStructure& s)
{
    // E.g. {1, 2} reads "1 paragraph and 2 list items".
    return QString("%1 paragraph%2 and %3 list item%4").arg(s.paragraphs).arg(s.paragraphs == 1 ? "" : "s").arg(s.listItems).arg(s.listItems == 1 ? "" : "s");
}

}  // namespace

std::optional<SourceFiles> listSourceFiles(const QString& dir, QString* error, const QStringList& excluded)
{
    const QDir folder(dir);
    SourceFiles files;
    QList<std::pair<QString, QString>> translated;  // file name, English file name
    // Files come in name order; excluded names are skipped before any other check.
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        if (excluded.contains(name)) continue;
        if (const auto translation = translationName(name)) translated << std::pair{name, translation->first};
        else files.english << name;
    }
    // Translations are checked after all files are listed, so an English file that sorts after its
    // translation is still found.
    for (const auto& [name, english] : translated) {
        const QString language = translationName(name)->second;
        if (!spokenTranslations().contains(language)) {
            *error = QString("%1: \"%2\" is not a language the program speaks besides English (%3)")
                         .arg(folder.filePath(name), language, spokenTranslations().join(QStringLiteral(", ")));
            return std::nullopt;
        }
        if (!files.english.contains(english)) {
            *error = QString("%1 translates %2, which is not there").arg(folder.filePath(name), english);
            return std::nullopt;
        }
        // Indexed by language, then by English file name, giving the translation's file name.
        files.translations[language][english] = name;
    }
    return files;
}

QString textStructureProblem(const QString& english, const QString& translated)
{
    // Emptiness must match first; only then are the paragraph and list-item counts compared.
    if (english.trimmed().isEmpty() != translated.trimmed().isEmpty())
        return english.trimmed().isEmpty() ? QStringLiteral("holds text where the English one is empty") : QStringLiteral("is empty where the English one holds text");
    const TextStructure ours = structureOf(translated);
    const TextStructure theirs = structureOf(english);
    if (ours == theirs) return {};
    return QString("holds %1 where the English one holds %2").arg(describe(ours), describe(theirs));
}

std::optional<ReferenceSource> parseReferenceTranslation(const QString& path, const ReferenceSource& english, QString* error)
{
    // The translation must itself pass every source check, including its own key and all 21
    // sections.
    auto entry = parseReferenceSource(path, error);
    if (!entry) return std::nullopt;
    for (const QString& column : referenceTextColumns())
        if (const QString problem = textStructureProblem(english.texts.value(column), entry->texts.value(column)); !problem.isEmpty()) {
            *error = QString("%1: [%2] does not keep the structure of %3: it %4").arg(path, column, english.fileName, problem);
            return std::nullopt;
        }
    return entry;
}

QString buildTemplateDatabase(const QString& path, int dataVersion)
{
    // The template gets the main database tables and no rows.
    return buildDeliveredDatabase(path, dataVersion, [](QSqlDatabase& db) { return createTables(db, mainDatabaseTables()); });
}

QString buildReferenceDatabase(const QString& path, const std::vector<ReferenceSource>& entries, const QString& pictures, int dataVersion)
{
    return buildDeliveredDatabase(path, dataVersion, [&](QSqlDatabase& db) -> QString {
        if (QString e = createTables(db, referenceDatabaseTables()); !e.isEmpty()) return e;
        QSet<int> keys;
        QStringList columns{"MKEY"};
        columns += referenceTextColumns();
        // The columns are MKEY, the 21 text columns and DtGpM, so each row binds 23 values.
        columns << "DtGpM";
        QStringList quoted;
        for (const QString& c : columns) quoted << quotedName(c);
        // All rows are written under one Savepoint, whose release() result ends the fill.
        Savepoint work(db);
        for (const ReferenceSource& entry : entries) {
            // A key repeated across files stops the fill, naming the later file.
            if (keys.contains(entry.key)) return QString("%1: the key %2 is given by another file too").arg(entry.fileName).arg(entry.key);
            keys.insert(entry.key);
            QVariantList values{entry.key};
            // Texts are stored scrambled with key index 1.
            for (const QString& column : referenceTextColumns()) values << scramble(entry.texts.value(column), 1);
            // E.g. key 3 looks for "meridian-03.png" in PICTURES.
            QFile picture(QDir(pictures).filePath(QStringLiteral("meridian-%1.png").arg(entry.key, 2, 10, QChar(u'0'))));
            // Only keys 1 to 12 take a picture; other keys, or a picture that cannot be read, get
            // a null byte array.
            values << (entry.key <= 12 && picture.open(QIODevice::ReadOnly) ? QVariant(picture.readAll()) : QVariant(QMetaType(QMetaType::QByteArray)));
            // One "?" placeholder for each value, bound in order.
            if (QString e = execute(db, QString("INSERT INTO KAMTDB (%1) VALUES (%2)").arg(quoted.join(", "), QStringList(values.size(), "?").join(", ")), values);
                !e.isEmpty())
                return QString("%1: %2").arg(entry.fileName, e);
        }
        return work.release();
    });
}

namespace {

QString fingerprintOf(const std::function<void(QCryptographicHash&)>& feed)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    feed(hash);
    // The first 16 hex digits of the SHA-256, that is 64 bits.
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// The names and contents of FILES of DIR, in name order; line ends do not count, so a
// checkout on another system gives the same fingerprint.
QString filesFingerprint(const QDir& dir, const QStringList& files)
{
    return fingerprintOf([&](QCryptographicHash& hash) {
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            // Files that cannot be read are skipped instead of failing the fingerprint.
            if (!file.open(QIODevice::ReadOnly)) continue;
            // Names and contents each end in a NUL, so a byte moving from one to the other changes
            // the hash.
            hash.addData(name.toUtf8() + '\0');
            hash.addData(file.readAll().replace("\r\n", "\n") + '\0');
        }
    });
}

}  // namespace

std::optional<std::vector<DeliveredVersion>> readDeliveredVersions(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QString("%1: cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    std::vector<DeliveredVersion> versions;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Blank lines and '#' lines are skipped; line numbers in errors are 1-based.
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        bool ok = false;
        // value(1) gives empty text when the line has only one word, so ok stays false.
        const int version = words.value(1).toInt(&ok);
        // E.g. "A.db 2 ab12" is accepted; two or four words, or version 0, stop the read.
        if (words.size() != 3 || !ok || version < 1) {
            *error = QString("%1:%2: expected \"FILE VERSION FINGERPRINT\" with a version of 1 or more").arg(path).arg(i + 1);
            return std::nullopt;
        }
        versions.push_back({words[0], version, words[2]});
    }
    return versions;
}

QString templateFingerprint()
{
    return fingerprintOf([](QCryptographicHash& hash) {
        // Hashes the CREATE statements of the main tables for the file engine, so any schema
        // change changes the fingerprint.
        for (const TableSpec& table : mainDatabaseTables())
            for (const QString& statement : createStatements(SqlDialect::of(SqlDialect::Engine::File), table)) hash.addData(statement.toUtf8() + '\0');
    });
}

namespace {

// Notes and build files in the source folders; they feed neither a database nor a fingerprint.
const QStringList kNoSources{QStringLiteral("FORMAT.md"), QStringLiteral("CMakeLists.txt")};

// The files of DIR a database in LANGUAGE is built from: every file but the notes and the
// translations into other languages.
QString languageFingerprint(const QString& directory, const QString& language, bool textsOnly)
{
    const QDir dir(directory);
    // Reference folders hash only .txt files; protocol folders hash every file.
    QStringList files = dir.entryList(textsOnly ? QStringList{QStringLiteral("*.txt")} : QStringList{}, QDir::Files, QDir::Name);
    files.removeIf([&](const QString& name) {
        const auto translation = translationName(name);
        // English files always stay; for "en" every file carrying another language code is
        // removed, and for "de" only the ".de.txt" translations stay beside them.
        return kNoSources.contains(name) || (translation && translation->second != language);
    });
    return filesFingerprint(dir, files);
}

}  // namespace

QString referenceSourcesFingerprint(const QString& referenceDir, const QString& language)
{
    return languageFingerprint(referenceDir, language, true);
}

QString protocolSourcesFingerprint(const QString& protocolsDir, const QString& language)
{
    return languageFingerprint(protocolsDir, language, false);
}

std::optional<QMap<QString, QString>> deliveredFingerprints(const QString& referenceDir, const QString& protocolsDir, QString* error)
{
    // The template's fingerprint depends only on the schema, not on any folder.
    QMap<QString, QString> fingerprints{{kTemplateDatabaseFile, templateFingerprint()}};
    struct Folder {
        const char* database;
        QString dir;
        bool textsOnly;
    };
    for (const Folder& folder : {Folder{kReferenceDatabaseFile, referenceDir, true}, Folder{kSystemProtocolDatabaseFile, protocolsDir, false}}) {
        // listSourceFiles checks names and languages first; its error ends the whole call.
        const auto sources = listSourceFiles(folder.dir, error, kNoSources);
        if (!sources) return std::nullopt;
        fingerprints[folder.database] = languageFingerprint(folder.dir, QStringLiteral("en"), folder.textsOnly);
        for (const QString& language : sources->translations.keys())
            fingerprints[translatedDatabaseFile(folder.database, language)] = languageFingerprint(folder.dir, language, folder.textsOnly);
    }
    return fingerprints;
}

}  // namespace tork
