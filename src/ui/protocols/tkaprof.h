#pragma once
// TKaProf, "Customized Therapy": the user's therapy protocols and their conditions. The
// protocol list and the condition list of the current protocol, the protocol's therapy text,
// picture and launch buttons, and the condition groups. A condition is written in append or
// edit mode and posted by "OK" together with the protocol's text; protocols are added and
// revised in the protocol form TKaProM.

#include "core/protocols/protocolstore.h"
#include "ui/records/recordscontext.h"
#include "ui/widgets/modal.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;

namespace tork {

class ConditionEditor;
class PictureView;

class TKaProf : public ClosingDialog {
    Q_OBJECT
public:
    enum class Mode { Inquire, Append, Edit };

    explicit TKaProf(const RecordsContext& context, QWidget* parent = nullptr);
    ~TKaProf() override;

    // Handlers, named after their controls and events.
    void AddProtocolClick();
    void EditProtocolClick();
    void DeleteProtocolClick();
    void AddConditionClick();
    void EditConditionClick();
    void DeleteConditionClick();
    void OkClick();
    void AbortClick();
    void ExitClick();
    void ProtocolListEnter();
    void ConditionListEnter();
    void ProtocolListSelect(int row);
    void ConditionListSelect(int row);
    void FunctionButtonClick(int n);  // 1..4
    void PictureEditClick();
    void PictureClearClick();

    // What the window shows, for tests.
    Mode mode() const { return mode_; }
    QString statusText() const;
    QString countsText() const;
    // A tool bar entry by its caption ("Add PTC", "OK", ...).
    QAction* tool(const QString& caption) const;
    QTableWidget* protocolList() const { return protocolList_; }
    QTableWidget* conditionList() const { return conditionList_; }
    ConditionEditor* conditionEditor() const { return editor_; }
    QLineEdit* protocolNameField() const { return protocolName_; }
    QLineEdit* conditionNameField() const { return conditionName_; }
    QLineEdit* conditionNoteField() const { return conditionNote_; }
    QCheckBox* mustBox() const { return must_; }
    QPlainTextEdit* descriptionBox() const { return description_; }
    PictureView* picture() const { return picture_; }
    QPushButton* functionButton(int n) const { return functionButtons_[n - 1]; }
    const std::optional<ProtocolRecord>& currentProtocol() const { return protocol_; }

protected:
    // Closing is Exit: only in inquire mode, so that a condition being written is posted or
    // aborted first.
    bool closingSteps() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class ListFocus { Protocols, Conditions };

    QWidget* buildProtocolData();
    void loadProtocols(const QString& select);
    void showProtocol();
    void showCondition();
    void writeCounts();
    void setMode(Mode mode);
    void enterList(ListFocus focus);
    void setEditingEnabled(bool enabled);
    void beginConditionEdit(Mode mode);
    bool askDelete(const QString& what, const QString& name);
    int currentConditionRow() const;

    RecordsContext context_;
    Mode mode_ = Mode::Inquire;
    ListFocus focus_ = ListFocus::Protocols;
    std::vector<ProtocolHeading> protocols_;
    std::optional<ProtocolRecord> protocol_;
    std::vector<ConditionRecord> conditions_;
    ConditionRecord pending_;  // the condition being written in append or edit mode

    std::map<QString, QAction*> tools_;
    QTableWidget* protocolList_ = nullptr;
    QTableWidget* conditionList_ = nullptr;
    QLabel* counts_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    PictureView* picture_ = nullptr;
    QPushButton* pictureEdit_ = nullptr;
    QPushButton* pictureClear_ = nullptr;
    QCheckBox* scale_ = nullptr;
    std::array<QPushButton*, 4> functionButtons_{};
    QLineEdit* protocolNumber_ = nullptr;
    QLineEdit* protocolName_ = nullptr;
    QLineEdit* conditionName_ = nullptr;
    QLineEdit* conditionNote_ = nullptr;
    QCheckBox* must_ = nullptr;
    ConditionEditor* editor_ = nullptr;
    QStatusBar* status_ = nullptr;
};

}  // namespace tork
