#pragma once
// The simulator panel, shown when the program runs with --simulate: the hands of the
// practitioner on the simulated instrument (touch or lift the probe, choose the virtual
// patient, unplug, inject refusals and the probe fault, the virtual operator on or off).
// It docks at the screen's right edge as a narrow strip that covers none of the program's
// controls; a click on the strip (or Return or Space on it) opens the panel beside it and closes it
// again. The strip is the panel's own way to get out of the way: it has no frame of the window
// system, whose minimise would take the program's windows with it.

#include "core/device/patientprofile.h"

#include <QWidget>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tork {

class SimulatedInstrument;
class VirtualOperator;

class SimulatorPanel final : public QWidget {
    Q_OBJECT
public:
    SimulatorPanel(SimulatedInstrument& instrument, VirtualOperator& virtualOperator,
                   std::vector<PatientProfile> profiles, QWidget* parent = nullptr);
    ~SimulatorPanel() override;

    // Handlers
    void ProfileChange(int index);
    void TouchPointClick();
    void TouchReferenceClick();
    void LiftClick();
    void PlugClick();
    void RefuseClick();
    void RefusalRateChange(int percent);
    void LatencyChange(int ms);
    void FaultToggle(bool on);
    void OperatorToggle(bool on);
    void KindChange(int index);
    void ReferenceChange(int counts);

    // What the panel shows, for tests.
    QString stateText() const;
    QComboBox* profileBox() const { return profile_; }
    QSpinBox* pointBox() const { return point_; }
    QPushButton* plugButton() const { return plug_; }
    QCheckBox* operatorBox() const { return operator_; }
    QComboBox* kindBox() const { return kind_; }
    QSpinBox* referenceBox() const { return reference_; }
    QAbstractButton* stripButton() const { return strip_; }

    // Opens the panel beside its strip, or closes it to the strip; it stays docked.
    void setExpanded(bool expanded);
    bool isExpanded() const;
    // Puts the panel at the right edge of the screen, half way down.
    void dock();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void followModalWindow(QWidget* window, bool shown);
    bool ownsWindow(const QWidget* window) const;
    void carryByOwner();

    SimulatedInstrument& instrument_;
    VirtualOperator& operator_ref_;
    std::vector<PatientProfile> profiles_;
    QComboBox* profile_;
    QSpinBox* point_;
    QPushButton* plug_;
    QSpinBox* refusalRate_;
    QSpinBox* latency_;
    QCheckBox* fault_;
    QCheckBox* operator_;
    QComboBox* kind_;
    QSpinBox* reference_;
    QLabel* state_;
    QAbstractButton* strip_;
    QWidget* body_;
    QList<QWidget*> modalStack_;
    QWidget* homeParent_;
};

}  // namespace tork
