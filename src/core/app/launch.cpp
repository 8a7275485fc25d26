/*
 * Plans and starts an external program or document from a stored program path and parameter text.
 * planLaunch resolves drive-letter paths against a test for existence. planLaunchOnDesk adds the
 * check against the real file system and the search path and reports a missing program. openLaunch
 * then hands the result to the current opener. The default opener, openWithDesktop, checks that
 * something can handle the target, then starts the program detached or passes the target to
 * xdg-open; installLaunchOpener swaps that opener for another.
 */
#include "core/app/launch.h"

#include "core/app/messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace tork {
namespace {

bool namesDrive(const QString& path)
{
    const int colon = path.indexOf(u':');
    // "D:\x" (colon at index 1) counts, and so does a path with one character before the letter
    // (colon at index 2).
    return colon == 1 || colon == 2;  // positions 2 or 3 counted from 1
}

const QString kDesktopOpener = QStringLiteral("xdg-open");

QString executableOf(const QString& program)
{
    if (program.isEmpty()) return {};
    const QFileInfo info(program);
    // A name that is not itself an executable file is looked up on the search path; an empty
    // result sends the action to the desktop opener.
    return info.isExecutable() && info.isFile() ? program : QStandardPaths::findExecutable(program);
}

bool isWebAddress(const QString& target)
{
    const QUrl url(target);
    // Requiring a scheme of more than one letter keeps a drive path such as "C:/x", which parses
    // with a one-letter scheme, from counting as a web address.
    return url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1 && url.scheme() != QStringLiteral("file");
}

// The desktop's program for a document or web address, as its MIME associations name it; the
// browsers the opener falls back on count for a web address.
QString desktopHandlerOf(const QString& target)
{
    const bool web = isWebAddress(target);
    const QString type = web ? QStringLiteral("x-scheme-handler/") + QUrl(target).scheme()
                             : QMimeDatabase().mimeTypeForFile(target).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    QString handler;
    // A query that runs past 5 seconds or crashes returns a non-empty name, so the check lets the
    // opener try rather than refusing.
    if (query.waitForFinished(5000) && query.exitStatus() == QProcess::NormalExit)
        handler = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    else
        return QStringLiteral("xdg-mime");  // cannot tell: the opener will try
    // An empty answer for a web address falls back on $BROWSER, then on x-www-browser and
    // www-browser found on the search path.
    if (handler.isEmpty() && web) {
        if (!qEnvironmentVariableIsEmpty("BROWSER")) return qEnvironmentVariable("BROWSER");
        for (const char* browser : {"x-www-browser", "www-browser"})
            if (const QString found = QStandardPaths::findExecutable(QString::fromLatin1(browser)); !found.isEmpty()) return found;
    }
    return handler;
}

// Programs start with their parameters split as a shell would; anything that is not an
// executable (a document, a folder, a web address) goes to the desktop's default handler.
void openWithDesktop(const LaunchAction& action)
{
    if (const QString missing = missingHandlerMessage(action, [](const QString& p) { return QStandardPaths::findExecutable(p); },
                                                      desktopHandlerOf);
        !missing.isEmpty()) {
        showMessage(MessageKind::CautionNotice, missing);
        return;
    }
    const QString executable = executableOf(action.program);
    // With an executable, the parameter text is split like a shell command line; otherwise
    // xdg-open gets the program, or the target when there is no program.
    const bool started = !executable.isEmpty()
                             ? QProcess::startDetached(executable, QProcess::splitCommand(action.target))
                             : QProcess::startDetached(kDesktopOpener, {action.program.isEmpty() ? action.target : action.program});
    if (!started)
        showMessage(MessageKind::CautionNotice,
                    QCoreApplication::translate("tork::App", "The program \"%1\" cannot be started.").arg(executable.isEmpty() ? kDesktopOpener : executable));
}

LaunchOpener& currentOpener()
{
    // Function-local static: one opener for the whole process, replaced through
    // installLaunchOpener.
    static LaunchOpener opener = openWithDesktop;
    return opener;
}

}  // namespace

QString searchDriveLetters(const QString& path, const std::function<bool(const QString&)>& exists)
{
    if (!namesDrive(path) || exists(path)) return path;
    const int driveIndex = path.indexOf(u':') - 1;
    QString candidate = path;
    // Each letter from C to Q replaces the one before the colon, and the first path that exists
    // wins: "D:\tools\x.exe" tries "C:\tools\x.exe" first. The result is empty when no path
    // exists.
    for (char letter = 'C'; letter <= 'Q'; ++letter) {
        candidate[driveIndex] = QChar(letter);
        if (exists(candidate)) return candidate;
    }
    return {};
}

bool planLaunch(const QString& program, const QString& parameters,
                const std::function<bool(const QString&)>& exists, LaunchAction* action)
{
    const QString resolvedProgram = searchDriveLetters(program, exists);
    // A program path that names a drive but exists on none fails the plan; parameters that do not
    // resolve are kept as written.
    if (resolvedProgram.isEmpty() && !program.isEmpty()) return false;
    QString resolvedParameters = searchDriveLetters(parameters, exists);
    if (resolvedParameters.isEmpty()) resolvedParameters = parameters;
    action->program = resolvedProgram.trimmed();
    action->target = resolvedParameters.trimmed();
    // Nothing is started when both parts are empty.
    return !(action->program.isEmpty() && action->target.isEmpty());
}

LaunchOpener installLaunchOpener(LaunchOpener opener)
{
    LaunchOpener previous = currentOpener();
    // A null opener restores the desktop default; the previous opener is returned so a caller can
    // put it back.
    currentOpener() = opener ? std::move(opener) : LaunchOpener(openWithDesktop);
    return previous;
}

QString missingProgramMessage(const LaunchAction& action, const std::function<bool(const QString&)>& exists,
                              const std::function<QString(const QString&)>& findExecutable)
{
    // An empty program means the target alone is opened, which this check does not cover.
    if (action.program.isEmpty() || exists(action.program) || !findExecutable(action.program).isEmpty()) return {};
    return QCoreApplication::translate("tork::App", "The program \"%1\" cannot be found.").arg(action.program);
}

QString missingHandlerMessage(const LaunchAction& action, const std::function<QString(const QString&)>& findExecutable,
                              const std::function<QString(const QString&)>& defaultHandler)
{
    if (!action.program.isEmpty()) {
        const QFileInfo info(action.program);
        if ((info.isFile() && info.isExecutable()) || !findExecutable(action.program).isEmpty()) return {};
    }
    const QString target = action.program.isEmpty() ? action.target : action.program;
    if (target.isEmpty()) return {};
    // Without xdg-open, only a directly runnable program can start, whatever the MIME associations
    // say.
    if (findExecutable(kDesktopOpener).isEmpty())
        return QCoreApplication::translate("tork::App", "The program \"%1\" cannot be found; it opens \"%2\" with the desktop's program for it "
                              "(Debian package xdg-utils).").arg(kDesktopOpener, target);
    if (!defaultHandler(target).isEmpty()) return {};
    return isWebAddress(target) ? QCoreApplication::translate("tork::App", "No web browser is installed to open \"%1\".").arg(target)
                                : QCoreApplication::translate("tork::App", "No program is installed that opens \"%1\".").arg(target);
}

bool planLaunchOnDesk(const QString& program, const QString& parameters, LaunchAction* action)
{
    const auto exists = [](const QString& p) { return QFileInfo::exists(p); };
    const bool planned = planLaunch(program, parameters, exists, action);
    // A stored drive-letter path that exists on no drive is missing as well.
    if (!planned) *action = {program.trimmed(), QString()};
    const QString missing = missingProgramMessage(*action, exists, [](const QString& p) { return QStandardPaths::findExecutable(p); });
    if (!missing.isEmpty()) {
        showMessage(MessageKind::CautionNotice, missing);
        return false;
    }
    // When planning failed but the program check has nothing to report, as with both parts empty,
    // this returns false without a notice.
    return planned;
}

void openLaunch(const LaunchAction& action) { currentOpener()(action); }

void launch(const QString& program, const QString& parameters)
{
    LaunchAction action;
    // Nothing opens when planning fails; any notice has already been shown.
    if (planLaunchOnDesk(program, parameters, &action)) openLaunch(action);
}

}  // namespace tork
