/*
 * Turns delivered text sources into the reference, system protocol and template databases and
 * fingerprints those sources. Source files are split into "[Name]" sections; protocol files carry
 * key-value and free-text sections plus any number of [Condition] sections, reference files carry
 * one text per KAMTDB column. Each database is built into a ".building" file beside the target and
 * renamed over it only when filling and setting the data version succeed, so a failed build leaves
 * the previous file in place. The fingerprints hash schema statements or source files so a list
 * read by readDeliveredVersions can be compared with them.
 */
#include "core/records/deliveredbuild.h"

#include "core/app/scramble.h"
#include "core/protocols/conditioncode.h"
#include "core/records/connection.h"
#include "core/records/databasefile.h"
#include "core/records/dialect.h"
#include "core/records/schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

namespace tork {
namespace {

// line is the 1-based line of the "[Name]" header; lines holds everything up to the next header,
// blank and '#' lines included.
struct Section {
    QString name;
    int line = 0;
    QStringList lines;
};

// Splits a source file into its "[Name]" sections; lines starting with '#' before the first
// section are comments, and nothing else may stand there.
std::optional<std::vector<Section>> readSections(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QString("%1: cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    static const QRegularExpression header(QStringLiteral("^\\[([A-Za-z0-9]+)\\]$"));
    std::vector<Section> sections;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Files saved with CRLF endings would otherwise keep a trailing '\r' and the header
        // pattern would not match.
        if (line.endsWith(u'\r')) line.chop(1);
        if (const auto match = header.match(line); match.hasMatch()) {
            sections.push_back({match.captured(1), i + 1, {}});
        } else if (!sections.empty()) {
            sections.back().lines << line;
        } else if (!line.trimmed().isEmpty() && !line.startsWith(u'#')) {
            *error = QString("%1:%2: text before the first section").arg(path).arg(i + 1);
            return std::nullopt;
        }
    }
    return sections;
}

// Only the blank lines at either end are dropped: {"", "a", "", "b", ""} gives "a\r\n\r\nb".
QString sectionText(QStringList lines)
{
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty()) lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    return lines.join(QStringLiteral("\r\n"));
}

// Line breaks inside a sentence are the editor's, not the text's: a line that does not end
// with '.', ':', '!' or '?' goes on with the next one, joined by one blank, unless that one is
// empty or a list item ("- "). So a printed first line is a whole sentence or headline, and
// the rest wraps at the width it is shown in.
QStringList joinBrokenSentences(const QStringList& lines)
{
    // Example: "Take the dose" followed by "twice a day." becomes "Take the dose twice a day.",
    // while "Dose:" followed by "twice a day." stays two lines.
    static const QString sentenceEnds = QStringLiteral(".:!?");
    QStringList joined;
    bool goesOn = false;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (goesOn && !trimmed.isEmpty() && !trimmed.startsWith(QStringLiteral("- "))) {
            QString& last = joined.last();
            while (last.endsWith(u' ') || last.endsWith(u'\t')) last.chop(1);
            last += u' ' + trimmed;
        } else {
            joined << line;
        }
        // An empty line sets goesOn to false, so the line after a blank one always starts anew.
        goesOn = !trimmed.isEmpty() && !sentenceEnds.contains(trimmed.back());
    }
    return joined;
}

// From 1 to COUNT: ("ProMed", 3) gives ProMed1, ProMed2, ProMed3.
QStringList numbered(const QString& stem, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i) list << stem + QString::number(i);
    return list;
}

QString build(const QString& path, int dataVersion, const std::function<QString(QSqlDatabase&)>& fill)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString temporary = path + QStringLiteral(".building");
    // A leftover from an earlier failed build is removed so the new database starts empty.
    QFile::remove(temporary);
    QString error;
    {
        // The block closes the connection before the file is renamed.
        Database database;
        error = database.open(temporary, OpenMode::Create);
        if (error.isEmpty()) {
            QSqlDatabase db = database.db();
            error = fill(db);
            if (error.isEmpty()) error = setDataVersion(db, dataVersion);
        }
    }
    if (error.isEmpty()) {
        // QFile::rename does not overwrite an existing file, so the old one is removed first.
        QFile::remove(path);
        if (!QFile::rename(temporary, path)) error = QString("%1 cannot be written.").arg(path);
    }
    if (!error.isEmpty()) QFile::remove(temporary);
    return error;
}

// "Key = value" lines of a [Protocol] or [Condition] section.
std::optional<QMap<QString, QString>> keyValues(const QString& path, const Section& section, const QStringList& allowed, QString* error)
{
    QMap<QString, QString> values;
    for (int i = 0; i < section.lines.size(); ++i) {
        const QString line = section.lines[i];
        // Only a '#' in the first column marks a comment; an indented '#' line is treated as a
        // field.
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const int eq = line.indexOf(u'=');
        const QString key = line.left(eq).trimmed();
        const int lineNo = section.line + 1 + i;
        // Without '=' indexOf gives -1 and left(-1) returns the whole line, which is then reported
        // as not a field.
        if (eq < 0 || !allowed.contains(key)) {
            *error = QString("%1:%2: \"%3\" is not a field of [%4]").arg(path).arg(lineNo).arg(line.trimmed(), section.name);
            return std::nullopt;
        }
        if (values.contains(key)) {
            *error = QString("%1:%2: %3 is given twice").arg(path).arg(lineNo).arg(key);
            return std::nullopt;
        }
        values[key] = line.mid(eq + 1).trimmed();
    }
    return values;
}

// An empty text leaves VALUE as it was and counts as valid; the range includes both ends.
bool toNumber(const QString& path, const QString& field, const QString& text, double low, double high, double* value, QString* error)
{
    if (text.isEmpty()) return true;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || v < low || v > high) {
        *error = QString("%1: %2 must be a number from %3 to %4, not \"%5\"").arg(path, field).arg(low).arg(high).arg(text);
        return false;
    }
    *value = v;
    return true;
}

bool toFlag(const QString& path, const QString& field, const QString& text, bool* value, QString* error)
{
    // An empty text counts as 0.
    if (text.isEmpty() || text == "0" || text == "1") {
        *value = text == "1";
        return true;
    }
    *error = QString("%1: %2 must be 0 or 1, not \"%3\"").arg(path, field, text);
    return false;
}

const QStringList& protocolFields()
{
    // Seventeen keys: five single fields and ProScrp, ProPrg and ProParm 1 to 4.
    static const QStringList fields = QStringList{"ProNo", "ProName", "ProScal", "ProFN", "ProPict"} + numbered("ProScrp", 4) +
                                      numbered("ProPrg", 4) + numbered("ProParm", 4);
    return fields;
}

const QStringList& protocolTextSections()
{
    // These sections are copied as written; unlike reference texts, their line breaks are not
    // joined.
    static const QStringList sections = QStringList{"ProData"} + numbered("ProMed", 3) + numbered("ProHel", 5);
    return sections;
}

const QStringList& conditionFields()
{
    static const QStringList fields{"ProSubN", "ProNote", "ProFlg", "ProCond", "ProAnd", "ProEng", "ProAGL", "ProAGH"};
    return fields;
}

std::optional<ConditionRecord> parseCondition(const QString& path, const Section& section, const QString& number, QString* error)
{
    const auto values = keyValues(path, section, conditionFields(), error);
    if (!values) return std::nullopt;
    ConditionRecord c;
    c.protocolNumber = number;
    c.name = values->value("ProSubN");
    c.note = values->value("ProNote");
    c.condition = values->value("ProCond");
    c.required = values->value("ProAnd");
    double low = 0, high = 0;
    // Messages name the [Condition] header's line, since a file may hold several conditions.
    const QString where = QString("%1 (condition at line %2)").arg(path).arg(section.line);
    if (!toFlag(where, "ProFlg", values->value("ProFlg"), &c.must, error) ||
        !toNumber(where, "ProEng", values->value("ProEng"), 0, 200, &c.energy, error) ||
        !toNumber(where, "ProAGL", values->value("ProAGL"), 0, 100, &low, error) ||
        !toNumber(where, "ProAGH", values->value("ProAGH"), 0, 100, &high, error))
        return std::nullopt;
    // Ages are truncated: 12.7 becomes 12.
    c.ageLow = int(low);
    c.ageHigh = int(high);
    // A delivered condition must be one the condition editor could have written and one that
    // can be satisfied; anything else would never, or wrongly, be recommended.
    if (const QString problem = conditionCodeProblem(c.condition, c.required, c.ageLow, c.ageHigh); !problem.isEmpty()) {
        *error = QString("%1: %2").arg(where, problem);
        return std::nullopt;
    }
    return c;
}

}  // namespace

// Twenty-one columns; each reference file must give every one of them exactly once.
const QStringList& referenceTextColumns()
{
    static const QStringList columns = numbered("DtEA", 5) + numbered("DtPot", 3) + numbered("DtMA", 3) + numbered("DtMH", 5) + numbered("DtML", 5);
    return columns;
}

std::optional<ReferenceSource> parseReferenceSource(const QString& path, QString* error)
{
    ReferenceSource entry;
    entry.fileName = QFileInfo(path).fileName();
    static const QRegularExpression name(QStringLiteral("^(\\d\\d)-.*\\.txt$"));
    const auto match = name.match(entry.fileName);
    // "07-lung.txt" gives the key 7; a name without two leading digits and a '-' gives 0 and is
    // rejected.
    entry.key = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (entry.key < 1 || entry.key > 17) {
        *error = QString("%1: the name must start with the key 01 to 17 and a '-'").arg(path);
        return std::nullopt;
    }
    const auto sections = readSections(path, error);
    if (!sections) return std::nullopt;
    for (const Section& s : *sections) {
        if (!referenceTextColumns().contains(s.name)) {
            *error = QString("%1:%2: [%3] is not a text column of KAMTDB").arg(path).arg(s.line).arg(s.name);
            return std::nullopt;
        }
        if (entry.texts.contains(s.name)) {
            *error = QString("%1:%2: [%3] appears twice").arg(path).arg(s.line).arg(s.name);
            return std::nullopt;
        }
        entry.texts[s.name] = sectionText(joinBrokenSentences(s.lines));
    }
    for (const QString& column : referenceTextColumns())
        if (!entry.texts.contains(column)) {
            *error = QString("%1: the section [%2] is missing").arg(path, column);
            return std::nullopt;
        }
    return entry;
}

std::optional<ProtocolSource> parseProtocolSource(const QString& path, QString* error)
{
    const auto sections = readSections(path, error);
    if (!sections) return std::nullopt;
    ProtocolSource source;
    source.fileName = QFileInfo(path).fileName();
    ProtocolRecord& p = source.protocol;
    QSet<QString> seen;
    bool haveProtocol = false;
    for (const Section& s : *sections) {
        // [Condition] may appear any number of times, but only after [Protocol], so p.number is
        // already set; every other section may appear once.
        if (s.name == "Condition") {
            if (!haveProtocol) {
                *error = QString("%1:%2: [Condition] before [Protocol]").arg(path).arg(s.line);
                return std::nullopt;
            }
            auto condition = parseCondition(path, s, p.number, error);
            if (!condition) return std::nullopt;
            source.conditions.push_back(*condition);
            continue;
        }
        if (seen.contains(s.name)) {
            *error = QString("%1:%2: [%3] appears twice").arg(path).arg(s.line).arg(s.name);
            return std::nullopt;
        }
        seen.insert(s.name);
        if (s.name == "Protocol") {
            const auto values = keyValues(path, s, protocolFields(), error);
            if (!values) return std::nullopt;
            haveProtocol = true;
            p.number = values->value("ProNo");
            p.name = values->value("ProName");
            p.functions = values->value("ProFN");
            source.pictureFile = values->value("ProPict");
            for (int i = 0; i < 4; ++i) {
                p.scripts[i] = values->value(QStringLiteral("ProScrp%1").arg(i + 1));
                p.programs[i] = values->value(QStringLiteral("ProPrg%1").arg(i + 1));
                p.parameters[i] = values->value(QStringLiteral("ProParm%1").arg(i + 1));
            }
            if (!toFlag(path, "ProScal", values->value("ProScal"), &p.pictureActualSize, error)) return std::nullopt;
            if (p.number.isEmpty()) {
                *error = QString("%1: ProNo is missing").arg(path);
                return std::nullopt;
            }
        } else if (protocolTextSections().contains(s.name)) {
            const QString text = sectionText(s.lines);
            // The last character gives the slot: ProMed2 fills medicineTexts[1]; ProHel5 fills
            // helpTexts[4].
            const int index = s.name.right(1).toInt() - 1;
            if (s.name == "ProData") p.description = text;
            else if (s.name.startsWith("ProMed")) p.medicineTexts[index] = text;
            else p.helpTexts[index] = text;
        } else {
            *error = QString("%1:%2: [%3] is not a section of a protocol").arg(path).arg(s.line).arg(s.name);
            return std::nullopt;
        }
    }
    if (!haveProtocol) {
        *error = QString("%1: the section [Protocol] is missing").arg(path);
        return std::nullopt;
    }
    for (ConditionRecord& c : source.conditions) c.protocolNumber = p.number;
    if (!source.pictureFile.isEmpty()) {
        // The picture is looked up relative to the protocol file's directory.
        QFile picture(QFileInfo(path).dir().filePath(source.pictureFile));
        if (!picture.open(QIODevice::ReadOnly)) {
            *error = QString("%1: the picture %2 cannot be read").arg(path, picture.fileName());
            return std::nullopt;
        }
        p.picture = picture.readAll();
    }
    return source;
}

QString buildTemplateDatabase(const QString& path, int dataVersion)
{
    return build(path, dataVersion, [](QSqlDatabase& db) { return createTables(db, mainDatabaseTables()); });
}

QString buildReferenceDatabase(const QString& path, const std::vector<ReferenceSource>& entries, const QString& pictures, int dataVersion)
{
    return build(path, dataVersion, [&](QSqlDatabase& db) -> QString {
        if (QString e = createTables(db, referenceDatabaseTables()); !e.isEmpty()) return e;
        QSet<int> keys;
        // MKEY, the twenty-one text columns and DtGpM: twenty-three columns, matched by the
        // twenty-three placeholders built from values.
        QStringList columns{"MKEY"};
        columns += referenceTextColumns();
        columns << "DtGpM";
        QStringList quoted;
        for (const QString& c : columns) quoted << quotedName(c);
        // An early return destroys work and rolls every inserted row back; only work.release()
        // keeps them.
        Savepoint work(db);
        for (const ReferenceSource& entry : entries) {
            if (keys.contains(entry.key)) return QString("%1: the key %2 is given by another file too").arg(entry.fileName).arg(entry.key);
            keys.insert(entry.key);
            QVariantList values{entry.key};
            for (const QString& column : referenceTextColumns()) values << scramble(entry.texts.value(column), 1);
            QFile picture(QDir(pictures).filePath(QStringLiteral("meridian-%1.png").arg(entry.key, 2, 10, QChar(u'0'))));
            // Only keys 1 to 12 get a picture, "meridian-07.png" for key 7; other keys and
            // unreadable pictures store a NULL typed as a byte array.
            values << (entry.key <= 12 && picture.open(QIODevice::ReadOnly) ? QVariant(picture.readAll()) : QVariant(QMetaType(QMetaType::QByteArray)));
            if (QString e = execute(db, QString("INSERT INTO KAMTDB (%1) VALUES (%2)").arg(quoted.join(", "), QStringList(values.size(), "?").join(", ")), values);
                !e.isEmpty())
                return QString("%1: %2").arg(entry.fileName, e);
        }
        return work.release();
    });
}

QString buildSystemProtocolDatabase(const QString& path, const std::vector<ProtocolSource>& protocols, int dataVersion)
{
    return build(path, dataVersion, [&](QSqlDatabase& db) -> QString {
        if (QString e = createTables(db, systemProtocolDatabaseTables()); !e.isEmpty()) return e;
        Savepoint work(db);
        QSet<QString> numbers;
        for (const ProtocolSource& source : protocols) {
            ProtocolRecord protocol = source.protocol;
            // Numbers are compared in lower case, so "p1" and "P1" in two files collide.
            if (numbers.contains(protocol.number.toLower()))
                return QString("%1: the protocol number %2 is taken by another file").arg(source.fileName, protocol.number);
            numbers.insert(protocol.number.toLower());
            if (QString e = appendProtocol(db, protocol); !e.isEmpty()) return QString("%1: %2").arg(source.fileName, e);
            for (ConditionRecord condition : source.conditions)
                if (QString e = appendCondition(db, condition); !e.isEmpty()) return QString("%1: %2").arg(source.fileName, e);
        }
        return work.release();
    });
}

namespace {

QString fingerprintOf(const std::function<void(QCryptographicHash&)>& feed)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    feed(hash);
    // Only the first 16 hex digits, 64 bits of the SHA-256, are kept.
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// The names and contents of FILES of DIR, in name order; line ends do not count, so a
// checkout on another system gives the same fingerprint.
QString filesFingerprint(const QDir& dir, const QStringList& files)
{
    return fingerprintOf([&](QCryptographicHash& hash) {
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            // Unreadable files are skipped and add nothing to the hash.
            if (!file.open(QIODevice::ReadOnly)) continue;
            // The '\0' after each name and content keeps boundaries fixed, so "ab" + "c" and "a" +
            // "bc" hash differently.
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
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        bool ok = false;
        const int version = words.value(1).toInt(&ok);
        // Example of a valid line: three words separated by blanks, the second a whole number of
        // at least 1.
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
        // The CREATE statements of the file dialect are hashed, so any change to the main layout
        // changes this fingerprint.
        for (const TableSpec& table : mainDatabaseTables())
            for (const QString& statement : createStatements(SqlDialect::of(SqlDialect::Engine::File), table)) hash.addData(statement.toUtf8() + '\0');
    });
}

QString referenceSourcesFingerprint(const QString& referenceDir)
{
    const QDir dir(referenceDir);
    return filesFingerprint(dir, dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name));
}

QString protocolSourcesFingerprint(const QString& protocolsDir)
{
    const QDir dir(protocolsDir);
    // Every file except the two listed counts, picture files included.
    QStringList files = dir.entryList(QDir::Files, QDir::Name);
    files.removeAll(QStringLiteral("FORMAT.md"));
    files.removeAll(QStringLiteral("CMakeLists.txt"));
    return filesFingerprint(dir, files);
}

}  // namespace tork
