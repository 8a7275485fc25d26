// tork-tool analyze [FILE] | analyze --stored MKEY, optionally with the recommended protocols

#include "commands.h"

#include "core/analysis/analysisjson.h"
#include "core/analysis/storedmeasurement.h"
#include "core/protocols/matching.h"
#include "core/storage/connection.h"
#include "core/storage/maindatabase.h"
#include "core/storage/schema.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>

namespace tork::cli {
namespace {

// Flags taken from --compact and --protocols: one-line JSON, and the added "recommendedProtocols"
// object.
struct OutputChoice {
    bool compact = false;
    bool protocols = false;
};

// The protocols recommended for the analysis: the user's from the main database and the
// delivered ones from the system protocol database of the folder. A database the folder does
// not hold gives an empty list and a notice.
std::optional<QJsonObject> recommendations(const AnalysisRecord& record, const AnalysisResult& result, const ProgramFolder& folder)
{
    // Ages are counted to today, not to the measurement date.
    const MatchInputs inputs = matchInputs(record, result, QDate::currentDate());
    QJsonObject lists;
    // The user list comes first, then the system list; each becomes one key of the returned
    // object.
    for (const auto& [list, file] : {std::pair{"user", kMainDatabaseFile}, std::pair{"system", kSystemProtocolDatabaseFile}}) {
        QJsonArray recommended;
        const QString path = folder.filePath(QString::fromLatin1(file));
        const bool main = file == kMainDatabaseFile;
        // The main database is looked for with hasMainDatabase, the system protocol database by
        // its file's existence. Either one missing only prints a notice and leaves that list
        // empty.
        if (main ? !hasMainDatabase(folder) : !QFileInfo::exists(path)) {
            err() << "tork-tool: "
                  << (main ? Tool::tr("%1 does not exist; no user protocols are recommended.")
                           : Tool::tr("%1 does not exist; no system protocols are recommended."))
                         .arg(path)
                  << Qt::endl;
        } else {
            Database database;
            // The main database is opened through openMainDatabaseOf, the system one directly by
            // path, both read-only.
            const QString error = main ? openMainDatabaseOf(folder, database, OpenMode::ReadOnly) : database.open(path, OpenMode::ReadOnly);
            if (!error.isEmpty()) {
                err() << "tork-tool: " << error << Qt::endl;
                // A database that exists but cannot be opened or read ends the whole
                // recommendation with nullopt, and the caller exits with 1 without printing any
                // JSON.
                return std::nullopt;
            }
            QSqlDatabase db = database.db();
            const Lookup<std::vector<ProtocolHeading>> found = recommendProtocols(db, inputs);
            if (found.failed()) {
                err() << "tork-tool: "
                      << (main ? Tool::tr("the user protocols cannot be read: %1") : Tool::tr("the system protocols cannot be read: %1"))
                             .arg(found.error())
                      << Qt::endl;
                return std::nullopt;
            }
            // Each recommended protocol is printed only by its number and name.
            for (const ProtocolHeading& p : *found) recommended.append(QJsonObject{{"number", p.number}, {"name", p.name}});
        }
        lists[QLatin1String(list)] = recommended;
    }
    return lists;
}

// The first field (or array entry) of the analysis that holds no value, or empty.
QString firstNonNumber(const QJsonValue& value, const QString& name = {})
{
    // A null or undefined leaf returns the path built so far. E.g. a null fourth entry of "values"
    // is reached as object key "values", then array index 3, and gives "values[3]"; a null "b"
    // inside "a" gives "a.b".
    if (value.isNull() || value.isUndefined()) return name;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        // Depth-first and in order, so only the first path found is reported.
        for (qsizetype i = 0; i < array.size(); ++i)
            if (QString found = firstNonNumber(array[i], QStringLiteral("%1[%2]").arg(name).arg(i)); !found.isEmpty()) return found;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (QString found = firstNonNumber(it.value(), name.isEmpty() ? it.key() : name + u'.' + it.key()); !found.isEmpty())
                return found;
    }
    // Numbers, strings and booleans give empty, as do arrays and objects with no null inside.
    return {};
}

int printAnalysis(const AnalysisRecord& record, const std::array<double, kMeridianCount>& factors, const ProgramFolder& folder,
                  OutputChoice choice)
{
    // The texts are built from the same result, and the JSON holds both.
    const AnalysisResult result = computeAnalysis(record, factors);
    QJsonObject analysis = analysisToJson(result, buildAnalysisTexts(result));
    // A figure the computation could not give is never printed as null with success.
    if (const QString field = firstNonNumber(analysis); !field.isEmpty()) {
        err() << "tork-tool: " << Tool::tr("the analysis gives no number for \"%1\"; check the values and factors.").arg(field)
              << Qt::endl;
        return 1;
    }
    // Recommendations are looked up only after the figures passed the null check, so a failing
    // analysis never opens a database.
    if (choice.protocols) {
        const std::optional<QJsonObject> recommended = recommendations(record, result, folder);
        if (!recommended) return 1;
        analysis[QStringLiteral("recommendedProtocols")] = *recommended;
    }
    const bool compact = choice.compact;
    const QJsonDocument document(analysis);
    // Compact JSON has no trailing newline, so one is added; indented output already ends with
    // one.
    out() << document.toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented);
    if (compact) out() << "\n";
    out().flush();
    return 0;
}

int analyseInput(const QString& file, const ProgramFolder& folder, OutputChoice choice)
{
    // An empty file name reads standard input; a read error has already been printed.
    const std::optional<QByteArray> text = readInputFile(file);
    if (!text) return 1;
    const MeasurementInputParse parsed = parseMeasurementJson(*text);
    if (!parsed.input) {
        err() << "tork-tool: " << parsed.error << Qt::endl;
        return 1;
    }
    // The measurement's own factors, when it has them, are used instead of the settings' set.
    std::optional<std::array<double, kMeridianCount>> factors = parsed.input->compensationFactors;
    // Only the settings' set passes through checkedCompensationFactors; when the settings are
    // unreadable or their factors unusable the command exits with 1.
    if (!factors) factors = settingsCompensationFactors(folder);
    if (!factors) return 1;
    return printAnalysis(parsed.input->record, *factors, folder, choice);
}

int analyseStored(const QString& keyText, const ProgramFolder& folder, OutputChoice choice)
{
    bool ok = false;
    // The whole text must be a number, so "12a" is rejected, with exit code 2 as a usage error.
    const qint64 key = keyText.toLongLong(&ok);
    if (!ok) {
        err() << "tork-tool: " << Tool::tr("\"%1\" is not a measurement key (MKEY).").arg(keyText) << Qt::endl;
        return 2;
    }
    Database main;
    if (const QString error = openMainDatabaseOf(folder, main, OpenMode::ReadOnly); !error.isEmpty()) {
        err() << "tork-tool: " << error << Qt::endl;
        return 1;
    }
    QSqlDatabase db = main.db();
    const StoredMeasurement stored = loadStoredMeasurement(db, key);
    // Every status either ends the command with 1 or, for Loaded, goes on to the analysis.
    switch (stored.status) {
    case StoredMeasurement::Status::Failed:
        err() << "tork-tool: " << Tool::tr("the measurement %1 cannot be read: %2").arg(key).arg(stored.error) << Qt::endl;
        return 1;
    case StoredMeasurement::Status::Missing:
        err() << "tork-tool: " << Tool::tr("there is no measurement with MKEY %1 in %2.").arg(key).arg(main.path()) << Qt::endl;
        return 1;
    case StoredMeasurement::Status::Unfinished: {
        // ME numbers count from 1 and values from 0, so the value of ME5 is values[4].
        const int me = stored.record.firstUnanalysablePoint();
        err() << "tork-tool: "
              << Tool::tr("measurement %1 is unfinished (ME%2 is %3); it cannot be analysed.")
                     .arg(key)
                     .arg(me)
                     .arg(stored.record.values[me - 1])
              << Qt::endl;
        return 1;
    }
    case StoredMeasurement::Status::Loaded: break;
    }
    // A missing patient only prints a warning; the measurement is still analysed.
    if (!stored.patientFound)
        err() << "tork-tool: "
              << Tool::tr("the patient \"%1\" of measurement %2 is not in the database; analysed as a male patient of unknown age.")
                     .arg(stored.record.patientNo, QString::number(key))
              << Qt::endl;
    // A stored measurement carries no factors of its own, so the settings' set is always used.
    const std::optional<std::array<double, kMeridianCount>> factors = settingsCompensationFactors(folder);
    if (!factors) return 1;
    return printAnalysis(stored.record, *factors, folder, choice);
}

int runAnalyze(const QStringList& words)
{
    CommandParser cmd(QStringLiteral("analyze [FILE] [--compact] [--protocols] | analyze --stored MKEY [--compact] [--protocols] "
                                     "[--program-folder DIR]"),
                      Tool::tr("Analyses one measurement and prints every derived index, the statements and the "
                                     "lists as JSON.\nThe measurement comes as JSON from FILE or standard input: "
                                     "{\"values\":[24 numbers by ME number], \"quality\":[24, optional], "
                                     "\"isMale\":true, \"birthDate\":day count or 0, \"measuredAt\":day count, "
                                     "\"compensationFactors\":[12 by meridian number, optional: the settings' set]}.\n"
                                     "With --stored it is the measurement MKEY of the main database, with its "
                                     "patient's gender and birth date.\nWith --protocols the output also lists the "
                                     "therapy protocols recommended for it (\"recommendedProtocols\": the user's of the "
                                     "main database and the delivered ones of the folder), ages counted to today."));
    const QCommandLineOption stored(QStringLiteral("stored"), Tool::tr("Analyse the stored measurement MKEY."),
                                    QStringLiteral("MKEY"));
    const QCommandLineOption compact(QStringLiteral("compact"), Tool::tr("Print the JSON on one line."));
    cmd.parser().addOption(stored);
    const QCommandLineOption protocols(QStringLiteral("protocols"), Tool::tr("Also list the recommended therapy protocols."));
    cmd.parser().addOption(compact);
    cmd.parser().addOption(protocols);
    int code = 0;
    if (!cmd.parse(words, &code)) return code;
    const QStringList pos = cmd.positional();
    const OutputChoice choice{cmd.parser().isSet(compact), cmd.parser().isSet(protocols)};
    // With --stored the key replaces the file, so a positional word is a usage error.
    if (cmd.parser().isSet(stored)) {
        if (!pos.isEmpty()) {
            cmd.printUsageError(Tool::tr("--stored takes no file"));
            return 2;
        }
        return analyseStored(cmd.parser().value(stored), cmd.programFolder(), choice);
    }
    if (pos.size() > 1) {
        cmd.printUsageError(Tool::tr("give at most one file"));
        return 2;
    }
    // With no positional word pos.value(0) is empty, which reads standard input.
    return analyseInput(pos.value(0), cmd.programFolder(), choice);
}

// A namespace-scope object, so "analyze" is registered before main runs.
const RegisterCommand registration{
    {QStringLiteral("analyze"), QT_TRANSLATE_NOOP("tork::cli::Tool", "analyse a measurement given as JSON or stored in the database"), runAnalyze}};

}  // namespace
}  // namespace tork::cli
