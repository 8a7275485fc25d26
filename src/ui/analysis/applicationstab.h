#pragma once
// The "Applications" tab of the analysis window: the user's protocols recommended for the
// measurement, with the selected one's therapy text, its picture ("Scale" at its own size,
// "Fit" stretched) and its four program buttons, which start their programs through the
// launcher shared with the main window's Fn buttons.

#include "core/protocols/protocolstore.h"

#include <QSqlDatabase>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace tork {

class PictureView;

class ApplicationsTab : public QWidget {
    Q_OBJECT
public:
    // DB is the main database, where the recommended protocols are found again by MKEY;
    // PASTE appends blocks of selected text to the notes.
    ApplicationsTab(QSqlDatabase db, std::function<void(const QStringList&)> paste, QWidget* parent = nullptr);

    // Lists the recommended protocols and shows the first, or clears the tab when there is none.
    void setProtocols(const std::vector<ProtocolHeading>& recommended);

    // Handlers, named after their controls.
    void ListClick(int row);
    void FunctionButtonClick(int n);  // 1..4
    void AllClick();
    void PasteClick();

    QListWidget* list() const { return list_; }
    QTextEdit* explanation() const { return explanation_; }
    PictureView* picture() const { return picture_; }
    QString scaleCaption() const;
    QString descriptionText() const;
    QPushButton* functionButton(int n) const { return functionButtons_[n - 1]; }
    QPushButton* pasteButton() const { return paste_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showProtocol(std::optional<ProtocolRecord> protocol);
    void updatePaste();

    QSqlDatabase db_;
    std::function<void(const QStringList&)> pasteToNotes_;
    std::vector<ProtocolHeading> recommended_;
    std::optional<ProtocolRecord> shown_;
    QListWidget* list_ = nullptr;
    QTextEdit* explanation_ = nullptr;
    PictureView* picture_ = nullptr;
    QLabel* scale_ = nullptr;
    QLabel* description_ = nullptr;
    std::array<QPushButton*, 4> functionButtons_{};
    QPushButton* all_ = nullptr;
    QPushButton* paste_ = nullptr;
};

}  // namespace tork
