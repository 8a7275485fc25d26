#pragma once
// The guard of a form with typing, checked the same way for every form: changed and closed,
// it asks "Discard the changes?" with No as the default; No keeps it open with the change,
// Yes closes it.

#include "support/scriptedmessages.h"
#include "ui/keyboard.h"
#include "ui/modaldriver.h"

#include "ui/widgets/formdialog.h"

#include <functional>

namespace tork::test {

inline void expectCloseAsksFirst(FormDialog& form, ScriptedMessages& messages, const std::function<void(QDialog&)>& change,
                                 const std::function<void(QDialog&)>& close)
{
    messages.clear();
    runWith(form, {[&](QDialog& window) {
                       change(window);
                       EXPECT_TRUE(form.hasUnsavedEdits());
                       messages.planAnswers({false});
                       close(window);
                   },
                   [&](QDialog& window) {
                       EXPECT_TRUE(window.isVisible());
                       EXPECT_TRUE(form.hasUnsavedEdits());   // the change is still there
                       messages.planAnswers({true});
                       close(window);
                   }});
    ASSERT_EQ(messages.shown().size(), 2);
    for (const ShownMessage& m : messages.shown()) {
        EXPECT_EQ(m.text, "Discard the changes?");
        EXPECT_EQ(m.kind, MessageKind::CautionQuestion);
        EXPECT_EQ(m.defaultAnswer, DefaultAnswer::No);
    }
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

}  // namespace tork::test
