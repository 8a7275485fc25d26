/*
 * Reads and records the practice's patient identifier system, kept as one line in a file of the
 * program folder. A missing file means the default system. A file that cannot be read, or whose
 * line is not an absolute URI, gives an error text and no system. Writing an empty system removes
 * the file; any other system must pass the same URI check and is written whole through a save
 * file.
 */
#include "core/exchange/fhirsystems.h"
#include "core/exchange/exchangetext.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace tork {

bool isIdentifierSystemUri(const QString& text)
{
    // A scheme (a letter, then letters, digits, '+', '.' or '-'), a colon, then one or more
    // non-blank characters: "urn:x" matches, while "clinic/number" and "https: x" do not.
    static const QRegularExpression uri(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:\\S+$"));
    return text.size() <= 1024 && uri.match(text).hasMatch();
}

IdentifierSystemChoice readPatientIdentifierSystem(const ProgramFolder& folder)
{
    const QString path = folder.filePath(QString::fromLatin1(kPatientIdentifierSystemFile));
    QFile file(path);
    if (!file.exists()) return {QString::fromLatin1(kDefaultPatientIdentifierSystem), {}};
    if (!file.open(QIODevice::ReadOnly)) return {{}, ExchangeText::tr("%1 cannot be read: %2").arg(path, file.errorString())};
    // Only the first 4096 bytes are read and the ends trimmed. A second line survives the trim and
    // then fails the check, because \S cannot cross the line break.
    const QString line = QString::fromUtf8(file.read(4096)).trimmed();
    if (!isIdentifierSystemUri(line))
        return {{}, ExchangeText::tr("%1 names no identifier system (one absolute URI on one line, such as "
                            "https://clinic.example/patient-number).")
                        .arg(path)};
    return {line, {}};
}

QString writePatientIdentifierSystem(const ProgramFolder& folder, const QString& system)
{
    const QString path = folder.filePath(QString::fromLatin1(kPatientIdentifierSystemFile));
    if (system.isEmpty()) {
        if (QFile::exists(path) && !QFile::remove(path)) return ExchangeText::tr("%1 cannot be removed.").arg(path);
        return {};
    }
    if (!isIdentifierSystemUri(system)) return QString("\"%1\" is no absolute URI.").arg(system);
    // QSaveFile writes to a temporary file and replaces PATH only at commit, so a failed write
    // leaves the previous system in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return ExchangeText::tr("%1 cannot be written: %2").arg(path, file.errorString());
    file.write(system.toUtf8() + '\n');
    if (!file.commit()) return ExchangeText::tr("%1 cannot be written: %2").arg(path, file.errorString());
    return {};
}

}  // namespace tork
