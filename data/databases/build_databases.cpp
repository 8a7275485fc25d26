// Build-time program: makes KaSpa_60.mdb, torkE.mdb and torkKA.mdb from the readable
// sources in data/reference and data/protocols, each stamped with its data version, and
// torkE_LANG.mdb / torkKA_LANG.mdb for each language the sources have translations into.
//
//   tork-build-databases --reference DIR --protocols DIR [--pictures DIR] --versions FILE --output DIR

#include "core/delivered/deliveredbuild.h"
#include "core/protocols/protocolsources.h"
#include "core/storage/schema.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <cstdio>

using namespace tork;

namespace {

// Prints MESSAGE to stderr after the program's name and returns 1, so main can hand it straight
// back as the exit status with `return fail(...)`.
int fail(const QString& message)
{
    std::fprintf(stderr, "tork-build-databases: %s\n", qPrintable(message));
    return 1;
}

// The sources of DIR in every language, English ("en") first: a file's translation where it has
// one, else the English file itself. Nothing, and ERROR, when a file is not sound.
template <typename Source, typename Parse, typename ParseTranslation>
std::optional<QMap<QString, std::vector<Source>>> readSources(const QString& dir, Parse parse, ParseTranslation parseTranslation,
                                                             QString* error)
{
    // CMakeLists.txt is left out of the listing. files->english holds the English file names, and
    // files->translations maps each language to a lookup from an English name to its translated
    // file name.
    const auto files = listSourceFiles(dir, error, {QStringLiteral("CMakeLists.txt")});
    if (!files) return std::nullopt;
    QMap<QString, std::vector<Source>> sources;
    const QDir folder(dir);
    for (const QString& name : files->english) {
        const std::optional<Source> english = parse(folder.filePath(name), error);
        if (!english) return std::nullopt;
        sources[QStringLiteral("en")].push_back(*english);
        // Every language gets one entry per English file, in the English order, so all vectors
        // have the same length. For example, English files a and b with a German translation only
        // of b give de = [a as English, b as German].
        for (auto language = files->translations.begin(); language != files->translations.end(); ++language) {
            if (!language->contains(name)) {
                sources[language.key()].push_back(*english);
                continue;
            }
            // The translation is parsed against its English source. The first file that fails to
            // parse ends the whole read, and ERROR holds that parser's message.
            const std::optional<Source> translated = parseTranslation(folder.filePath(language->value(name)), *english, error);
            if (!translated) return std::nullopt;
            sources[language.key()].push_back(*translated);
        }
    }
    return sources;
}

// NAME in LANGUAGE: the English file, or its translated one beside it.
QString fileIn(const char* name, const QString& language)
{
    // For "en" this is just NAME. For any other language, translatedDatabaseFile gives the name of
    // the file written beside it.
    return language == QLatin1String("en") ? QString::fromLatin1(name) : translatedDatabaseFile(name, language);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the delivered databases from their sources."));
    parser.addHelpOption();
    const QCommandLineOption reference(QStringLiteral("reference"), QStringLiteral("Folder of the reference texts NN-name.txt."), QStringLiteral("DIR"));
    const QCommandLineOption protocols(QStringLiteral("protocols"), QStringLiteral("Folder of the delivered protocols *.txt."), QStringLiteral("DIR"));
    const QCommandLineOption pictures(QStringLiteral("pictures"), QStringLiteral("Folder of the meridian charts meridian-NN.png."), QStringLiteral("DIR"));
    const QCommandLineOption output(QStringLiteral("output"), QStringLiteral("Folder the databases are written to."), QStringLiteral("DIR"));
    const QCommandLineOption versions(QStringLiteral("versions"), QStringLiteral("The data versions of the delivered databases."),
                                      QStringLiteral("FILE"));
    parser.addOptions({reference, protocols, pictures, output, versions});
    parser.process(app);
    // --pictures is optional; when it is absent, an empty folder name reaches
    // buildReferenceDatabase.
    if (!parser.isSet(reference) || !parser.isSet(protocols) || !parser.isSet(output) || !parser.isSet(versions))
        return fail(QStringLiteral("--reference, --protocols, --versions and --output are required"));

    QString versionError;
    // Versions come from the recorded file, and fingerprints are computed from the current
    // sources. The two are compared below, file by file.
    const auto recorded = readDeliveredVersions(parser.value(versions), &versionError);
    if (!recorded) return fail(versionError);
    QString error;
    const auto fingerprints = deliveredFingerprints(parser.value(reference), parser.value(protocols), &error);
    if (!fingerprints) return fail(error);
    QMap<QString, int> dataVersion;
    // A recorded file with no fingerprint keeps its version unchecked. A fingerprint that differs
    // only warns, and the recorded version is still used.
    for (const DeliveredVersion& v : *recorded) {
        dataVersion[v.file] = v.version;
        // The delivered data test fails on this too; the build goes on with the recorded version.
        if (fingerprints->contains(v.file) && fingerprints->value(v.file) != v.fingerprint)
            std::fprintf(stderr, "tork-build-databases: the sources of %s changed since data version %d: raise its version in %s "
                                 "and write the fingerprint %s\n",
                         qPrintable(v.file), v.version, qPrintable(parser.value(versions)), qPrintable(fingerprints->value(v.file)));
    }
    // Every fingerprinted file must have a recorded version, or the build stops. The message gives
    // the line to add, starting at version 1.
    for (auto f = fingerprints->begin(); f != fingerprints->end(); ++f)
        if (!dataVersion.contains(f.key()))
            return fail(QString("%1 has no data version in %2: add the line \"%1 1 %3\"").arg(f.key(), parser.value(versions), f.value()));

    // Both source folders are read fully before anything is written, so a bad source stops the
    // build before any database is created.
    const auto entries = readSources<ReferenceSource>(parser.value(reference), parseReferenceSource, parseReferenceTranslation, &error);
    if (!entries) return fail(error);
    const auto delivered = readSources<ProtocolSource>(parser.value(protocols), parseProtocolSource, parseProtocolTranslation, &error);
    if (!delivered) return fail(error);

    const QDir out(parser.value(output));
    QStringList translated;
    // The template database has no language variants and is built once. QMap::operator[] inserts 0
    // for a file missing from dataVersion.
    if (QString e = buildTemplateDatabase(out.filePath(kTemplateDatabaseFile), dataVersion[kTemplateDatabaseFile]); !e.isEmpty())
        return fail(e);
    // One reference database is built per language key, and the first failing build stops the run.
    // Non-English file names are collected for the summary line.
    for (auto language = entries->begin(); language != entries->end(); ++language) {
        const QString file = fileIn(kReferenceDatabaseFile, language.key());
        if (QString e = buildReferenceDatabase(out.filePath(file), *language, parser.value(pictures), dataVersion[file]); !e.isEmpty())
            return fail(e);
        if (language.key() != QLatin1String("en")) translated << file;
    }
    // The protocol databases are built the same way as the reference ones, one file per language
    // found in the protocol sources.
    for (auto language = delivered->begin(); language != delivered->end(); ++language) {
        const QString file = fileIn(kSystemProtocolDatabaseFile, language.key());
        if (QString e = buildSystemProtocolDatabase(out.filePath(file), *language, dataVersion[file]); !e.isEmpty()) return fail(e);
        if (language.key() != QLatin1String("en")) translated << file;
    }
    // The counts come from the English sources. QMap::value returns an empty vector when "en" is
    // absent, so the count is then 0.
    std::printf("tork-build-databases: %zu reference entries, %zu protocols; translated: %s\n", entries->value("en").size(),
                delivered->value("en").size(), qPrintable(translated.isEmpty() ? QStringLiteral("none") : translated.join(QStringLiteral(", "))));
    return 0;
}
