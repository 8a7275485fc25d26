/*
 * Takes the program's message service while it lives and records each message. A question is
 * answered from the queue of planned answers first, then from the fallback, and otherwise fails
 * the test.
 */
#include "support/scriptedmessages.h"

#include <gtest/gtest.h>

namespace tork::test {

ScriptedMessages::ScriptedMessages() : previous_(installMessageService(this)) {}

ScriptedMessages::~ScriptedMessages() { installMessageService(previous_); }

void ScriptedMessages::planAnswers(std::initializer_list<bool> answers)
{
    // Appends, so answers from several calls queue up in the order given.
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

bool ScriptedMessages::show(int kind, const QString& text, DefaultAnswer defaultAnswer)
{
    shown_.append({kind, text, defaultAnswer});
    // A message that is not a question is recorded and answered true without using a planned
    // answer.
    if (!isQuestion(kind)) return true;
    if (answers_.empty()) {
        // The fallback is used only once the queue is empty.
        if (fallback_) return *fallback_;
        ADD_FAILURE() << "Unplanned question (kind " << kind << "): " << text.toStdString();
        return false;
    }
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace tork::test
