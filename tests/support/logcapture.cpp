/*
 * Sends every Qt message to the living capture through one file-wide pointer. When the capture
 * dies, the handler that was installed before it is put back.
 */
#include "support/logcapture.h"

namespace tork::test {
namespace {
LogCapture* active = nullptr;
}

LogCapture::LogCapture() : previous_(qInstallMessageHandler(&LogCapture::handle)) { active = this; }

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous_);
    active = nullptr;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A message with a null category is stored with an empty category text.
    if (active) active->messages_.append({type, QString::fromLatin1(context.category ? context.category : ""), text});
}

QList<LoggedMessage> LogCapture::warnings(const QString& category) const
{
    QList<LoggedMessage> found;
    for (const LoggedMessage& m : messages_)
        if (m.category == category && m.type != QtDebugMsg && m.type != QtInfoMsg) found.append(m);
    return found;
}

}  // namespace tork::test
