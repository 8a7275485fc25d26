#pragma once
// TAbortBox: the small "Print" window shown while a print job runs, whose "Cancel" stops the
// job between its pages, sections and lines. Any print job can be watched by it.

#include "drawing/report/printjob.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tork {

class TAbortBox : public QDialog, public PrintMonitor {
    Q_OBJECT
public:
    explicit TAbortBox(QWidget* parent = nullptr);

    // Shows the box and lets the windows take pending events once. The box blocks input to
    // the window that printed, so that no second job and no closing starts under a running one.
    void jobStarted(const QString& title) override;
    // Lets the windows take pending events (a click on "Cancel" among them) and tells
    // whether the job is cancelled.
    bool cancelRequested() override;
    void jobEnded() override;

    void BitBtn1Click();  // "Cancel"

    QPushButton* cancelButton() const { return cancel_; }

protected:
    void reject() override;  // Escape and the close button cancel too

private:
    QLabel* text_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool cancelled_ = false;
};

}  // namespace tork
