#pragma once
// TKaCust, "User Information Setup": the four captions of the main window and the report
// title, and the six launch buttons Fn1 .. Fn6 of the main window (shown or not, description,
// program, parameter), and the language the program speaks from its next start. Save writes the
// settings file; Exit changes nothing.

#include "core/app/programstate.h"

#include "ui/widgets/formdialog.h"

#include <array>

class QAction;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace tork {

class LaunchRows;

class TKaCust : public FormDialog {
    Q_OBJECT
public:
    explicit TKaCust(ProgramState& state, QWidget* parent = nullptr);

    // Handlers, named after their controls.
    void SaveClick();
    void ExitClick();

    QTabWidget* pages() const { return pages_; }
    // "User Name 1", "User Name 2", "User Data 1", "User Data 2".
    QLineEdit* captionField(int index) const { return captions_[index]; }
    LaunchRows* links() const { return links_; }
    // The language choice: the desktop's language first, then each language by its code.
    QComboBox* languageChoice() const { return language_; }
    QAction* saveAction() const { return save_; }
    QAction* exitAction() const { return exit_; }

private:
    ProgramState& state_;
    QTabWidget* pages_ = nullptr;
    std::array<QLineEdit*, 4> captions_{};
    LaunchRows* links_ = nullptr;
    QComboBox* language_ = nullptr;
    QAction* save_ = nullptr;
    QAction* exit_ = nullptr;
};

}  // namespace tork
