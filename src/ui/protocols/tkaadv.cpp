/*
 * Shows the reference entries of the meridians read-only: a numbered meridian list, eight
 * caption-and-label fields beside it, and five tabs (a chart picture, then four tabs of read-only
 * text areas). The constructor builds every text area through textTab, which records it in areas_
 * under its tab, and only then selects the first list row. Selecting a row reaches
 * MeridianListClick, which looks up the entry whose key is the row plus one. It fills the fields
 * in kFields order, fills each tab's areas from areaTexts top to bottom and loads the chart
 * picture for the same key. fieldText, tabTexts and statusText read back what is on screen.
 */
#include "ui/protocols/tkaadv.h"

#include "core/app/meridiannames.h"
#include "core/app/meridians.h"
#include "core/app/messages.h"
#include "core/delivered/referencetexts.h"
#include "ui/widgets/keys.h"
#include "ui/widgets/pictureview.h"
#include "ui/widgets/toolbar.h"

#include <QAction>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace tork {
namespace {

using F = ReferenceField;

// The eight fields beside the list: caption and column.
constexpr std::array<std::pair<const char*, ReferenceField>, 8> kFields{{
    {"Properties:", F::DtEA1},
    {"Related to:", F::DtEA2},
    {"Five Elements:", F::DtEA4},
    {"Ten Heavenly Stems:", F::DtEA3},
    {"Meridian Time Cycle:", F::DtEA5},
    {"Measurement point:", F::DtPot1},
    {"Inhibiting point:", F::DtPot2},
    {"Stimulating point:", F::DtPot3},
}};

// Used only to build the accessible names of the text areas; a value outside the five cases yields
// an empty caption.
QString tabCaption(TKaadv::Tab tab)
{
    switch (tab) {
    case TKaadv::Tab::Chart: return TKaadv::tr("Chart");
    case TKaadv::Tab::Analysis: return TKaadv::tr("Analysis");
    case TKaadv::Tab::Ryodoraku: return TKaadv::tr("Ryodoraku");
    case TKaadv::Tab::Protocols: return TKaadv::tr("Protocols");
    case TKaadv::Tab::Dietary: return TKaadv::tr("Dietary Regimen");
    }
    return {};
}

// Two texts with an empty line between them.
QString withEmptyLine(const QString& first, const QString& second) { return first + QStringLiteral("\n\n") + second; }

// The text areas of each tab from top to bottom.
QStringList areaTexts(TKaadv::Tab tab, const ReferenceEntry& e)
{
    // The number of strings for each tab matches the area counts the constructor passes to textTab
    // (3, 2, 2, 2). Chart has no text areas, so it yields an empty list.
    switch (tab) {
    case TKaadv::Tab::Chart: break;
    case TKaadv::Tab::Analysis: return {e.text(F::DtMA1), e.text(F::DtMH1), e.text(F::DtML1)};
    case TKaadv::Tab::Ryodoraku: return {e.text(F::DtMH5), e.text(F::DtML5)};
    case TKaadv::Tab::Protocols:
        return {withEmptyLine(e.text(F::DtMH3), e.text(F::DtMH2)), withEmptyLine(e.text(F::DtML3), e.text(F::DtML2))};
    case TKaadv::Tab::Dietary: return {withEmptyLine(e.text(F::DtMA3), e.text(F::DtMH4)), e.text(F::DtML4)};
    }
    return {};
}

}  // namespace

TKaadv::TKaadv(const ReferenceTable& texts, QWidget* parent) : QDialog(parent), texts_(texts)
{
    setWindowTitle(tr("Meridian References"));
    auto* root = new QVBoxLayout(this);
    QToolBar* tools = makeToolBar(this);
    root->addWidget(tools);
    QAction* exit = addToolButton(tools, tr("      E&xit      "), QStyle::SP_DialogCloseButton, tr("Exit this function"));

    auto* top = new QHBoxLayout;
    auto* listSide = new QVBoxLayout;
    meridians_ = new QListWidget;
    listSide->addWidget(labelFor(tr("&Meridian"), meridians_));
    // "%2d" pads the number to two characters so the entries line up, e.g. " 3. " and "12. ".
    for (int n = 1; n <= kMeridianCount; ++n) {
        meridians_->addItem(QString::asprintf("%2d", n) + QStringLiteral(". ") + tr("%1 of %2").arg(meridianDisplayName(n), channelDisplayName(n)));
    }
    listSide->addWidget(meridians_);
    top->addLayout(listSide, 2);
    auto* form = new QFormLayout;
    for (int i = 0; i < int(kFields.size()); ++i) {
        auto* value = new QLabel;
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(QString::fromLatin1(kFields[i].first), value);
        // The caption is stored as the untranslated Latin-1 text, so fieldText must be asked with
        // exactly the kFields caption, such as "Properties:".
        fields_[i] = {QString::fromLatin1(kFields[i].first), value};
    }
    top->addLayout(form, 3);
    root->addLayout(top);

    pages_ = new QTabWidget;
    chart_ = new PictureView;
    chart_->setAccessibleName(tr("&Chart"));
    // Tabs are added in Tab enum order, so int(Tab) is the tab index;
    // setCurrentIndex(int(Tab::Chart)) below relies on this.
    pages_->addTab(chart_, tr("&Chart"));
    pages_->addTab(textTab(Tab::Analysis, 3), tr("&Analysis"));
    pages_->addTab(textTab(Tab::Ryodoraku, 2), tr("&Ryodoraku"));
    pages_->addTab(textTab(Tab::Protocols, 2), tr("&Protocols"));
    pages_->addTab(textTab(Tab::Dietary, 2), tr("&Dietary Regimen"));
    root->addWidget(pages_, 1);
    status_ = new QStatusBar;
    status_->setSizeGripEnabled(false);
    root->addWidget(status_);

    connect(exit, &QAction::triggered, this, &TKaadv::ExitClick);
    // currentRowChanged reports -1 when the list has no current row; that is ignored.
    connect(meridians_, &QListWidget::currentRowChanged, this, [this](int line) {
        if (line >= 0) MeridianListClick(line);
    });

    pages_->setCurrentIndex(int(Tab::Chart));
    // When the current row changes, the connection above fills the window for the first meridian.
    meridians_->setCurrentRow(0);
    status_->showMessage(tr("Click on the desired Meridian for related data."));
    resize(1000, 680);
}

QWidget* TKaadv::textTab(Tab tab, int areas)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (int i = 0; i < areas; ++i) {
        auto* area = new QTextEdit;
        area->setReadOnly(true);
        area->setTabChangesFocus(true);
        // Gives each area a distinct accessible name, e.g. "Analysis text 2 of 3".
        area->setAccessibleName(tr("%1 text %2 of %3").arg(tabCaption(tab)).arg(i + 1).arg(areas));
        layout->addWidget(area);
        // areas_ is indexed by int(tab); the Chart slot is never filled.
        areas_[int(tab)].push_back(area);
    }
    return page;
}

void TKaadv::MeridianListClick(int line)
{
    if (line < 0 || line >= kMeridianCount) return;
    // Signals are blocked while the row is moved so that a direct call does not run this handler a
    // second time through currentRowChanged.
    if (meridians_->currentRow() != line) {
        meridians_->blockSignals(true);
        meridians_->setCurrentRow(line);
        meridians_->blockSignals(false);
    }
    const int key = line + 1;
    // Row 0 looks up key 1, row 11 key 12.
    const Lookup<ReferenceEntry> found = texts_.entry(key);
    // A failed lookup is reported but not fatal: a default entry is used, so the fields and texts
    // are cleared rather than left showing the previous meridian.
    if (found.failed()) showMessage(MessageKind::CautionNotice, found.error());
    const ReferenceEntry entry = found.row().value_or(ReferenceEntry());
    for (int i = 0; i < int(kFields.size()); ++i) fields_[i].second->setText(entry.text(kFields[i].second));
    for (Tab tab : {Tab::Analysis, Tab::Ryodoraku, Tab::Protocols, Tab::Dietary}) {
        const QStringList texts = areaTexts(tab, entry);
        for (int i = 0; i < int(areas_[int(tab)].size()); ++i) {
            QTextEdit* area = areas_[int(tab)][i];
            area->clear();
            // Text made only of whitespace is shown as an empty area; texts.value(i) also yields
            // an empty string when the tab has more areas than texts.
            area->setPlainText(texts.value(i).trimmed().isEmpty() ? QString() : texts.value(i));
        }
    }
    chart_->setPicture(texts_.chart(key));
}

void TKaadv::ExitClick() { close(); }

QString TKaadv::fieldText(const QString& caption) const
{
    // Linear search over the eight captions; an unknown caption yields an empty string.
    for (const auto& [name, label] : fields_)
        if (name == caption) return label->text();
    return {};
}

QStringList TKaadv::tabTexts(Tab tab) const
{
    QStringList texts;
    for (QTextEdit* area : areas_[int(tab)]) texts << area->toPlainText();
    return texts;
}

QString TKaadv::statusText() const { return status_->currentMessage(); }

}  // namespace tork
