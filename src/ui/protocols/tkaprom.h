#pragma once
// TKaProM, "Protocol Addition and Revision": the form in which a user protocol is added (a new
// number, refused when taken in any letter case) or revised (everything but its number): name,
// picture, therapy description and four launch buttons.

#include "core/protocols/protocolstore.h"

#include "ui/widgets/formdialog.h"

#include <QSqlDatabase>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tork {

class LaunchRows;
class PictureView;

class TKaProM : public FormDialog {
    Q_OBJECT
public:
    // Add mode without PROTOCOL (every field empty), edit mode with it. PLAY_SOUND sounds a
    // signal of the instrument's tone table.
    TKaProM(QSqlDatabase db, std::optional<ProtocolRecord> protocol, std::function<void(int)> playSound, QWidget* parent = nullptr);

    // The number of the protocol saved, for the protocol window to find it again.
    QString savedNumber() const { return savedNumber_; }

    // Handlers, named after their controls.
    void SaveClick();
    void ExitClick();
    void PictureEditClick();
    void PictureClearClick();

    QLineEdit* numberField() const { return number_; }
    QLineEdit* nameField() const { return name_; }
    QPlainTextEdit* descriptionBox() const { return description_; }
    QCheckBox* actualSizeBox() const { return actualSize_; }
    PictureView* picture() const { return picture_; }
    LaunchRows* functions() const { return functions_; }
    QAction* saveButton() const { return save_; }

protected:
    QStringList content() const override;

private:
    ProtocolRecord formRecord() const;

    QSqlDatabase db_;
    std::optional<ProtocolRecord> editing_;
    std::function<void(int)> playSound_;
    QString savedNumber_;
    QLineEdit* number_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QCheckBox* actualSize_ = nullptr;
    PictureView* picture_ = nullptr;
    LaunchRows* functions_ = nullptr;
    QAction* save_ = nullptr;
};

}  // namespace tork
