/*
 * Turns the readable protocol sources into ProtocolSource values and writes them into the system
 * protocol database. parseProtocolSource splits a file into sections with readSourceSections. It
 * reads the [Protocol] section and each text section once, and any number of [Condition] sections,
 * checking every field's form and range. It stops at the first fault and leaves its message in
 * error. parseProtocolTranslation parses a translated file the same way and then requires every
 * non-text field to equal the English source's. buildSystemProtocolDatabase appends the parsed
 * protocols and their conditions inside one savepoint and refuses a protocol number that is used
 * twice.
 */
#include "core/protocols/protocolsources.h"

#include "core/protocols/conditioncode.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace tork {
namespace {

// "Key = value" lines of a [Protocol] or [Condition] section.
std::optional<QMap<QString, QString>> keyValues(const QString& path, const SourceSection& section, const QStringList& allowed, QString* error)
{
    // Fields come one per line as key = value, split at the first '=', so in "ProNote = a = b" the
    // value is "a = b". Only keys in allowed are accepted, each only once. The result maps each
    // given key to its trimmed value and leaves absent keys out.
    QMap<QString, QString> values;
    for (int i = 0; i < section.lines.size(); ++i) {
        const QString line = section.lines[i];
        // A '#' starts a comment only in the very first column; a line with an indented '#' is
        // read as a field and rejected.
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const int eq = line.indexOf(u'=');
        const QString key = line.left(eq).trimmed();
        const int lineNo = section.line + 1 + i;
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

bool toNumber(const QString& path, const QString& field, const QString& text, double low, double high, double* value, QString* error)
{
    // An empty field is not an error, and the caller's value stays as it was, which for a fresh
    // ConditionRecord is 0.
    if (text.isEmpty()) return true;
    bool ok = false;
    const double v = text.toDouble(&ok);
    // Both limits are inclusive, so for ProEng the values 0 and 200 pass and 200.5 fails.
    if (!ok || v < low || v > high) {
        *error = QString("%1: %2 must be a number from %3 to %4, not \"%5\"").arg(path, field).arg(low).arg(high).arg(text);
        return false;
    }
    *value = v;
    return true;
}

bool toFlag(const QString& path, const QString& field, const QString& text, bool* value, QString* error)
{
    // Only the exact texts 0 and 1 pass, and an empty field reads as false; "true" or "2" is
    // rejected.
    if (text.isEmpty() || text == "0" || text == "1") {
        *value = text == "1";
        return true;
    }
    *error = QString("%1: %2 must be 0 or 1, not \"%3\"").arg(path, field, text);
    return false;
}

const QStringList& protocolFields()
{
    // These are the keys allowed in [Protocol]; ProData and the advice texts are not fields here
    // but whole sections of their own.
    static const QStringList fields = QStringList{"ProNo", "ProName", "ProScal", "ProFN", "ProPict"} + numberedNames("ProScrp", 4) +
                                      numberedNames("ProPrg", 4) + numberedNames("ProParm", 4);
    return fields;
}

const QStringList& protocolTextSections()
{
    // Section names whose body is free text rather than key = value lines.
    static const QStringList sections = QStringList{"ProData"} + numberedNames("ProMed", 3) + numberedNames("ProHel", 5);
    return sections;
}

const QStringList& conditionFields()
{
    // ProNo is not among these, because a condition takes its protocol number from the [Protocol]
    // section.
    static const QStringList fields{"ProSubN", "ProNote", "ProFlg", "ProCond", "ProAnd", "ProEng", "ProAGL", "ProAGH"};
    return fields;
}

std::optional<ConditionRecord> parseCondition(const QString& path, const SourceSection& section, const QString& number, QString* error)
{
    const auto values = keyValues(path, section, conditionFields(), error);
    if (!values) return std::nullopt;
    ConditionRecord c;
    c.protocolNumber = number;
    c.name = values->value("ProSubN");
    c.note = values->value("ProNote");
    c.condition = values->value("ProCond");
    c.required = values->value("ProAnd");
    // Ages are read as doubles and then truncated toward zero, so ProAGL 12.9 is stored as 12.
    double low = 0, high = 0;
    const QString where = QString("%1 (condition at line %2)").arg(path).arg(section.line);
    // The checks run in this order and stop at the first failure, so only one problem is reported
    // per condition.
    if (!toFlag(where, "ProFlg", values->value("ProFlg"), &c.must, error) ||
        !toNumber(where, "ProEng", values->value("ProEng"), 0, 200, &c.energy, error) ||
        !toNumber(where, "ProAGL", values->value("ProAGL"), 0, 100, &low, error) ||
        !toNumber(where, "ProAGH", values->value("ProAGH"), 0, 100, &high, error))
        return std::nullopt;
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

std::optional<ProtocolSource> parseProtocolSource(const QString& path, QString* error)
{
    const auto sections = readSourceSections(path, error);
    if (!sections) return std::nullopt;
    ProtocolSource source;
    source.fileName = QFileInfo(path).fileName();
    ProtocolRecord& p = source.protocol;
    // Every section other than [Condition] may appear only once; seen holds the names met so far.
    QSet<QString> seen;
    bool haveProtocol = false;
    for (const SourceSection& s : *sections) {
        if (s.name == "Condition") {
            // A condition takes the protocol's number, so [Protocol] must come before it.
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
            const QString text = sourceSectionText(s.lines);
            // The last character is the section's digit, so ProMed2 gives index 1 and ProHel5
            // gives 4; for ProData the index is not used.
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
    // Stamps each condition with the protocol's number once the whole file has been read.
    for (ConditionRecord& c : source.conditions) c.protocolNumber = p.number;
    if (!source.pictureFile.isEmpty()) {
        // The picture is named relative to the source file's directory and read whole into the
        // record.
        QFile picture(QFileInfo(path).dir().filePath(source.pictureFile));
        if (!picture.open(QIODevice::ReadOnly)) {
            *error = QString("%1: the picture %2 cannot be read").arg(path, picture.fileName());
            return std::nullopt;
        }
        p.picture = picture.readAll();
    }
    return source;
}

std::optional<ProtocolSource> parseProtocolTranslation(const QString& path, const ProtocolSource& english, QString* error)
{
    // A translation must first be a sound source by itself; only then is it compared with the
    // English one.
    auto source = parseProtocolSource(path, error);
    if (!source) return std::nullopt;
    const ProtocolRecord& ours = source->protocol;
    const ProtocolRecord& theirs = english.protocol;
    // Only the texts are translated: what decides when and how a protocol is used stays the English file's.
    const std::pair<const char*, bool> kept[] = {
        {"ProNo", ours.number == theirs.number},
        {"ProScal", ours.pictureActualSize == theirs.pictureActualSize},
        {"ProFN", ours.functions == theirs.functions},
        {"ProPrg1 .. ProPrg4", ours.programs == theirs.programs},
        {"ProParm1 .. ProParm4", ours.parameters == theirs.parameters},
        {"ProPict", source->pictureFile == english.pictureFile},
    };
    // The first differing field ends the check and is the one named in the message.
    for (const auto& [field, same] : kept)
        if (!same) {
            *error = QString("%1: %2 differs from %3; a translation changes only the texts").arg(path, QLatin1String(field), english.fileName);
            return std::nullopt;
        }
    // Conditions are paired by position, so the translation must list them in the English file's
    // order.
    if (source->conditions.size() != english.conditions.size()) {
        *error = QString("%1 holds another number of conditions than %2 (%3, not %4)")
                     .arg(path, english.fileName).arg(source->conditions.size()).arg(english.conditions.size());
        return std::nullopt;
    }
    // Each entry holds where the text sits, the English text and the translated text;
    // textStructureProblem checks every one below.
    std::vector<std::tuple<QString, QString, QString>> texts{{"ProName", theirs.name, ours.name}, {"[ProData]", theirs.description, ours.description}};
    for (int i = 0; i < 4; ++i) texts.emplace_back(QStringLiteral("ProScrp%1").arg(i + 1), theirs.scripts[i], ours.scripts[i]);
    for (int i = 0; i < 3; ++i) texts.emplace_back(QStringLiteral("[ProMed%1]").arg(i + 1), theirs.medicineTexts[i], ours.medicineTexts[i]);
    for (int i = 0; i < 5; ++i) texts.emplace_back(QStringLiteral("[ProHel%1]").arg(i + 1), theirs.helpTexts[i], ours.helpTexts[i]);
    for (size_t i = 0; i < english.conditions.size(); ++i) {
        const ConditionRecord& c = source->conditions[i];
        const ConditionRecord& e = english.conditions[i];
        // Only a condition's name and note may differ; its items, ages, energy and MUST flag must
        // be equal.
        if (c.must != e.must || c.condition != e.condition || c.required != e.required || c.energy != e.energy || c.ageLow != e.ageLow ||
            c.ageHigh != e.ageHigh) {
            *error = QString("%1: condition %2 differs from the one of %3 in its items, energy, ages or MUST; a translation changes only the texts")
                         .arg(path).arg(i + 1).arg(english.fileName);
            return std::nullopt;
        }
        texts.emplace_back(QStringLiteral("ProSubN of condition %1").arg(i + 1), e.name, c.name);
        texts.emplace_back(QStringLiteral("ProNote of condition %1").arg(i + 1), e.note, c.note);
    }
    for (const auto& [where, englishText, translated] : texts)
        if (const QString problem = textStructureProblem(englishText, translated); !problem.isEmpty()) {
            *error = QString("%1: %2 does not keep the structure of %3: it %4").arg(path, where, english.fileName, problem);
            return std::nullopt;
        }
    return source;
}

QString buildSystemProtocolDatabase(const QString& path, const std::vector<ProtocolSource>& protocols, int dataVersion)
{
    return buildDeliveredDatabase(path, dataVersion, [&](QSqlDatabase& db) -> QString {
        // The tables are created before the savepoint, and all rows then go in inside it; any
        // error text returned ends the build.
        if (QString e = createTables(db, systemProtocolDatabaseTables()); !e.isEmpty()) return e;
        Savepoint work(db);
        QSet<QString> numbers;
        for (const ProtocolSource& source : protocols) {
            // Copies are taken because appendProtocol and appendCondition write the new key into
            // the record they are given.
            ProtocolRecord protocol = source.protocol;
            // Numbers are compared lower-cased, so 12a and 12A count as the same number.
            if (numbers.contains(protocol.number.toLower()))
                return QString("%1: the protocol number %2 is taken by another file").arg(source.fileName, protocol.number);
            numbers.insert(protocol.number.toLower());
            if (QString e = appendProtocol(db, protocol); !e.isEmpty()) return QString("%1: %2").arg(source.fileName, e);
            for (ConditionRecord condition : source.conditions)
                if (QString e = appendCondition(db, condition); !e.isEmpty()) return QString("%1: %2").arg(source.fileName, e);
        }
        // The result of releasing the savepoint becomes the callback's result, so empty means
        // success as with the other steps.
        return work.release();
    });
}

}  // namespace tork
