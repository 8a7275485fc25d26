#pragma once
// TKaadv, "Meridian References": the reference entries of the twelve meridians (KAMTDB keys 1
// to 12) with their eight fields, the chart picture and the texts of the Analysis, Ryodoraku,
// Protocols and Dietary Regimen tabs, unscrambled as they are shown. Nothing is written.


#include <QDialog>
#include <array>
#include <vector>

class QLabel;
class QListWidget;
class QStatusBar;
class QTabWidget;
class QTextEdit;

namespace tork {

class PictureView;
class ReferenceTable;

class TKaadv : public QDialog {
    Q_OBJECT
public:
    // The five tabs, in their order.
    enum class Tab : int { Chart, Analysis, Ryodoraku, Protocols, Dietary };

    explicit TKaadv(const ReferenceTable& texts, QWidget* parent = nullptr);

    // Handlers, named after their controls.
    void MeridianListClick(int line);  // 0..11
    void ExitClick();

    QListWidget* meridianList() const { return meridians_; }
    QTabWidget* pages() const { return pages_; }
    // The field beside a caption such as "Properties:".
    QString fieldText(const QString& caption) const;
    // The text areas of a tab, from top to bottom.
    QStringList tabTexts(Tab tab) const;
    PictureView* chart() const { return chart_; }
    QString statusText() const;

private:
    QWidget* textTab(Tab tab, int areas);

    const ReferenceTable& texts_;
    QListWidget* meridians_ = nullptr;
    std::array<std::pair<QString, QLabel*>, 8> fields_{};
    QTabWidget* pages_ = nullptr;
    PictureView* chart_ = nullptr;
    std::array<std::vector<QTextEdit*>, 5> areas_{};
    QStatusBar* status_ = nullptr;
};

}  // namespace tork
