/*
 * Runs the pdftotext and pdfinfo tools and reads their standard output as UTF-8 text; the page
 * count is parsed from pdfinfo's report.
 */
#include "support/pdftext.h"

#include <QProcess>
#include <QStringList>

namespace tork::test {
namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    // Waits at most 30 seconds; whatever output has arrived by then is returned, and it is empty
    // if the program could not start.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QString pdfText(const QString& path)
{
    // The trailing "-" sends the text to standard output; U+FB01, the fi ligature, is spelt out as
    // "fi" so that searches for words match.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}).replace(QChar(0xFB01), QStringLiteral("fi"));
}

QString pdfInfo(const QString& path) { return run(QStringLiteral("pdfinfo"), {path}); }

int pdfPages(const QString& path)
{
    for (const QString& line : pdfInfo(path).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return 0;
}

}  // namespace tork::test
