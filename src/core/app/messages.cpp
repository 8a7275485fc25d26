/*
 * Routes every message through the one installed MessageService. When none is installed it falls
 * back to a console service that prints to standard error. installMessageService swaps the pointer
 * and hands back the previous one so that a caller can restore it; the service is never deleted
 * here.
 */
#include "core/app/messages.h"

#include <QCoreApplication>

#include <cstdio>

namespace tork {
namespace {

// Without a window the message goes to standard error; questions are answered NO,
// so nothing is done on the operator's behalf that he did not confirm.
class ConsoleMessageService final : public MessageService {
public:
    bool show(int kind, const QString& text, DefaultAnswer) override
    {
        std::fprintf(stderr, "%s: %s%s\n", qPrintable(messageTitle(kind)), qPrintable(text),
                     isQuestion(kind) ? " (answered NO)" : "");
        // A question always reads as NO (false) and a notice as OK (true); the default answer
        // plays no part on the console.
        return !isQuestion(kind);
    }
};

ConsoleMessageService& consoleService()
{
    static ConsoleMessageService service;
    return service;
}

// Not owned: whoever installs a service keeps it alive while it is installed.
MessageService* current = nullptr;

}  // namespace

QString messageTitle(int kind)
{
    switch (kind) {
    case MessageKind::InformationQuestion:
    case MessageKind::InformationNotice: return QCoreApplication::translate("tork::Messages", "Information");
    case MessageKind::CautionQuestion:
    case MessageKind::CautionNotice: return QCoreApplication::translate("tork::Messages", "Caution");
    // Kinds 3 and 6, and any kind outside 1..6, are titled Important.
    default: return QCoreApplication::translate("tork::Messages", "Important");
    }
}

bool isQuestion(int kind) { return kind >= 1 && kind <= 3; }

MessageService* installMessageService(MessageService* service)
{
    MessageService* previous = current;
    current = service;
    return previous;
}

MessageService* messageService() { return current ? current : &consoleService(); }

bool showMessage(int kind, const QString& text, DefaultAnswer defaultAnswer)
{
    return messageService()->show(kind, text, defaultAnswer);
}

}  // namespace tork
