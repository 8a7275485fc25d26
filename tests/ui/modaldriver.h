#pragma once
// Drives modal windows under their real exec(). A test plans a step for each window it
// expects; when that window is shown, its step is posted to the event loop, so it runs inside
// the window's own exec() and acts on it as the operator would, with QTest input. A window
// opened from a step gets its own step in turn, so nested windows are driven as they nest.

#include "ui/widgets/modal.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace tork::test {

class ModalDriver : public QObject {
public:
    using Step = std::function<void(QDialog&)>;

    explicit ModalDriver(int watchdogMs = 60000)
    {
        qApp->installEventFilter(this);
        // Only a safety net: a window left open by a failing step is closed so the test ends.
        watchdog_.setSingleShot(false);
        watchdog_.setInterval(250);
        QObject::connect(&watchdog_, &QTimer::timeout, this, [this, watchdogMs] {
            if (sinceStart_.elapsed() < watchdogMs) return;
            if (!timedOut_) ADD_FAILURE() << "modal windows were still open after " << watchdogMs << " ms";
            timedOut_ = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
        });
        sinceStart_.start();
        watchdog_.start();
    }
    ~ModalDriver() override
    {
        qApp->removeEventFilter(this);
        if (!planned_.empty())
            ADD_FAILURE() << planned_.size() << " planned window(s) never opened; next: " << planned_.front().className;
    }

    // Runs STEPS, one per turn of its event loop, on the next modal window shown whose class
    // is CLASSNAME (or inherits it). Between two steps the window's own exec() runs: a window
    // whose loop has ended meanwhile is reported, not driven further.
    void onNext(const char* className, std::vector<Step> steps) { planned_.push_back({className, std::move(steps)}); }
    void onNext(const char* className, Step step) { onNext(className, std::vector<Step>{std::move(step)}); }
    bool allDone() const { return planned_.empty() && running_ == 0; }
    // The windows shown modally so far, by class name, in order.
    const QStringList& opened() const { return opened_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || !dialog->isModal()) return false;
        opened_ << QString::fromLatin1(dialog->metaObject()->className());
        if (planned_.empty() || !dialog->inherits(planned_.front().className)) return false;
        auto script = std::make_shared<Planned>(std::move(planned_.front()));
        planned_.pop_front();
        ++running_;
        runStep(QPointer<QDialog>(dialog), script, 0);
        return false;
    }

private:
    struct Planned {
        const char* className;
        std::vector<Step> steps;
    };

    void runStep(QPointer<QDialog> dialog, std::shared_ptr<Planned> script, std::size_t index)
    {
        QTimer::singleShot(0, this, [this, dialog, script, index] {
            if (!dialog || !dialog->isVisible()) {
                ADD_FAILURE() << script->className << " closed before step " << index + 1 << " of "
                              << script->steps.size() << " could run";
                --running_;
                return;
            }
            script->steps[index](*dialog);
            if (index + 1 < script->steps.size())
                runStep(dialog, script, index + 1);
            else
                --running_;
        });
    }

    std::deque<Planned> planned_;
    int running_ = 0;
    QStringList opened_;
    QTimer watchdog_;
    QElapsedTimer sinceStart_;
    bool timedOut_ = false;
};

// The button a tool bar shows for ACTION.
inline QAbstractButton* buttonOf(QAction* action)
{
    for (QObject* object : action->associatedObjects())
        if (auto* button = qobject_cast<QToolButton*>(object)) return button;
    return nullptr;
}

// The window is active before the operator's click lands in it: a click into another window
// activates that window first (a window manager may hand the focus around while windows open
// and close, and a synthesised click does not pass through it).
inline void activate(QWidget* widget)
{
    QWidget* window = widget->window();
    if (QApplication::activeWindow() != window) window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << window->metaObject()->className();
}

// Presses a button with the mouse, as the operator does.
inline void click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << button->text().toStdString();
    activate(button);
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}
inline void click(QAction* action) { click(buttonOf(action)); }

// Types TEXT into EDIT in place of what it holds, key by key.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Clicks the first cell of ROW of a grid.
inline void clickRow(QTableView* grid, int row)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    activate(grid);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Runs WINDOW under its own exec() with STEPS inside it; the last step leaves it closed.
inline void runWith(QDialog& window, std::vector<ModalDriver::Step> steps)
{
    ModalDriver driver;
    driver.onNext(window.metaObject()->className(), std::move(steps));
    runModal(window);
    EXPECT_TRUE(driver.allDone());
    EXPECT_FALSE(window.isVisible());
}

// A window that has just got the screen back from a window it opened: shown, on top of every
// other modal window, and taking input.
inline void expectOnTopAndReacting(QWidget& window)
{
    EXPECT_TRUE(window.isVisible()) << window.metaObject()->className();
    // The window system hands the keyboard back as the operator would see it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << window.metaObject()->className() << " is not the active window";
    EXPECT_TRUE(window.isEnabled());
    QWidget* top = QApplication::activeModalWidget();
    if (qobject_cast<QDialog*>(&window))
        EXPECT_EQ(top, &window) << (top ? top->metaObject()->className() : "no modal window");
    else
        EXPECT_EQ(top, nullptr) << (top ? top->metaObject()->className() : "");
}

}  // namespace tork::test
