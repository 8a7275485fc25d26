#pragma once
// TKaDgcF, "Digital Calibration System": calibrates the instrument against its reference
// contact. The calibration itself is the CalibrationRun engine; this window shows what it
// reports (LED displays, lamps, bars, meters, graphs, counts and calibration bytes) and passes
// the operator's Start, Stop and menu choices on to it.

#include "core/measure/calibrationrun.h"
#include "ui/widgets/modal.h"

#include <QDialog>
#include <array>
#include <map>

class QAction;
class QActionGroup;
class QLabel;
class QStatusBar;
class QToolButton;
class QWidget;

namespace tork {

class CalibrationGraph;
class DialMeter;
class FramePacer;
class Lamp;
class LedDisplay;
class SegmentedBar;

class TKaDgcF : public ClosingDialog {
    Q_OBJECT
public:
    TKaDgcF(ProgramState& state, DeviceLink& link, Clock& clock, QWidget* parent = nullptr);
    ~TKaDgcF() override;

    CalibrationRun& run() { return run_; }

    // Handlers, named after their controls and events.
    void FormShow();
    void ToolStartClick();
    void ToolStopClick();
    void ToolExitClick();
    void ModeMenuClick(CalibrationMode mode);
    void SoundMenuClick(int sound);

    // What the window shows, for tests. Potentials: false normal, true high.
    QAction* toolAction(const QString& caption) const;
    QToolButton* menuButton(const QString& caption) const;
    // The checked entry of a tool bar menu.
    QString checkedMenuEntry(const QString& caption) const;
    LedDisplay* led(bool high) const { return leds_[high ? 1 : 0]; }
    SegmentedBar* bar(bool high) const { return bars_[high ? 1 : 0]; }
    DialMeter* meter(bool high) const { return meters_[high ? 1 : 0]; }
    CalibrationGraph* graph(bool high) const { return graphs_[high ? 1 : 0]; }
    Lamp* lamp(int number) const { return lamps_.at(number - 1); }
    QWidget* registerPanel() const { return registerPanel_; }
    // The text beside a caption: "Previous Cal. Date:", "SDV-L:", "SDV-H:", or a register
    // row "CRG-L:" ... "MRG-H:" in the column "Previous" or "Current".
    QString fieldText(const QString& caption) const;
    QString registerText(const QString& row, bool current) const;
    QString countdownText() const;
    QString statusText() const;
    // What a close during a calibration says: the window closes only as its Exit allows.
    static QString runningCloseMessage();

protected:
    // Stores the settings; during a calibration the window stays open and says why.
    bool closingSteps() override;

private:
    void buildLayout();
    void buildMenus();
    QWidget* buildPotentialColumn(bool high);
    QWidget* buildInformation();
    void setIdleButtons(bool idle);
    void refreshMenus();
    void showBytes(const std::optional<CalibrationBytes>& bytes, bool current);
    void showLamp(int lamp, Indicator colour, bool blinking);
    void presentReadings();

    // What changes with every reading, kept as it comes and shown at the screen's pace.
    struct Readings {
        std::array<QString, 2> ledTexts;
        std::array<Indicator, 2> ledColours{};
        std::array<int, 2> bars{};
        int meters = 0;
        std::array<QString, 2> counts;  // beside SDV-L and SDV-H
        QString countdown;
    };

    CalibrationRun run_;
    Readings readings_;
    FramePacer* pacer_ = nullptr;

    std::map<QString, QAction*> actions_;
    std::map<QString, QToolButton*> menuButtons_;
    QActionGroup* modeChoices_ = nullptr;
    QActionGroup* soundChoices_ = nullptr;
    std::array<LedDisplay*, 2> leds_{};
    std::array<SegmentedBar*, 2> bars_{};
    std::array<DialMeter*, 2> meters_{};
    std::array<CalibrationGraph*, 2> graphs_{};
    std::array<Lamp*, 6> lamps_{};
    std::map<QString, QLabel*> fields_;
    std::map<QString, std::array<QLabel*, 2>> registerFields_;
    QWidget* registerPanel_ = nullptr;
    QLabel* countdown_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
};

}  // namespace tork
