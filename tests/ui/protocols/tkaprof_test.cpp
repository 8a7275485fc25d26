// The protocol window and the protocol form offscreen, under their real event loops: adding a
// protocol (a number taken in another letter case refused), writing, editing and aborting a
// condition, deleting with conditions of every letter case, and conditions through every box
// group.

#include "ui/records/recordsuifixture.h"

#include "core/protocols/protocolstore.h"
#include "ui/modaldriver.h"
#include "ui/protocols/conditioneditor.h"
#include "ui/protocols/tkaprof.h"
#include "ui/protocols/tkaprom.h"
#include "ui/widgets/launchrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace tork::test {
namespace {

// Fixture for the protocol window and form, built on RecordsWindowTest, whose db, messages,
// sounds, click() and activate() the tests use throughout.
class ProtocolWindowTest : public RecordsWindowTest {
protected:
    // The context of the program: a child window runs modally over its opener.
    RecordsContext programContext()
    {
        // Copies the fixture's context and clears runDialog. The window then opens TKaProM itself
        // under the form's own exec(), and the ModalDriver steps meet it there.
        RecordsContext c = context();
        c.runDialog = nullptr;
        return c;
    }

    // Writes a protocol with no function buttons straight into the database. It expects
    // appendProtocol to return an empty error string and hands back the record as it was written.
    ProtocolRecord addProtocol(const QString& number, const QString& name)
    {
        ProtocolRecord p;
        p.number = number;
        p.name = name;
        // One flag per function button 1 to 4: ticking only button 2 in the form stores "0100",
        // and only functionButton(2) is then enabled.
        p.functions = "0000";
        // EXPECT, not ASSERT: a failed write is reported, but the helper still returns the record.
        EXPECT_EQ(appendProtocol(db, p), QString());
        return p;
    }

    // Writes a condition under the given protocol number as spelled, so a caller can file it under
    // "p1" to link it to "P1" in another letter case. must defaults to false, which leaves the
    // MUST column blank.
    ConditionRecord addCondition(const QString& number, const QString& name, const QString& code, const QString& required,
                                 bool must = false)
    {
        ConditionRecord c;
        c.protocolNumber = number;
        c.name = name;
        c.condition = code;
        c.required = required;
        c.must = must;
        EXPECT_EQ(appendCondition(db, c), QString());
        return c;
    }

    // Clicks the centre of column 1 in the given row. activate() comes first, so the click reaches
    // a window that takes input and the grid's own selection handling runs.
    static void selectRow(QTableWidget* grid, int row)
    {
        activate(grid);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 1)).center());
    }

    // A click into the empty part of a list gives it the focus.
    static void enterEmptyList(QTableWidget* grid)
    {
        activate(grid);
        // The point lies 5 pixels in from the bottom-left corner of the viewport, below every row
        // of a short or empty list, so no row gets selected.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(5, grid->viewport()->height() - 5));
        EXPECT_TRUE(grid->hasFocus());
    }

    // Selects all and deletes it first, so the typed text replaces the old text instead of adding
    // to it. The key events go through the field as a user's would, so handlers that react to
    // typing also run.
    static void typeInto(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    static void tick(QCheckBox* box, bool on)
    {
        // Clicks only when the box differs from the wanted state, because each click toggles it.
        // It clicks 6 pixels in from the left, at mid-height, on the box's indicator.
        if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        // The box's caption is streamed with the failure, so a failed tick says which box it was.
        EXPECT_EQ(box->isChecked(), on) << box->text().toStdString();
    }

    // Which tools are enabled, in tool bar order.
    static QString enabledTools(const TKaProf& window)
    {
        QStringList on;
        for (const char* caption : {"Add PTC", "Edit PTC", "Delete PTC", "Add CND", "Edit CND", "Delete CND", "OK", "Abort", "Exit"})
            if (window.tool(caption)->isEnabled()) on << caption;
        return on.join(", ");
    }
};

// Protocol P1 gets one MUST condition filed under "P1" and one filed under "p1". A condition under
// "Q9" belongs to another protocol and must survive P1's deletion. Each condition is written
// straight into the database, so the window opens on data it did not enter itself.
TEST_F(ProtocolWindowTest, AddAProtocolWriteEditAndAbortAConditionAndDeleteWithEveryLetterCase)
{
    addProtocol("P1", "First");
    addProtocol("Q9", "Other");
    addCondition("P1", "Upper case", "010000000000000000000000", "", true);
    addCondition("p1", "Lower case", "020000000000000000000000", "");
    addCondition("Q9", "Of another", "020000000000000000000000", "");

    TKaProf window(programContext());
    ModalDriver driver;
    // The window's steps and the form's steps below interleave. Add PTC in the first step opens
    // TKaProM, both form steps run (a refused save, then a good one), and the window's second step
    // runs once the form has closed.
    driver.onNext("tork::TKaProf", std::vector<ModalDriver::Step>{
        [&](QDialog&) {
            EXPECT_EQ(window.windowTitle(), "Customized Therapy");
            EXPECT_EQ(window.statusText(), "[Inquire Mode]");
            // A protocol is shown: a condition can be added at once.
            EXPECT_EQ(enabledTools(window), "Add PTC, Edit PTC, Delete PTC, Add CND, Exit");
            // Both letter cases of P1 are its conditions; the MUST one shows "X".
            EXPECT_EQ(window.countsText(), "     2  -  [ 2 ]");
            ASSERT_EQ(window.conditionList()->rowCount(), 2);
            // Row 0 is the MUST condition, "Upper case", so column 1 holds its "X".
            EXPECT_EQ(window.conditionList()->item(0, 1)->text(), "X");
            EXPECT_EQ(window.conditionList()->item(1, 2)->text(), "Lower case");
            click(window.tool("Add PTC"));  // the form's own step runs now
        },
        [&](QDialog&) {
            // The form was given " N5 ", and the new protocol is listed and stored as "N5" with
            // the blanks trimmed; it also becomes the current row.
            EXPECT_EQ(window.protocolList()->item(window.protocolList()->currentRow(), 1)->text(), "N5");
            // Three protocols now, and the new one has no conditions yet.
            EXPECT_EQ(window.countsText(), "     3  -  [ 0 ]");
            EXPECT_EQ(findProtocol(db, "N5")->functions, "0100");
            // Only the button ticked in the form is enabled, and its tooltip is the description
            // typed there.
            for (int n = 1; n <= 4; ++n) EXPECT_EQ(window.functionButton(n)->isEnabled(), n == 2);
            EXPECT_EQ(window.functionButton(2)->toolTip(), "Second button");

            // The condition list is empty, so focus comes from a click into its empty part; a row
            // click is not possible. The tools shrink to those that need no selected condition.
            enterEmptyList(window.conditionList());
            EXPECT_EQ(enabledTools(window), "Add CND, Exit");
            click(window.tool("Add CND"));
            EXPECT_EQ(window.statusText(), "[Append Mode]");
            EXPECT_EQ(enabledTools(window), "OK, Abort");
            // The title bar's close is refused, and the window says why.
            messages.clear();
            window.close();
            EXPECT_TRUE(window.isVisible());
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown()[0].text, "The window stays open while a protocol or condition is being entered: press "
                                                "\"OK\" to keep it or \"Abort\" to drop it, then \"Exit\".");
            messages.clear();
            // Both lists are locked while a condition is being entered, so the current protocol
            // cannot change under the editor.
            EXPECT_FALSE(window.protocolList()->isEnabled());
            EXPECT_FALSE(window.conditionList()->isEnabled());
            ConditionEditor* e = window.conditionEditor();
            typeInto(window.conditionNameField(), "Liver either way");
            typeInto(window.conditionNoteField(), "over forty, women from 30 to 60");
            tick(window.mustBox(), true);
            tick(e->rangeBox(), true);
            EXPECT_EQ(e->comparisonList()->currentText(), "= Equal to");
            // Ticking "Range" disables the first box of the body energy item, so the comparison
            // and energy field stand in for it.
            EXPECT_FALSE(e->firstBox(BodyEnergyItem)->isEnabled());
            e->comparisonList()->setCurrentIndex(1);  // "> Greater then"
            e->energyField()->setValue(40);
            tick(e->requiredTick(14), true);
            tick(e->firstBox(14), true);
            tick(e->secondBox(14), true);
            tick(e->ageAtLeastBox(), true);
            tick(e->ageAtMostBox(), true);
            e->ageHighField()->setValue(60);
            // The two age fields hold low ≤ high. Raising the low age from 30 to 70 pushes the
            // high age from 60 up to 70, and lowering the high age to 60 then pulls the low age
            // down to 60 before it is set to 30.
            e->ageLowField()->setValue(70);  // the highest age follows
            EXPECT_EQ(e->ageHighField()->value(), 70);
            e->ageHighField()->setValue(60);  // and the lowest follows it down
            EXPECT_EQ(e->ageLowField()->value(), 60);
            e->ageLowField()->setValue(30);
            tick(e->genderBox(), true);
            e->genderList()->setCurrentIndex(1);
            // This box holds the protocol's description. OK stores it along with the condition, as
            // the check on N5's description below shows.
            window.descriptionBox()->setPlainText("Changed therapy text");
            click(window.tool("OK"));
            EXPECT_EQ(window.statusText(), "[Inquire Mode]");
            EXPECT_EQ(enabledTools(window), "Add CND, Edit CND, Delete CND, Exit");
            // Still three protocols; N5 now has one condition.
            EXPECT_EQ(window.countsText(), "     3  -  [ 1 ]");
            const auto stored = conditionsOf(db, "N5");
            ASSERT_EQ(stored.size(), 1u);
            // The stored code and required string are what the boxes ticked above produce; the
            // energy, ages and MUST flag are stored in fields of their own.
            EXPECT_EQ(stored[0].condition, "500000000000030000000032");
            EXPECT_EQ(stored[0].required, "000000000000010000000000");
            EXPECT_EQ(stored[0].energy, 40);
            EXPECT_EQ(stored[0].ageLow, 30);
            EXPECT_EQ(stored[0].ageHigh, 60);
            EXPECT_TRUE(stored[0].must);
            EXPECT_EQ(stored[0].name, "Liver either way");
            EXPECT_EQ(findProtocol(db, "N5")->description, "Changed therapy text");
        },
        [&](QDialog&) {
            // Edit, then abort: nothing is written and the stored condition shows again.
            click(window.tool("Edit CND"));
            EXPECT_EQ(window.statusText(), "[Edit Mode]");
            typeInto(window.conditionNameField(), "Changed");
            tick(window.conditionEditor()->genderBox(), false);
            // Abort brings back the stored name and the ticked gender box and writes nothing.
            click(window.tool("Abort"));
            EXPECT_EQ(window.statusText(), "[Inquire Mode]");
            EXPECT_EQ(window.conditionNameField()->text(), "Liver either way");
            EXPECT_TRUE(window.conditionEditor()->genderBox()->isChecked());
            EXPECT_EQ(conditionsOf(db, "N5")[0].condition, "500000000000030000000032");
        },
        [&](QDialog&) {
            // P1 goes with its conditions in both letter cases, after the question.
            selectRow(window.protocolList(), 0);
            EXPECT_EQ(enabledTools(window), "Add PTC, Edit PTC, Delete PTC, Add CND, Exit");
            ASSERT_EQ(window.currentProtocol()->number, "N5");
            selectRow(window.protocolList(), 1);
            ASSERT_EQ(window.currentProtocol()->number, "P1");
            messages.clear();
            sounds.clear();
            // The planned answer is Yes to the one question Delete PTC asks; the single sound goes
            // with that question.
            messages.planAnswers({true});
            click(window.tool("Delete PTC"));
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown()[0].kind, MessageKind::CautionQuestion);
            EXPECT_EQ(messages.shown()[0].text, "Are you sure you want to delete this protocol? [ First ]");
            EXPECT_EQ(sounds, QList<int>{1});
            EXPECT_FALSE(findProtocol(db, "P1"));
            // Conditions under both "P1" and "p1" are gone, while the condition under Q9 stays.
            EXPECT_TRUE(conditionsOf(db, "P1").empty());
            EXPECT_EQ(conditionsOf(db, "Q9").size(), 1u);
            EXPECT_EQ(window.statusText(), "[Inquire mode]");
            // Only the protocol count is checked here: two left.
            EXPECT_EQ(window.countsText().left(6), "     2");
            // Exit closes the window and ends window.exec() below.
            click(window.tool("Exit"));
        }});
    driver.onNext("tork::TKaProM", std::vector<ModalDriver::Step>{
        [&](QDialog& dialog) {
            auto& form = static_cast<TKaProM&>(dialog);
            EXPECT_EQ(form.windowTitle(), "Protocol Addition and Revision");
            // A new protocol's number can be typed; when an existing protocol is edited, the field
            // is disabled.
            EXPECT_TRUE(form.numberField()->isEnabled());
            EXPECT_FALSE(form.saveButton()->isEnabled());
            // Blanks alone count as no number, so the save button stays disabled.
            QTest::keyClicks(form.numberField(), "   ");
            EXPECT_FALSE(form.saveButton()->isEnabled());  // a blank number
            // "p1" matches the existing "P1" in another letter case. Saving is refused with a
            // caution naming that protocol, one sound is played, the form stays open and no row is
            // added.
            typeInto(form.numberField(), "p1");
            // The field's tooltip echoes its text.
            EXPECT_EQ(form.numberField()->toolTip(), "p1");
            sounds.clear();
            click(form.saveButton());
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown()[0].kind, MessageKind::CautionNotice);
            EXPECT_EQ(messages.shown()[0].text, "Protocol number is already taken and named [ First ]!!Please input a new number.");
            EXPECT_EQ(sounds, QList<int>{1});
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(protocolCount(db), 2);
        },
        [&](QDialog& dialog) {
            auto& form = static_cast<TKaProM&>(dialog);
            // The blanks around " N5 " are trimmed on saving, which the window's second step
            // checks.
            typeInto(form.numberField(), " N5 ");
            QTest::keyClicks(form.nameField(), "New one");
            form.descriptionBox()->setPlainText("Therapy text");
            // Function button 2 gets a tick, a description and a program; this gives functions
            // "0100" and the button's tooltip.
            tick(form.functions()->box(2), true);
            QTest::keyClicks(form.functions()->description(2), "Second button");
            QTest::keyClicks(form.functions()->program(2), "true");
            click(form.saveButton());
        }});
    // Runs the window's real event loop; the driver's steps fire inside it, and allDone() then
    // checks that every queued step ran.
    window.exec();
    EXPECT_TRUE(driver.allDone());
}

// Edit PTC opens the form on the current protocol. A new name and the actual-size flag are saved,
// the number stays as it was, and the condition filed under "p1" still counts as P1's.
TEST_F(ProtocolWindowTest, EditingAProtocolInTheFormKeepsItsNumberAndConditions)
{
    ProtocolRecord p = addProtocol("P1", "First");
    addCondition("p1", "Kept", "010000000000000000000000", "");
    TKaProf window(programContext());
    ModalDriver driver;
    driver.onNext("tork::TKaProf", [&](QDialog&) {
        click(window.tool("Edit PTC"));
        EXPECT_EQ(window.protocolNameField()->text(), "Renamed");
        // One protocol with its one condition: the edit did not detach the condition filed under
        // "p1".
        EXPECT_EQ(window.countsText(), "     1  -  [ 1 ]");
        click(window.tool("Exit"));
    });
    driver.onNext("tork::TKaProM", [&](QDialog& dialog) {
        auto& form = static_cast<TKaProM&>(dialog);
        EXPECT_EQ(form.numberField()->text(), "P1");
        EXPECT_FALSE(form.numberField()->isEnabled());
        typeInto(form.nameField(), "Renamed");
        tick(form.actualSizeBox(), true);
        click(form.saveButton());
    });
    window.exec();
    EXPECT_TRUE(driver.allDone());
    // Reads the row back by its key, so the test checks that the same row was changed rather than
    // a second P1 added.
    const auto stored = protocolByKey(db, p.key);
    EXPECT_EQ(stored->name, "Renamed");
    EXPECT_EQ(stored->number, "P1");
    EXPECT_TRUE(stored->pictureActualSize);
}

// A stored condition shows in its boxes and comes back unchanged through "Edit CND" and "OK".
TEST_F(ProtocolWindowTest, ConditionsRoundTripThroughEveryBoxGroup)
{
    // Each case gives a stored condition and what OK must write back after an unchanged edit. In
    // the "empty" case the blank code and required strings come back as 24 zeros each.
    const struct {
        const char* name;
        QString code;
        QString required;
        int energy, ageLow, ageHigh;
        QString storedCode;  // what OK writes
        QString storedRequired;
    } cases[] = {
        // Every two-choice digit, both single boxes, age both ways, female.
        {"every group", "321311230123012301230132", "1010101010101010101010" "00", 0, 20, 70, "321311230123012301230132",
         "1010101010101010101010" "00"},
        // "Range" with "< Smaller then", the required body energy, a man without age limits.
        {"range", "600000000000000000000001", "100000000000000000000000", 120, 0, 0, "600000000000000000000001", "100000000000000000000000"},
        // Nothing stored: every box clear; OK writes the empty condition.
        {"empty", "", "", 0, 0, 0, "000000000000000000000000", "000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied before each case, so every case starts from one protocol with
        // one condition.
        ASSERT_TRUE(QSqlQuery(db).exec("DELETE FROM KAPRDT"));
        ASSERT_TRUE(QSqlQuery(db).exec("DELETE FROM KAPRO"));
        addProtocol("P1", "First");
        // Built by hand rather than through addCondition, so that energy and ages can be set too.
        ConditionRecord stored;
        stored.protocolNumber = "P1";
        stored.condition = c.code;
        stored.required = c.required;
        stored.energy = c.energy;
        stored.ageLow = c.ageLow;
        stored.ageHigh = c.ageHigh;
        ASSERT_EQ(appendCondition(db, stored), QString());

        TKaProf window(programContext());
        // Shown without exec(): the slots below are called directly, with no event loop between
        // them.
        window.show();
        const ConditionEditor* e = window.conditionEditor();
        if (QString(c.name) == "every group") {
            // Hand-read from the digits: body energy 3, mental 2, bone 1, liver (14) 1.
            EXPECT_TRUE(e->firstBox(BodyEnergyItem)->isChecked() && e->secondBox(BodyEnergyItem)->isChecked());
            EXPECT_TRUE(!e->firstBox(MentalItem)->isChecked() && e->secondBox(MentalItem)->isChecked());
            EXPECT_TRUE(e->firstBox(BoneMuscleItem)->isChecked());
            EXPECT_TRUE(e->firstBox(14)->isChecked() && !e->secondBox(14)->isChecked());
            EXPECT_TRUE(e->requiredTick(1)->isChecked() && !e->requiredTick(2)->isChecked());
            EXPECT_TRUE(e->ageAtLeastBox()->isChecked() && e->ageAtMostBox()->isChecked());
            EXPECT_EQ(e->ageLowField()->value(), 20);
            EXPECT_EQ(e->ageHighField()->value(), 70);
            EXPECT_EQ(e->genderList()->currentText(), "Female");
            EXPECT_FALSE(e->rangeBox()->isChecked());
        } else if (QString(c.name) == "range") {
            EXPECT_TRUE(e->rangeBox()->isChecked());
            EXPECT_EQ(e->comparisonList()->currentText(), "< Smaller then");
            EXPECT_EQ(e->energyField()->value(), 120);
            EXPECT_TRUE(e->genderBox()->isChecked());
            EXPECT_EQ(e->genderList()->currentText(), "Male");
        } else {
            // For the empty condition, every requirable item from 1 to kRequirableItemCount has
            // its first box and required tick clear.
            for (int item = 1; item <= kRequirableItemCount; ++item)
                EXPECT_FALSE(e->firstBox(item)->isChecked() || e->requiredTick(item)->isChecked()) << item;
            EXPECT_FALSE(e->genderBox()->isChecked() || e->ageAtLeastBox()->isChecked() || e->rangeBox()->isChecked());
        }
        // Focus goes to the condition list first, so that Edit CND acts on the stored condition;
        // OK then writes the boxes back exactly as they were loaded.
        window.ConditionListEnter();
        window.EditConditionClick();
        ASSERT_EQ(window.mode(), TKaProf::Mode::Edit);
        window.OkClick();
        const auto after = conditionsOf(db, "P1");
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0].condition, c.storedCode);
        EXPECT_EQ(after[0].required, c.storedRequired);
        EXPECT_EQ(after[0].energy, c.energy);
        EXPECT_EQ(after[0].ageLow, c.ageLow);
        EXPECT_EQ(after[0].ageHigh, c.ageHigh);
    }
}

}  // namespace
}  // namespace tork::test
