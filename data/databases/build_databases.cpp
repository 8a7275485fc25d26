// Build-time program: makes KaSpa_60.mdb, torkE.mdb and torkKA.mdb from the readable
// sources in data/reference and data/protocols, each stamped with its data version.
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

int fail(const QString& message)
{
    std::fprintf(stderr, "tork-build-databases: %s\n", qPrintable(message));
    return 1;
}

QStringList sourceFiles(const QString& dir)
{
    QStringList files;
    const QDir folder(dir);
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) files << folder.filePath(name);
    return files;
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
    if (!parser.isSet(reference) || !parser.isSet(protocols) || !parser.isSet(output) || !parser.isSet(versions))
        return fail(QStringLiteral("--reference, --protocols, --versions and --output are required"));

    QString versionError;
    const auto recorded = readDeliveredVersions(parser.value(versions), &versionError);
    if (!recorded) return fail(versionError);
    const QMap<QString, QString> fingerprints{{kTemplateDatabaseFile, templateFingerprint()},
                                              {kReferenceDatabaseFile, referenceSourcesFingerprint(parser.value(reference))},
                                              {kSystemProtocolDatabaseFile, protocolSourcesFingerprint(parser.value(protocols))}};
    QMap<QString, int> dataVersion;
    for (const DeliveredVersion& v : *recorded) {
        dataVersion[v.file] = v.version;
        // The delivered data test fails on this too; the build goes on with the recorded version.
        if (fingerprints.contains(v.file) && fingerprints[v.file] != v.fingerprint)
            std::fprintf(stderr, "tork-build-databases: the sources of %s changed since data version %d: raise its version in %s "
                                 "and write the fingerprint %s\n",
                         qPrintable(v.file), v.version, qPrintable(parser.value(versions)), qPrintable(fingerprints[v.file]));
    }
    for (const QString& file : fingerprints.keys())
        if (!dataVersion.contains(file)) return fail(QString("%1 has no data version in %2").arg(file, parser.value(versions)));

    std::vector<ReferenceSource> entries;
    for (const QString& file : sourceFiles(parser.value(reference))) {
        QString error;
        auto entry = parseReferenceSource(file, &error);
        if (!entry) return fail(error);
        entries.push_back(*entry);
    }
    std::vector<ProtocolSource> delivered;
    for (const QString& file : sourceFiles(parser.value(protocols))) {
        QString error;
        auto protocol = parseProtocolSource(file, &error);
        if (!protocol) return fail(error);
        delivered.push_back(*protocol);
    }

    const QDir out(parser.value(output));
    if (QString e = buildTemplateDatabase(out.filePath(kTemplateDatabaseFile), dataVersion[kTemplateDatabaseFile]); !e.isEmpty())
        return fail(e);
    if (QString e = buildReferenceDatabase(out.filePath(kReferenceDatabaseFile), entries, parser.value(pictures),
                                           dataVersion[kReferenceDatabaseFile]);
        !e.isEmpty())
        return fail(e);
    if (QString e = buildSystemProtocolDatabase(out.filePath(kSystemProtocolDatabaseFile), delivered, dataVersion[kSystemProtocolDatabaseFile]);
        !e.isEmpty())
        return fail(e);
    std::printf("tork-build-databases: %zu reference entries, %zu protocols\n", entries.size(), delivered.size());
    return 0;
}
