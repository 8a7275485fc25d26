#pragma once
// How one window opens another. Every function of the program is a modal window over the
// window that opened it; these pieces keep that chain sound however a window is closed.

#include <QDialog>
#include <QString>
#include <functional>
#include <map>

namespace tork {

// Sizes a window to fit the screen its opener is on and centres it, frame included, over the
// opener (over the screen for a maximised opener or none), wholly on the screen.
void placeOverOpener(QWidget& window, const QWidget* opener);

// Runs `window` modally over the window that opened it (its parent) and returns its result.
// It opens at its own size, made smaller where the screen is smaller, centred over the opener.
// The opener stays shown behind it: hiding a dialog ends its own exec(), which would unwind
// the opener's caller while the new window is still open. When `window` has closed, the
// opener is raised and activated again and its keyboard focus returns to where it was.
int runModal(QDialog& window);

// A window with closing steps (saving notes or settings, stopping a run) runs them however
// it is closed: its close button, an Exit button, Escape or accept(). Escape and accept()
// reach done() without passing closeEvent(), so the steps live behind done().
class ClosingDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    void done(int result) final;

protected:
    // The window's closing steps; false keeps the window open (a run that must stop first).
    virtual bool closingSteps() = 0;
};

using WindowFactory = std::function<QDialog*(QWidget* parent)>;

// The notice for a function this version has no window for.
QString notAvailableMessage();
void showNotAvailable();
// Makes the window, runs it modally over `opener` and deletes it; false when none was made.
bool runFactory(const WindowFactory& factory, QWidget* opener);

// The functions a window opens, each by the window that registers itself for it. A function
// without a window says so instead of being silently dead.
template <typename Function>
class FunctionWindows {
public:
    void add(Function function, WindowFactory factory) { factories_[function] = std::move(factory); }
    bool has(Function function) const { return factories_.count(function) > 0; }

    // Opens the function's window modally over `opener`; returns whether a window was shown.
    bool open(Function function, QWidget* opener) const
    {
        const auto it = factories_.find(function);
        if (it == factories_.end()) {
            showNotAvailable();
            return false;
        }
        return runFactory(it->second, opener);
    }

private:
    std::map<Function, WindowFactory> factories_;
};

}  // namespace tork
