#pragma once
// Records what the program logs while it lives, with category and level, instead of printing it.

#include <QList>
#include <QString>
#include <QtGlobal>

namespace tork::test {

struct LoggedMessage {
    QtMsgType type;
    QString category;
    QString text;
};

class LogCapture {
public:
    LogCapture();    // installs itself as the message handler
    ~LogCapture();   // restores the previous one
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QList<LoggedMessage>& messages() const { return messages_; }
    // The warnings (and worse) of one category.
    QList<LoggedMessage> warnings(const QString& category) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    QtMessageHandler previous_;
    QList<LoggedMessage> messages_;
};

}  // namespace tork::test
