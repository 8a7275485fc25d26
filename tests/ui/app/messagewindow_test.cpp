/*
 * Tests the message window TKaMsag. Kinds 1 to 6 give the titles Information, Caution and
 * Important, first as questions with Yes and No and then as notices with OK. Each way of leaving a
 * question gives a true or false result, and the layout rules are checked: a width of 385,
 * widening only for a path on its own line, and centring on the screen. The helper answer drives
 * the window with open() and a local event loop. The later tests use test::ModalDriver instead:
 * its onNext callback runs while exec() is inside its modal loop, and the callback must end the
 * window itself.
 */
#include "ui/widgets/messagewindow.h"

#include "ui/modaldriver.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace tork;

namespace {

// Opens the window, presses the button, and returns once the window has faded and closed.
bool answer(TKaMsag& window, QPushButton* button)
{
    // The local loop takes the place of exec(). open() shows the window without blocking, so the
    // press happens at once, and the loop only waits for QDialog::finished after the fade.
    QEventLoop loop;
    QObject::connect(&window, &QDialog::finished, &loop, &QEventLoop::quit);
    window.open();
    if (button)
        button->click();
    else
        window.close();
    // If the window is already hidden when the press or close returns, finished has already fired
    // and a started loop would never quit, so the loop runs only while the window is still on
    // screen.
    if (window.isVisible()) loop.exec();
    // QDialog's int result becomes a bool: Accepted (1) gives true and Rejected (0) gives false.
    return window.result();
}

}  // namespace

TEST(MessageWindow, KindsTitlesAndButtons)
{
    // question tells whether the kind shows Yes and No; if it is false, only OK is visible. The
    // same three titles repeat for kinds 1–3 and 4–6.
    struct Case { int kind; const char* title; bool question; };
    const Case cases[] = {{1, "Information", true}, {2, "Caution", true}, {3, "Important", true},
                          {4, "Information", false}, {5, "Caution", false}, {6, "Important", false}};
    for (const Case& c : cases) {
        TKaMsag window(c.kind, "text");
        EXPECT_EQ(window.windowTitle(), c.title);
        EXPECT_EQ(window.yesButton()->isVisibleTo(&window), c.question);
        EXPECT_EQ(window.noButton()->isVisibleTo(&window), c.question);
        EXPECT_EQ(window.okButton()->isVisibleTo(&window), !c.question);
        // The default button is Yes for the question kinds and OK for the notices, so Return picks
        // Yes or OK.
        EXPECT_TRUE((c.question ? window.yesButton() : window.okButton())->isDefault());
    }
}

TEST(MessageWindow, Answers)
{
    {
        // The text is kept exactly as given, embedded newline included.
        TKaMsag window(4, "first line\nsecond line");
        EXPECT_EQ(window.text(), "first line\nsecond line");
        EXPECT_TRUE(answer(window, window.okButton()));
    }
    {
        TKaMsag window(1, "Go on?");
        EXPECT_TRUE(answer(window, window.yesButton()));
    }
    {
        TKaMsag window(2, "Go on?");
        EXPECT_FALSE(answer(window, window.noButton()));
    }
    {
        TKaMsag window(1, "Go on?");
        // With a null button the helper calls close() instead of clicking, which gives Rejected
        // and so false.
        EXPECT_FALSE(answer(window, nullptr));  // closed by its close button
    }
}

// Every way of leaving a question but "Yes" is "No": Escape and the title-bar close too, also
// where "Yes" is the default answer.
TEST(MessageWindow, EscapeAndTheCloseButtonAnswerNo)
{
    // Each entry holds the SCOPED_TRACE label, the action that leaves the window, and the expected
    // result.
    const struct {
        const char* how;
        std::function<void(TKaMsag&)> leave;
        bool answer;
    } ways[] = {
        {"Yes", [](TKaMsag& w) { QTest::mouseClick(w.yesButton(), Qt::LeftButton); }, true},
        {"Return on the default Yes", [](TKaMsag& w) { QTest::keyClick(&w, Qt::Key_Return); }, true},
        {"No", [](TKaMsag& w) { QTest::mouseClick(w.noButton(), Qt::LeftButton); }, false},
        {"Escape", [](TKaMsag& w) { QTest::keyClick(&w, Qt::Key_Escape); }, false},
        {"title-bar close", [](TKaMsag& w) { w.close(); }, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Yes is the default here, so Return answers true. Escape and close are exactly the cases
        // that must still give false.
        TKaMsag window(MessageKind::ImportantQuestion, "Replace the database?", DefaultAnswer::Yes);
        test::ModalDriver driver;
        // The callback runs once a window of class "tork::TKaMsag" is up inside exec(). It leaves
        // by the chosen way, which lets exec() return.
        driver.onNext("tork::TKaMsag", [&](QDialog&) { way.leave(window); });
        window.exec();
        EXPECT_TRUE(driver.allDone());
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), way.answer);
    }
}

// A path on a line of its own is shown on one line: the window widens to hold it.
TEST(MessageWindow, APathOnItsOwnLineIsNeverBroken)
{
    // The path is long enough that on one line it is wider than the 385-pixel width ordinary texts
    // get.
    const QString path = QStringLiteral("/home/practitioner/Documents/Exports of the practice/2026/December/patients.csv");
    TKaMsag window(4, QStringLiteral("CSV export successful!! 3 patients were written to\n") + path);
    test::ModalDriver driver;
    driver.onNext("tork::TKaMsag", [&](QDialog&) {
        QLabel* area = nullptr;
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->text().endsWith(path)) area = label;
        ASSERT_NE(area, nullptr);
        // 385 is the width the next test expects for every text without a lone path, so anything
        // wider shows the window grew for the path.
        EXPECT_GT(window.width(), 385);
        // The path's full pixel advance fits within the label's content width, so it was not
        // wrapped.
        EXPECT_LE(area->fontMetrics().horizontalAdvance(path), area->contentsRect().width());
        // Widening must still keep the whole frame inside the screen's available area.
        EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
        test::click(window.okButton());
    });
    window.exec();
    EXPECT_TRUE(driver.allDone());
}

TEST(MessageWindow, TextRunsOverTheWidthWithNoHoleAboveTheButtonsInTheScreenCentre)
{
    const QString path = QStringLiteral("/home/practitioner/.local/share/tork/backups/tork6-2026-12-12.mdb");
    // The three texts are one line, two lines, and a long sentence with a path inside it. Even the
    // path mid-sentence must wrap instead of widening the window.
    const QString texts[] = {
        QStringLiteral("Go on?"),
        QStringLiteral("Are you sure you want to clear the table values?\nThis action will not affect saved measurements."),
        QStringLiteral("The database could not be copied to ") + path + QStringLiteral(": the disk is full. Free some space and ") +
            QStringLiteral("try again; nothing was changed, and the measurement you took is still in the measurement window."),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        TKaMsag window(1, text);
        test::ModalDriver driver;
        driver.onNext("tork::TKaMsag", [&](QDialog&) {
            const QRect screen = window.screen()->availableGeometry();
            EXPECT_EQ(window.width(), 385);
            EXPECT_TRUE(screen.contains(window.frameGeometry()));
            // A Manhattan distance of up to 4 pixels between the frame centre and the screen
            // centre allows for rounding.
            EXPECT_LE((window.frameGeometry().center() - screen.center()).manhattanLength(), 4);
            QLabel* area = nullptr;
            for (QLabel* label : window.findChildren<QLabel*>())
                if (label->text() == text) area = label;
            ASSERT_NE(area, nullptr);
            // Over the width beside the icon, the whole text, and no empty band under it.
            EXPECT_GE(area->width(), 290);
            // The label is at least as tall as its text needs at its width, so no line is cut off.
            EXPECT_GE(area->height(), area->heightForWidth(area->width()));
            // below is the gap from the label's bottom edge to the top of the Yes button.
            const int below = window.yesButton()->y() - (area->y() + area->height());
            EXPECT_LE(below, 16);
            // The label may be at most 30 pixels taller than its text needs, so no blank band is
            // left inside it.
            EXPECT_LE(area->height() - area->heightForWidth(area->width()), 30);
            test::click(window.noButton());
        });
        window.exec();
        EXPECT_TRUE(driver.allDone());
    }
}
