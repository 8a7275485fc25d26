#pragma once
// TKadec, "Meridian Measurement": guides the operator through the 24 points, shows the live
// reading, its graph and steadiness, and keeps the current measurement's table. The run
// itself is the MeasuringRun engine; this window shows what it reports and passes the
// operator's clicks on to it.

#include "core/measure/measuringrun.h"
#include "ui/widgets/modal.h"

#include <QDialog>
#include <QElapsedTimer>
#include <functional>
#include <array>

class QAction;
class QLabel;
class QPushButton;
class QSlider;
class QStatusBar;
class QTableWidget;
class QTimer;
class QToolButton;

namespace tork {

class DeviceLink;
class Lamp;
class LedDisplay;
class MeasureGraph;
class SegmentedBar;

// The windows this one opens; each is registered by the program.
enum class MeasureFunction { Analyze, Save, Recall, Manual, Compare };

class TKadec : public ClosingDialog {
    Q_OBJECT
public:
    TKadec(ProgramState& state, CurrentMeasurement& measurement, DeviceLink& link, Clock& clock,
           QWidget* parent = nullptr);
    ~TKadec() override;

    // Registers the window a function opens; a function without one says it is not available.
    void setFunctionWindow(MeasureFunction function, WindowFactory factory);

    MeasuringRun& run() { return run_; }

    // Handlers, named after their controls and events.
    void FormShow();
    void ToolStartClick();
    void ToolStopClick();
    void ToolAnalyzeClick();
    void ToolSaveClick();
    void ToolRecallClick();
    void ToolClearClick();
    void ToolManualClick();
    void ToolCompareClick();
    void ToolQuitClick();
    void ManualStartClick();
    void AdvStringGrid1ClickCell(int row, int column);
    void SensitivityChange(int position);
    void TableModeClick();
    void GenderClick();
    void SoundMenuClick(int sound);
    void PotentialMenuClick(bool high);
    void PictureMenuClick(int style);
    void MethodMenuClick(bool automatic);
    void ChannelMenuClick(int channel);

    // The window's controls by name, so that a misspelt one fails to compile.
    enum class Tool { Start, Stop, Analyze, Save, Recall, Clear, Manual, Compare, Quit, Count };
    enum class Menu { Sound, Potential, Picture, Method, Channel, Count };
    // Each reading has its LED display and the bar under it (Progress: the time bar).
    enum class Reading { Value, Compensated, Quality, Progress, Count };
    enum class Field {
        Avg, Location, MeridianName, PointName, SamplingRate, NextPoint,
        PatientNo, Name, DateOfBirth, Telephone, Age, MeasurementDate, MeasurementTime, MeasurementAge,
        Count
    };

    // What the window shows, for tests.
    QTableWidget* table() const { return table_; }
    QAction* toolAction(Tool tool) const { return tools_[std::size_t(tool)]; }
    QPushButton* manualStartButton() const { return manualStart_; }
    QPushButton* tableModeButton() const { return tableMode_; }
    QPushButton* genderButton() const { return gender_; }
    QToolButton* menuButton(Menu menu) const { return menus_[std::size_t(menu)]; }
    QSlider* sensitivitySlider() const { return sensitivity_; }
    LedDisplay* led(Reading reading) const { return leds_[std::size_t(reading)]; }
    LedDisplay* sensitivityLed() const { return sensitivityLed_; }
    SegmentedBar* bar(Reading reading) const { return bars_[std::size_t(reading)]; }
    Lamp* stabilityLamp() const { return stabilityLamp_; }
    MeasureGraph* graph() const { return graph_; }
    QLabel* pointPicture() const { return picture_; }
    QString fieldText(Field field) const;
    QString statusText() const;
    // Shown while the last calibration of this run failed.
    QLabel* calibrationWarning() const { return calibrationWarning_; }
    bool showsQuality() const { return qualityView_; }
    // What a close during a run says: the window closes only as its Quit allows.
    static QString runningCloseMessage();

protected:
    void showEvent(QShowEvent* event) override;
    // Stores the settings; during a run the window stays open and says why (Quit is disabled then).
    bool closingSteps() override;

private:
    void buildLayout();
    void buildMenus();
    QLabel* addField(Field field);
    QLabel* field(Field f) const { return fields_[std::size_t(f)]; }
    QToolButton* menu(Menu m) const { return menus_[std::size_t(m)]; }
    void refreshMenus();
    void refreshPatient();
    void refreshTable();
    void refreshMeasurementTime();
    void setIdleButtons();
    void setRunButtons();
    void showGuide(int position);
    void clearGuide();
    void loadPicture(int me);
    void resetDisplays();
    void presentSample();
    void schedulePresent();
    void openWindow(MeasureFunction function, bool needsOnline);
    bool refuseOffline();
    void clearCurrentMeasurement();

    void onRunStarted();
    void onRunFinished();
    void onPointOpened(int position);
    void onSamplingStarted();
    void onSampled(const SampleView& sample);
    void onContactLost();
    void onPointCompleted(int position, int me, Stability stability);
    void onCountdown(int remainingMs);
    void onPauseFinished();

    ProgramState& state_;
    CurrentMeasurement& measurement_;
    DeviceLink& link_;
    MeasuringRun run_;
    FunctionWindows<MeasureFunction> windows_;

    QTableWidget* table_ = nullptr;
    std::array<QAction*, std::size_t(Tool::Count)> tools_{};
    std::array<QToolButton*, std::size_t(Menu::Count)> menus_{};
    std::array<QLabel*, std::size_t(Field::Count)> fields_{};
    std::array<LedDisplay*, std::size_t(Reading::Count)> leds_{};
    std::array<SegmentedBar*, std::size_t(Reading::Count)> bars_{};
    LedDisplay* sensitivityLed_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* pictureUpper_ = nullptr;
    QLabel* pictureLower_ = nullptr;
    QPushButton* manualStart_ = nullptr;
    QPushButton* tableMode_ = nullptr;
    QPushButton* gender_ = nullptr;
    QSlider* sensitivity_ = nullptr;
    Lamp* stabilityLamp_ = nullptr;
    MeasureGraph* graph_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* calibrationWarning_ = nullptr;

    bool qualityView_ = false;
    bool hasSample_ = false;
    SampleView latest_;
    // Displays follow the readings at the screen's pace, never once per reading.
    QElapsedTimer frameClock_;
    QTimer* frameTimer_ = nullptr;
};

// The measurement window for the main window's "Measure" function.
TKadec* createMeasurementWindow(ProgramState& state, CurrentMeasurement& measurement, DeviceLink& link, Clock& clock,
                                QWidget* parent);

}  // namespace tork
