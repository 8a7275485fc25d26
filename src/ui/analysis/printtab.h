#pragma once
// The "Print" tab of the analysis window: which sections, charts and texts the printed report
// holds, its format, colour mode, font size and top margin, and the buttons that print it,
// preview it, save it as a PDF and set up the printer. Its options live in the settings as the
// 42-character options string, read when the window is shown and written when it closes.

#include "core/analysis/analysis.h"
#include "core/protocols/protocolstore.h"
#include "drawing/report/printoptions.h"
#include "drawing/report/reportinput.h"
#include "ui/records/recordscontext.h"
#include "ui/report/reportoutput.h"

#include <QWidget>
#include <functional>
#include <map>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tork {

class LedDisplay;
class ReferenceTexts;

// What the window shows at the moment a job starts.
struct ShownAnalysis {
    const AnalysisRecord& record;
    const AnalysisResult& result;
    QString notes;
    // The user protocols the window recommends, or nullptr to match them for the report.
    const std::vector<ProtocolHeading>* applications = nullptr;
};

class PrintTab : public QWidget {
    Q_OBJECT
public:
    PrintTab(const RecordsContext& context, const ReferenceTexts& texts, std::function<ShownAnalysis()> shown,
             QWidget* parent = nullptr);

    // The window's show and close steps: the options from and into the settings.
    void FormShow();
    void FormClose();

    PrintOptions options() const;
    void setOptions(const PrintOptions& options);
    // The report's input as the window shows it now, with the tab's options.
    ReportInput reportInput() const;

    // Handlers, named after their controls.
    void BitBtn2Click();  // "Print"
    void BitBtn3Click();  // "Printer Setup"
    void PreviewClick();
    void SaveAsPdfClick();
    void CheckBox32Click();  // "Patient Data" enables its "Detailed" / "Simple"
    void CheckBox1Click();   // "Data of Meridian Measurement" enables "Compensated Value"
    void CheckBox4Click();   // "Meridian Analysis" enables "Ryodoraku Analysis"
    void CheckBox13Click();  // "Protocols Advice of Points" enables "Protocols Advice of Herbs"
    void CheckBox30Click();  // "Form Feed " enables the margin controls
    void ComboBox1Change(int index);
    void UpDown1Click(int position);

    // The control of an options position: its check box, or the radio button that stands for '1'.
    QAbstractButton* optionControl(int position) const;
    // The other radio button of a pair ('0').
    QRadioButton* otherChoice(int position) const;
    QComboBox* unitBox() const { return unit_; }
    QSpinBox* stepper() const { return stepper_; }
    LedDisplay* marginDisplay() const { return display_; }
    double topMarginMm() const { return topMarginMm_; }
    QPushButton* button(const QString& caption) const;

private:
    QCheckBox* check(int position, const QString& caption);
    // The choices are announced with TITLE, or with SPOKEN_TITLE where the pair has no title.
    QGroupBox* radioPair(int position, const QString& title, const QString& one, const QString& zero,
                         const QString& spokenTitle = {});
    QGroupBox* chartGroup(const QString& title, std::initializer_list<std::pair<int, const char*>> charts);
    void enableDependents();
    void showMargin();
    DrawDocument document() const;

    RecordsContext context_;
    const ReferenceTexts& texts_;
    std::function<ShownAnalysis()> shown_;
    ReportOutput output_;
    std::map<int, QAbstractButton*> controls_;
    std::map<int, QRadioButton*> zeroChoices_;
    std::map<QString, QPushButton*> buttons_;
    QComboBox* unit_ = nullptr;
    QSpinBox* stepper_ = nullptr;
    LedDisplay* display_ = nullptr;
    double topMarginMm_ = 20;
    bool showingMargin_ = false;
};

}  // namespace tork
