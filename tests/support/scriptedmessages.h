#pragma once
// Answers the program's message window from a script and records every message shown.

#include "core/app/messages.h"

#include <QList>
#include <QString>
#include <deque>
#include <optional>

namespace tork::test {

struct ShownMessage {
    int kind;
    QString text;
    DefaultAnswer defaultAnswer = DefaultAnswer::Yes;
};

class ScriptedMessages final : public MessageService {
public:
    ScriptedMessages();   // installs itself
    ~ScriptedMessages() override;  // restores the previous service

    // Answers for the next questions, in order. A question nobody planned an answer for fails
    // the test (and is answered "no", so the code under test can go on).
    void planAnswers(std::initializer_list<bool> answers);
    // Answers every question that the planned answers do not cover with `answer`.
    void setFallback(bool answer) { fallback_ = answer; }

    bool show(int kind, const QString& text, DefaultAnswer defaultAnswer) override;

    const QList<ShownMessage>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    MessageService* previous_;
    std::deque<bool> answers_;
    std::optional<bool> fallback_;
    QList<ShownMessage> shown_;
};

}  // namespace tork::test
