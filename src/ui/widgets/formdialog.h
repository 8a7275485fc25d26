#pragma once
// A form of typed data. Every close that does not save (Escape, the window's close button, an
// Exit button: all of them reach reject()) asks "Discard the changes?" while the fields hold
// something other than what they held when the form was filled; No, the default, keeps the
// form open with the typing. A form that was not edited closes without a question.

#include <QDialog>
#include <QStringList>

namespace tork {

QString discardQuestion();

class FormDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    bool hasUnsavedEdits() const { return content() != saved_; }
    void reject() override;

protected:
    // Takes what the fields hold now as saved: called once the form is filled.
    void markSaved() { saved_ = content(); }
    // What the fields hold: the text, choice, date or check of every input control of the form.
    // A form with content no input control shows (a picture) adds it here.
    virtual QStringList content() const;

private:
    QStringList saved_;
};

}  // namespace tork
