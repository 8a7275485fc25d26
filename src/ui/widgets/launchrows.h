#pragma once
// Rows of launch buttons to edit: per row a box (the button is in use), a description, a
// program with a browse button, a parameter or document with a browse button and "Test",
// which starts the row as it stands through the launcher. The protocol form has four such
// rows ("Funct 1" ..), the user setup six ("Func 1" ..).

#include <QString>
#include <QWidget>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tork {

// A text field whose hint is its own text.
QLineEdit* selfHintingField(int maxLength = 32767);

struct LaunchRow {
    bool inUse = false;
    QString description;
    QString program;
    QString parameters;
};

class LaunchRows : public QWidget {
    Q_OBJECT
public:
    // BOX_CAPTION holds %1 for the row number (and a mnemonic before it). Each row's fields are
// announced with the row's caption ("Funct 1 Description").
    LaunchRows(int count, const QString& boxCaption, QWidget* parent = nullptr);

    int count() const { return int(rows_.size()); }
    void setRows(const std::vector<LaunchRow>& rows);
    // The rows as typed.
    std::vector<LaunchRow> rows() const;

    // Handlers of row n (1-based).
    void TestClick(int n);
    void ProgramBrowseClick(int n);
    void ParameterBrowseClick(int n);

    QCheckBox* box(int n) const { return rows_[n - 1].box; }
    QLineEdit* description(int n) const { return rows_[n - 1].description; }
    QLineEdit* program(int n) const { return rows_[n - 1].program; }
    QLineEdit* parameters(int n) const { return rows_[n - 1].parameters; }
    QPushButton* testButton(int n) const { return rows_[n - 1].test; }

private:
    struct Row {
        QCheckBox* box = nullptr;
        QLineEdit* description = nullptr;
        QLineEdit* program = nullptr;
        QLineEdit* parameters = nullptr;
        QPushButton* test = nullptr;
    };
    std::vector<Row> rows_;
};

}  // namespace tork
