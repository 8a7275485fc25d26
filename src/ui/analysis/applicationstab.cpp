/*
 * Shows the practitioner's protocols recommended for a measurement. `setProtocols` fills the list
 * and selects row 0, which fires `currentRowChanged` into `ListClick`. `ListClick` reads the full
 * protocol record from the database by its key and passes it to `showProtocol`. That method keeps
 * it in `shown_` and refreshes the text, picture, scale caption and the four program buttons; the
 * buttons launch their programs from `shown_`. Selecting text in the explanation enables Paste,
 * which hands the selection to the notes callback.
 */
#include "ui/analysis/applicationstab.h"

#include "core/app/messages.h"
#include "core/protocols/programconsent.h"
#include "ui/widgets/pictureview.h"
#include "ui/widgets/textselection.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tork {

namespace {
// Marked for translation only; `tr(kNoOwnProtocol)` translates it later under this same context.
const char* const kNoOwnProtocol = QT_TRANSLATE_NOOP(
    "tork::ApplicationsTab",
    "None of your own protocols fits this measurement. Your own protocols, with the conditions that bring them up here, "
    "are made in \"Therapy Setup\".");
}  // namespace

ApplicationsTab::ApplicationsTab(QSqlDatabase db, std::function<void(const QStringList&)> paste, QWidget* parent)
    : QWidget(parent), db_(std::move(db)), pasteToNotes_(std::move(paste))
{
    auto* layout = new QGridLayout(this);
    list_ = new QListWidget;
    list_->setAccessibleName(tr("Analysis List"));
    layout->addWidget(new QLabel(tr("Analysis List")), 0, 0);
    // The list spans rows 1 to 3 of column 0.
    layout->addWidget(list_, 1, 0, 3, 1);
    layout->addWidget(new QLabel(tr("Detailed Explanation")), 0, 1);
    explanation_ = new QTextEdit;
    explanation_->setReadOnly(true);
    explanation_->setTabChangesFocus(true);
    explanation_->setAccessibleName(tr("Detailed Explanation"));
    layout->addWidget(explanation_, 1, 1);

    auto* side = new QVBoxLayout;
    scale_ = new QLabel;
    side->addWidget(scale_);
    picture_ = new PictureView;
    picture_->setMinimumSize(200, 180);
    side->addWidget(picture_, 1);
    auto* descriptionRow = new QHBoxLayout;
    descriptionRow->addWidget(new QLabel(tr("Description:")));
    description_ = new QLabel;
    description_->setWordWrap(true);
    descriptionRow->addWidget(description_, 1);
    side->addLayout(descriptionRow);
    auto* functions = new QHBoxLayout;
    // The buttons carry mnemonics &1 to &4 and stay disabled until `showProtocol` finds their
    // function flag set.
    for (int n = 1; n <= 4; ++n) {
        auto* button = new QPushButton(QStringLiteral("&") + QString::number(n));
        button->setAccessibleName(tr("Function %1").arg(n));
        button->setEnabled(false);
        // Lets `eventFilter` see mouse entry and exit on each button for the description line.
        button->installEventFilter(this);
        // Each button passes its own number, 1 to 4, to the handler.
        connect(button, &QPushButton::clicked, this, [this, n] { FunctionButtonClick(n); });
        functions->addWidget(button);
        functionButtons_[n - 1] = button;
    }
    side->addLayout(functions);
    layout->addLayout(side, 0, 2, 4, 1);

    const PasteButtons pasteButtons = makePasteButtons();
    all_ = pasteButtons.all;
    paste_ = pasteButtons.paste;
    layout->addLayout(pasteButtons.row, 4, 0, 1, 3);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(2, 1);

    // A cleared list reports row -1, which is ignored.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) ListClick(row);
    });
    connect(explanation_, &QTextEdit::selectionChanged, this, &ApplicationsTab::updatePaste);
    connect(all_, &QPushButton::clicked, this, &ApplicationsTab::AllClick);
    connect(paste_, &QPushButton::clicked, this, &ApplicationsTab::PasteClick);
    // The tab starts with no protocol shown.
    showProtocol(std::nullopt);
}

void ApplicationsTab::setProtocols(const std::vector<ProtocolHeading>& recommended)
{
    recommended_ = recommended;
    // Signals are blocked while the list is refilled, so no row change fires on a partial list.
    // The wanted row is set afterwards with signals back on.
    list_->blockSignals(true);
    list_->clear();
    for (const ProtocolHeading& p : recommended_) list_->addItem(p.name);
    list_->blockSignals(false);
    // An empty tab says where the practitioner's own protocols come from.
    explanation_->setPlaceholderText(recommended_.empty() ? tr(kNoOwnProtocol) : QString());
    if (recommended_.empty()) {
        showProtocol(std::nullopt);
        return;
    }
    // After `clear()` the current row is -1, so selecting row 0 is a change. It fires
    // `ListClick(0)`.
    list_->setCurrentRow(0);
}

void ApplicationsTab::ListClick(int row)
{
    // Rows outside the recommended list are ignored.
    if (row < 0 || row >= int(recommended_.size())) return;
    // When the handler is called directly, this selects the row without firing `currentRowChanged`
    // again.
    if (list_->currentRow() != row) {
        list_->blockSignals(true);
        list_->setCurrentRow(row);
        list_->blockSignals(false);
    }
    std::optional<ProtocolRecord> protocol;
    // With the database closed nothing is looked up, and the tab is cleared.
    if (db_.isOpen()) {
        const Lookup<ProtocolRecord> found = protocolByKey(db_, recommended_[row].key);
        // A failed lookup is reported, and whatever row it holds, possibly none, is still shown.
        if (found.failed()) showMessage(MessageKind::CautionNotice, found.error());
        protocol = found.row();
    }
    showProtocol(std::move(protocol));
}

void ApplicationsTab::showProtocol(std::optional<ProtocolRecord> protocol)
{
    shown_ = std::move(protocol);
    explanation_->setPlainText(shown_ ? shown_->description : QString());
    picture_->setVisible(shown_.has_value());
    // The picture is drawn at its own size only when a protocol is shown and its flag says so;
    // otherwise it is stretched.
    picture_->setActualSize(shown_ && shown_->pictureActualSize);
    picture_->setPicture(shown_ ? shown_->picture : QByteArray());
    scale_->setText(!shown_ ? QString() : shown_->pictureActualSize ? tr("Scale") : tr("Fit"));
    description_->clear();
    for (int n = 1; n <= 4; ++n) {
        QPushButton* button = functionButtons_[n - 1];
        // Character n of ProFN "1" puts the button in use.
        button->setEnabled(shown_ && shown_->functions.size() >= n && shown_->functions.at(n - 1) == u'1');
        // The tool tip is the button's script text, which `eventFilter` also shows in the
        // description line on hover.
        button->setToolTip(shown_ ? shown_->scripts[n - 1] : QString());
    }
    // A new text drops any selection, so Paste is re-evaluated.
    updatePaste();
}

void ApplicationsTab::FunctionButtonClick(int n)
{
    // Guards direct calls with a number outside 1 to 4, no protocol or a disabled button.
    if (!shown_ || n < 1 || n > 4 || !functionButtons_[n - 1]->isEnabled()) return;
    launchProtocolFunction(*shown_, n, db_);
}

void ApplicationsTab::AllClick()
{
    explanation_->selectAll();
    updatePaste();
}

void ApplicationsTab::PasteClick()
{
    // The selection goes to the notes as a single block; an empty selection pastes nothing.
    if (const QString text = takeSelectedText(*explanation_); !text.isEmpty()) pasteToNotes_({text});
    updatePaste();
}

// Paste is enabled exactly while the explanation has a selection.
void ApplicationsTab::updatePaste() { paste_->setEnabled(explanation_->textCursor().hasSelection()); }

QString ApplicationsTab::scaleCaption() const { return scale_->text(); }
QString ApplicationsTab::descriptionText() const { return description_->text(); }

bool ApplicationsTab::eventFilter(QObject* watched, QEvent* event)
{
    // The description of the program button under the mouse.
    for (QPushButton* button : functionButtons_) {
        if (watched != button) continue;
        // Entry shows the hovered button's tool tip, and leaving clears it.
        if (event->type() == QEvent::Enter) description_->setText(button->toolTip());
        if (event->type() == QEvent::Leave) description_->clear();
    }
    // The event is passed on, not consumed, so the buttons still get their own hover handling.
    return QWidget::eventFilter(watched, event);
}

}  // namespace tork
