/*
 * Shows one measurement's analysis in eight tabs: the energy report, charts, three interpretive
 * list tabs, applications, notes and print. openMeasurement builds record_ from the program state,
 * analyse derives result_, lists_ and both sets of recommended protocols, and fillEverything
 * pushes all of them into the widgets. Choosing a row in either history grid reloads record_ from
 * the stored measurement and repeats the analyse and fill steps. The Analysis, Protocols and
 * Dietary lists follow each other by meridian key, guarded by suppressSync_, while one integrated
 * list of delivered protocols moves between those tabs and fills their explanations with advice.
 * Notes are saved before the history moves and on close, together with the active tab and the
 * print options.
 */
#include "ui/analysis/tkaany.h"

#include "core/app/formats.h"
#include "core/analysis/storedmeasurement.h"
#include "core/app/messages.h"
#include "core/protocols/matching.h"
#include "core/records/recordedits.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/charts/ecipie.h"
#include "ui/analysis/applicationstab.h"
#include "ui/analysis/chartview.h"
#include "ui/analysis/printtab.h"
#include "ui/records/valuegrid.h"
#include "ui/widgets/keys.h"
#include "ui/widgets/lamp.h"
#include "ui/widgets/segmentedbar.h"
#include "ui/widgets/textselection.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QScrollBar>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace tork {
namespace {

namespace colour = charts::colour;

// The tabs this window has, in their order.
constexpr std::array<AnalysisTab, 8> kTabs{AnalysisTab::EnergyReport, AnalysisTab::Charts,       AnalysisTab::Analysis,
                                           AnalysisTab::Protocols,    AnalysisTab::Dietary,      AnalysisTab::Applications,
                                           AnalysisTab::Notes,        AnalysisTab::Print};

// The advice buttons: caption, hint, shown, and the tab whose explanation they fill.
struct AdviceButtonInfo {
    const char* caption;
    const char* hint;
    // False leaves the button hidden; it is still built and connected, and it is enabled and
    // disabled along with the others.
    bool visible;
    // Decides which list tab the button is placed on and whose explanation box AdviceButtonClick
    // fills; only buttons of the same tab are checked against each other.
    ListKind tab;
};
// Indexed by AdviceButton value. adviceText maps the first three entries to medicineTexts and the
// other five to helpTexts, so this order and the two text arrays must stay aligned.
constexpr std::array<AdviceButtonInfo, kAdviceButtonCount> kAdviceButtons{{
    {QT_TRANSLATE_NOOP("tork::TKaany", "Acupunct&ure"), QT_TRANSLATE_NOOP("tork::TKaany", "Suggested treatment protocols"), true, ListKind::Protocols},
    {QT_TRANSLATE_NOOP("tork::TKaany", "&Herbs"), QT_TRANSLATE_NOOP("tork::TKaany", "Single and compound herbal remedies"), true, ListKind::Protocols},
    {QT_TRANSLATE_NOOP("tork::TKaany", "Acupre&ssure"), QT_TRANSLATE_NOOP("tork::TKaany", "Tui Na techniques"), false, ListKind::Protocols},
    {QT_TRANSLATE_NOOP("tork::TKaany", "N&utrition"), QT_TRANSLATE_NOOP("tork::TKaany", "Vitamins, Minerals and Supplements"), false, ListKind::Dietary},
    {QT_TRANSLATE_NOOP("tork::TKaany", "Cont&raind."), QT_TRANSLATE_NOOP("tork::TKaany", "Contraindications"), false, ListKind::Dietary},
    {QT_TRANSLATE_NOOP("tork::TKaany", "&Soup"), QT_TRANSLATE_NOOP("tork::TKaany", "Herbal Medicine Soup"), false, ListKind::Dietary},
    {QT_TRANSLATE_NOOP("tork::TKaany", "&Herb Tea"), QT_TRANSLATE_NOOP("tork::TKaany", "Teas with therapeutic properties"), false, ListKind::Dietary},
    {QT_TRANSLATE_NOOP("tork::TKaany", "&Massage"), QT_TRANSLATE_NOOP("tork::TKaany", "Massages that relieve and soothe"), true, ListKind::Dietary},
}};

// The advice text of a delivered protocol that a button shows: ProMed1..3, then ProHel1..5.
const QString& adviceText(const ProtocolRecord& p, AdviceButton button)
{
    const int i = int(button);
    // Example: the fifth button (index 4, "Contraind.") reads helpTexts[1].
    return i < 3 ? p.medicineTexts[i] : p.helpTexts[i - 3];
}

QString tabStatusText(AnalysisTab tab)
{
    switch (tab) {
    case AnalysisTab::EnergyReport: return TKaany::tr("Analysis is gender-sensitive.");
    case AnalysisTab::Charts: return TKaany::tr("Average body energy data varies with each individual patient.");
    case AnalysisTab::Analysis:
    case AnalysisTab::Protocols:
    case AnalysisTab::Dietary:
    // The four list-style tabs share one status text.
    case AnalysisTab::Applications: return TKaany::tr("Select desired diagnosis category.");
    case AnalysisTab::Notes: return TKaany::tr("Record patient symptoms and remedial dispositions.");
    case AnalysisTab::Print: return TKaany::tr("Select your preferences before printing.");
    }
    // Reached only for a value outside the enumeration, because every enumerator above returns.
    return {};
}

// Column widths of the value table: the side captions, and each meridian's column.
constexpr int kValueSideWidth = 52;
// Shared by fixValueGridSize and handAndFootCaptions, so the captions above the value table line
// up with its columns.
constexpr int kValueCellWidth = 46;

// Green for state 0, red for 3 either way, amber between (the autonomic state is 0..3).
QColor stateBarColour(int state)
{
    if (state == 0) return colour::green;
    // The sign is ignored, so -3 and 3 are both red, and any other nonzero state such as -1 or 2
    // is amber.
    if (std::abs(state) == 3) return colour::red;
    return colour::amber;
}

// Shorthand for formatFixed: the value is padded to WIDTH characters and shown with DECIMALS
// places.
QString fixed(double value, int width, int decimals) { return formatFixed(value, width, decimals); }

// The sides the four ratio rows of the energy report weigh against each other.
const std::array<std::pair<const char*, const char*>, 4> kRatioSides{{
    {QT_TRANSLATE_NOOP("tork::TKaany", "Up"), QT_TRANSLATE_NOOP("tork::TKaany", " / Down")},
    {QT_TRANSLATE_NOOP("tork::TKaany", "Left"), QT_TRANSLATE_NOOP("tork::TKaany", " / Right")},
    {QT_TRANSLATE_NOOP("tork::TKaany", "Yin"), QT_TRANSLATE_NOOP("tork::TKaany", " / Yang")},
    {QT_TRANSLATE_NOOP("tork::TKaany", "Hi"), QT_TRANSLATE_NOOP("tork::TKaany", " / Low")},
}};

// "Yin  51.1 / Yang  50.0 = 1.02": the figures of ratio row SIDE.
QString ratioFigures(int side, double first, double second)
{
    const auto& [one, other] = kRatioSides[std::size_t(side)];
    // The captions are translated when the text is built, from the no-op marked table under the
    // same "tork::TKaany" context. The ratio is first divided by second and shown in width 5 with
    // two decimals.
    return TKaany::tr(one) + fixed(first, 6, 1) + TKaany::tr(other) + fixed(second, 6, 1) + " =" + fixed(first / second, 5, 2);
}

QTableWidgetItem* cell(const QString& text, const QColor& colour = Qt::black, bool bold = false)
{
    auto* item = new QTableWidgetItem(text);
    item->setForeground(colour);
    // Only enabled: the cell can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

// A score cell: "10.0" shows as "[10.0]" in blue, the others in their class colour.
QTableWidgetItem* scoreCell(double score, bool bold)
{
    const QString text = fixed(score, 3, 1);
    // The padded text is trimmed before the comparison, so any score that rounds to 10.0 is
    // bracketed. Example: 9.96 formats as "10.0" and shows as "[10.0]" in blue.
    if (text.trimmed() == "10.0") return cell(QStringLiteral("[10.0]"), colour::blue, bold);
    return cell(text, charts::scoreTextColour(score), bold);
}

}  // namespace

TKaany::TKaany(const RecordsContext& context, const ReferenceTexts& texts, QWidget* parent)
    : ClosingDialog(parent), context_(context), texts_(texts)
{
    setWindowTitle(tr("Data Analysis"));
    auto* root = new QVBoxLayout(this);
    pages_ = new QTabWidget;
    // Pages are added in the order of kTabs, because activeTab and showTab convert between a page
    // index and an AnalysisTab by position.
    pages_->addTab(buildEnergyReport(), tr("&Energy Report"));
    pages_->setTabToolTip(0, tr("Body energy and five element reports"));
    pages_->addTab(buildCharts(), tr("&Charts"));
    pages_->addTab(buildListTab(ListKind::Analysis), tr("&Analysis"));
    pages_->addTab(buildListTab(ListKind::Protocols), tr("Pro&tocols"));
    pages_->addTab(buildListTab(ListKind::Dietary), tr("&Dietary"));
    // The Applications tab reads the main database and hands the text blocks it produces to
    // appendToNotes, so they land in the notes like pasted text.
    applications_ = new ApplicationsTab(context_.db, [this](const QStringList& blocks) { appendToNotes(blocks); });
    pages_->addTab(applications_, tr("Applicati&ons"));
    pages_->addTab(buildNotes(), tr("&Notes"));
    printTab_ = new PrintTab(context_, texts_,
                             [this] { return ShownAnalysis{record_, result_, notes_->toPlainText(), &recommendedUser_}; });
    pages_->addTab(printTab_, tr("Pr&int    "));
    // Told from the "Print" button on it.
    pages_->tabBar()->setAccessibleTabName(pages_->count() - 1, tr("Print preferences"));
    root->addWidget(pages_, 1);
    // Built after the three list tabs, because the panel is later placed into their
    // integratedPlace layouts.
    buildIntegratedList();
    auto* bottom = new QHBoxLayout;
    status_ = new QStatusBar;
    status_->setSizeGripEnabled(false);
    bottom->addWidget(status_, 1);
    auto* exit = new QPushButton(tr("E&xit"));
    connect(exit, &QPushButton::clicked, this, &TKaany::ExitClick);
    bottom->addWidget(exit);
    root->addLayout(bottom);
    // Ctrl+P prints from any page, as the Print page's button does.
    auto* print = new QAction(this);
    print->setShortcut(QKeySequence::Print);
    addAction(print);
    connect(print, &QAction::triggered, this, [this] {
        pages_->setCurrentWidget(printTab_);
        // The Print page is shown first, and its button is pressed only while it is enabled, so a
        // disabled print does nothing beyond switching the page.
        if (QPushButton* button = printTab_->button(QStringLiteral("Print")); button->isEnabled()) button->click();
    });

    // Runs after every widget exists, because it fills the history grids and lists and reads the
    // print options into printTab_.
    openMeasurement();
    // A changed measurement of the patient shows in the history at once.
    context_.followChanges(this, [this](const RecordChange&) { loadHistory(); });
    // Connected after openMeasurement, so the page chosen while opening runs no PageControlChange;
    // openMeasurement sets the status and the integrated list itself.
    connect(pages_, &QTabWidget::currentChanged, this, &TKaany::PageControlChange);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Remembers which widget had the focus before the Analysis "All" button took it; AllClick
        // uses this to decide which text boxes to select.
        if (now && now == listTab(ListKind::Analysis).all) focusBeforeAll_ = old;
    });
    pressNoButtonOnReturn(*this);
    resize(1120, 700);
}

TKaany::~TKaany() = default;

// ---- layout ----

QLabel* TKaany::addField(QFormLayout* form, const QString& caption)
{
    auto* value = new QLabel;
    // Found again by its English caption, shown in the program's language.
    form->addRow(tr(caption.toUtf8().constData()), value);
    // The untranslated caption is kept beside its label, and fillEnergyReport and fieldText find
    // labels by that English text.
    fields_.emplace_back(caption, value);
    return value;
}

QTableWidget* TKaany::buildHistoryGrid()
{
    auto* grid = new QTableWidget(0, 3);
    grid->setHorizontalHeaderLabels({tr("No"), tr("Meas. Date"), tr("Time")});
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);
    grid->setAccessibleName(tr("History Records"));
    // Columns as wide as their texts need in the window's font.
    const QFontMetrics metrics(grid->font());
    // Sample texts are measured for each column: a marker with three digits, a formatted date and
    // a short time, each with some padding added.
    const int widths[] = {metrics.horizontalAdvance(QStringLiteral("*000")) + 12,
                          metrics.horizontalAdvance(shortDate(toDayCount(QDate(2028, 12, 28)))) + 16,
                          metrics.horizontalAdvance(QLocale().toString(QTime(23, 58), QLocale::ShortFormat)) + 16};
    // The total starts with the frame on both sides and the vertical scroll bar, so all three
    // columns fit without horizontal scrolling.
    int total = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < 3; ++column) {
        // Each column takes the wider of its sample text and its header caption.
        grid->setColumnWidth(column, std::max(widths[column], grid->horizontalHeader()->sectionSizeHint(column)));
        total += grid->columnWidth(column);
    }
    grid->setMinimumWidth(total);
    // A row chosen by the mouse or the keyboard is loaded; so is the row already shown when it
    // is clicked again. The cursor the grid takes with the focus loads nothing.
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, grid] {
        const QModelIndexList rows = grid->selectionModel()->selectedRows();
        // A selection of exactly one row is loaded; a cleared selection loads nothing.
        if (rows.size() == 1) HistoryGridSelect(rows.front().row());
    });
    // The viewport is filtered so that the row selected at the moment of a mouse press can be
    // recorded.
    grid->viewport()->installEventFilter(this);
    connect(grid, &QTableWidget::cellClicked, this, [this](int row, int) {
        // A click on the row that was already selected changes no selection, so selectionChanged
        // stays silent and the row is loaded here. Example: with row 2 shown, clicking row 2
        // reloads it; clicking row 3 is handled by selectionChanged, since 2 is not 3.
        if (row == selectedAtPress_) HistoryGridSelect(row);
    });
    return grid;
}

bool TKaany::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (QTableWidget* grid : {history_, chartHistory_})
            if (grid && watched == grid->viewport()) {
                const QModelIndexList rows = grid->selectionModel()->selectedRows();
                // -1 when no row or several rows were selected, so the following click reloads
                // nothing.
                selectedAtPress_ = rows.size() == 1 ? rows.front().row() : -1;
            }
    // The event is always passed on, never consumed.
    return ClosingDialog::eventFilter(watched, event);
}

void TKaany::selectHistoryRow(int row)
{
    for (QTableWidget* grid : {history_, chartHistory_}) {
        // Blocked so that selecting a row does not load it a second time, while both grids still
        // show the same row.
        const QSignalBlocker quiet(grid->selectionModel());
        grid->selectRow(row);
    }
}

QWidget* TKaany::buildEnergyReport()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);

    auto* patient = new QGroupBox;
    auto* form = new QFormLayout(patient);
    // Marked with QT_TR_NOOP and translated inside addField, so each one is stored by its English
    // text.
    for (const char* caption : {QT_TR_NOOP("No:"), QT_TR_NOOP("Name:"), QT_TR_NOOP("D.O.B."), QT_TR_NOOP("Tel No.:"),
                                QT_TR_NOOP("Potential:"), QT_TR_NOOP("Gender:"), QT_TR_NOOP("Age:")})
        addField(form, QString::fromLatin1(caption));
    // Shown or hidden only by fillEnergyReport.
    highPotential_ = new QLabel(tr("HI Potential"));
    highPotential_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    form->addRow(highPotential_);
    layout->addWidget(patient, 0, 0);

    auto* eci = new QGroupBox;
    auto* eciLayout = new QVBoxLayout(eci);
    indexFigure_ = new QLabel;
    indexFigure_->setStyleSheet(QStringLiteral("font-family: 'Times New Roman'; font-size: 28pt; font-weight: bold; color: blue"));
    auto* shadow = new QGraphicsDropShadowEffect(indexFigure_);
    shadow->setColor(colour::grey);
    shadow->setOffset(3, 3);
    shadow->setBlurRadius(0);
    indexFigure_->setGraphicsEffect(shadow);
    indexCaption_ = new QLabel;
    indexSelector_ = new QComboBox;
    // A combo box announces its choice and takes its name from the label it is the buddy of.
    eciLayout->addWidget(labelFor(tr("Energetic Composite Index E.C.I."), indexSelector_));
    // The item index is the stored selector value: 0 hides the figure, 1 shows the integrated
    // index, 2 shows the meridians index.
    indexSelector_->addItems({tr(" Disable"), tr("  E.C.I."), tr("Average")});
    eciLayout->addWidget(indexFigure_);
    eciLayout->addWidget(indexCaption_);
    eciLayout->addWidget(indexSelector_);
    eciLayout->addStretch();
    layout->addWidget(eci, 1, 0);

    auto* states = new QGroupBox(tr(" Body Energy and Mental State  "));
    auto* grid = new QGridLayout(states);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(tr("Energy Average:")), 0, 1);
    // Same order as the rows of fillEnergyReport and lists_.statements.
    const std::array<const char*, 5> captions{QT_TR_NOOP("Body Energy:"), QT_TR_NOOP("Mental state:"),
                                              QT_TR_NOOP("Musculoskeletal system:"), QT_TR_NOOP("Metabolism function:"),
                                              QT_TR_NOOP("Autonomic nerves balance:")};
    for (int row = 0; row < 5; ++row) {
        StateRow& r = stateRows_[row];
        // Each state takes two grid rows: its figures, bar and range on one, and its statement
        // across five columns below. Grid row 0 holds the "Energy Average:" heading.
        const int line = 1 + row * 2;
        grid->addWidget(new QLabel(tr(captions[row])), line, 0);
        r.figures = new QLabel;
        // Room for the widest figures the row can show in this language, whatever the window's
        // width: a longer translation or another measurement never cuts them.
        r.figures->setMinimumWidth(r.figures->fontMetrics().horizontalAdvance(row == 0 ? fixed(888.8, 5, 1) : ratioFigures(row - 1, 888.8, 88.8)));
        r.bar = new SegmentedBar;
        // At least a pixel for each of the 150 parts of the body energy bar, inside its edges.
        r.bar->setMinimumWidth(152);
        r.bar->setFixedHeight(18);
        r.range = new QLabel;
        r.statement = new QLabel;
        r.statement->setWordWrap(true);
        r.statement->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Keeps room for at least two lines of statement text.
        r.statement->setMinimumHeight(2 * r.statement->fontMetrics().lineSpacing());
        grid->addWidget(r.figures, line, 1);
        grid->addWidget(r.bar, line, 2);
        grid->addWidget(r.range, line, 3);
        grid->addWidget(r.statement, line + 1, 0, 1, 5);
        grid->setRowStretch(line + 1, 1);  // room to spare goes below the statements
    }
    grid->setColumnStretch(2, 1);
    // Registered by hand, because the "Energy Average:" label was added to the grid above; this
    // lets fieldText and the "Energy Average:" lookup reach the body energy figures.
    fields_.emplace_back(QStringLiteral("Energy Average:"), stateRows_[0].figures);
    lowEnergyLamp_ = new Lamp;
    // Grid row 1, column 4: beside the body energy row.
    grid->addWidget(lowEnergyLamp_, 1, 4);
    layout->addWidget(states, 0, 1, 2, 1);

    // One header row, the meridian rows, and a last row (13) for the averages; columns for the
    // name, left, right and the average of both.
    scores_ = new QTableWidget(14, 4);
    scores_->setTabKeyNavigation(false);
    scores_->setAccessibleName(tr("Meridian scores"));
    scores_->horizontalHeader()->hide();
    scores_->verticalHeader()->hide();
    scores_->horizontalHeader()->setMinimumSectionSize(1);
    // Sections may shrink to 1 pixel, so the 22-pixel rows and the computed column widths are used
    // as given.
    scores_->verticalHeader()->setMinimumSectionSize(1);
    scores_->verticalHeader()->setDefaultSectionSize(22);
    scores_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scores_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wide enough for the bold "Average" and a bracketed "[10.0]" in the window's font.
    QFont bold = scores_->font();
    bold.setBold(true);
    // At least 54 pixels, or wider when the bold text in the current font needs more.
    const int nameWidth = std::max(54, QFontMetrics(bold).horizontalAdvance(tr("Average")) + 12);
    const int scoreWidth = std::max(54, QFontMetrics(bold).horizontalAdvance(QStringLiteral("[10.0]")) + 12);
    scores_->setColumnWidth(0, nameWidth);
    for (int column = 1; column < 4; ++column) scores_->setColumnWidth(column, scoreWidth);
    // The size is exactly the columns plus 14 rows of 22 pixels plus the frame, with scroll bars
    // off, so the whole table shows with nothing to scroll. Example: with both widths at 54 that
    // is 216 by 308 pixels plus twice the frame.
    scores_->setFixedSize(nameWidth + 3 * scoreWidth + 2 * scores_->frameWidth(), 14 * 22 + 2 * scores_->frameWidth());
    layout->addWidget(scores_, 0, 2, Qt::AlignTop);

    auto* valueBox = new QWidget;
    auto* valueRow = new QHBoxLayout(valueBox);
    valueRow->setContentsMargins(0, 0, 0, 0);
    auto* valueLayout = new QVBoxLayout;
    auto* valueHead = new QHBoxLayout;
    valueCaption_ = new QLabel;
    valueToggle_ = new QPushButton(tr("Values / &Quality"));
    connect(valueToggle_, &QPushButton::clicked, this, &TKaany::ValueTableToggleClick);
    valueHead->addWidget(valueCaption_);
    valueHead->addStretch();
    valueHead->addWidget(valueToggle_);
    valueLayout->addLayout(valueHead);
    // A header row plus Left and Right rows; one side column plus one column per meridian.
    values_ = new QTableWidget(3, 13, valueBox);
    values_->setTabKeyNavigation(false);
    values_->horizontalHeader()->hide();
    values_->verticalHeader()->hide();
    fixValueGridSize(values_, kValueSideWidth, kValueCellWidth, 22);
    valueLayout->addLayout(handAndFootCaptions(values_, kValueSideWidth, kValueCellWidth));
    valueLayout->addWidget(values_);
    valueRow->addLayout(valueLayout);
    auto* dates = new QFormLayout;
    // The caption is marked for translation and stored in English, as addField expects.
    addField(dates, QStringLiteral(QT_TR_NOOP("Avg:")));
    addField(dates, QStringLiteral(QT_TR_NOOP("Measurement Date:")));
    addField(dates, QStringLiteral(QT_TR_NOOP("Measurement Time:")));
    addField(dates, QStringLiteral(QT_TR_NOOP("Measurement Age:")));
    valueRow->addSpacing(12);
    valueRow->addLayout(dates);
    valueRow->addStretch();
    layout->addWidget(valueBox, 2, 0, 1, 2, Qt::AlignBottom);

    auto* historyBox = new QGroupBox(tr("History Records"));
    auto* historyLayout = new QVBoxLayout(historyBox);
    history_ = buildHistoryGrid();
    // Shown by HistoryGridSelect when the chosen measurement is unfinished.
    unfinished_ = new QLabel(tr("Unfinished"));
    unfinished_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    unfinished_->hide();
    historyLayout->addWidget(history_);
    historyLayout->addWidget(unfinished_);
    layout->addWidget(historyBox, 1, 2, 2, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    // activated fires only on a user's choice, not on setCurrentIndex in applyIndexSelector, so
    // applying the setting does not save it again.
    connect(indexSelector_, &QComboBox::activated, this, &TKaany::IndexSelectorChange);
    return page;
}

QWidget* TKaany::buildCharts()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* head = new QHBoxLayout;
    // Plain rows of buttons rather than tool bars: a hidden variant button must stay hidden,
    // and a tool bar shows and hides its widgets through their actions.
    for (int button = 0; button < 7; ++button) {
        auto* b = new QToolButton;
        b->setText(charts::categoryButtonHint(button));
        b->setToolTip(charts::categoryButtonHint(button));
        b->setCheckable(button > 0);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, button] { CategoryButtonClick(button); });
        head->addWidget(b);
        categoryButtons_[button] = b;
    }
    head->addSpacing(12);
    // Variant buttons are numbered from 1 and stored at v - 1; drawCurrentChart sets their hints,
    // visibility and check state for each category.
    for (int v = 1; v <= charts::kVariantCount; ++v) {
        auto* b = new QToolButton;
        b->setText(QString::number(v));
        b->setAccessibleName(tr("Chart variant %1").arg(v));
        b->setCheckable(true);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, v] { VariantButtonClick(v); });
        variantButtons_[v - 1] = b;
        head->addWidget(b);
    }
    head->addStretch();
    energyLowLabel_ = new QLabel(tr("Energy Low"));
    energyLowLamp_ = new Lamp;
    head->addWidget(energyLowLabel_);
    head->addWidget(energyLowLamp_);
    layout->addLayout(head);

    chartTitle_ = new QLabel;
    chartTitle_->setAlignment(Qt::AlignCenter);
    layout->addWidget(chartTitle_);
    auto* body = new QHBoxLayout;
    chartView_ = new ChartView([this] {
        // The view pulls its data through this callback, so every draw uses the record_ and
        // result_ current at that moment.
        return charts::ChartData{record_, result_, context_.state->tables, context_.state->folder.dataPath()};
    });
    connect(chartView_, &ChartView::titleChanged, chartTitle_, &QLabel::setText);
    connect(chartView_, &ChartView::clicked, this, &TKaany::ChartCanvasClick);
    body->addWidget(chartView_, 1);
    chartHistory_ = buildHistoryGrid();
    // Hidden at start. Category button 0 toggles it; a category or variant choice, a canvas click
    // or a page change hides it again.
    chartHistory_->hide();
    body->addWidget(chartHistory_);
    layout->addLayout(body, 1);
    return page;
}

QWidget* TKaany::buildListTab(ListKind kind)
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    // listTabs_ is indexed by the ListKind value.
    ListTab& tab = listTab(kind);
    layout->addWidget(new QLabel(tr("Analysis List")), 0, 0);
    tab.list = new QListWidget;
    tab.list->setAccessibleName(tr("Analysis List"));
    layout->addWidget(tab.list, 1, 0, 3, 1);
    layout->addWidget(new QLabel(tr("Detailed Explanation")), 0, 1);
    tab.explanation = new QTextEdit;
    tab.explanation->setReadOnly(true);
    tab.explanation->setTabChangesFocus(true);
    tab.explanation->setAccessibleName(tr("Detailed Explanation"));
    layout->addWidget(tab.explanation, 1, 1);
    // Only the Analysis tab has the Ryodoraku box, placed in rows 2 and 3 under the explanation.
    if (kind == ListKind::Analysis) {
        layout->addWidget(new QLabel(tr("Ryodoraku Analysis")), 2, 1);
        ryodoraku_ = new QTextEdit;
        ryodoraku_->setReadOnly(true);
        ryodoraku_->setTabChangesFocus(true);
        ryodoraku_->setAccessibleName(tr("Ryodoraku Analysis"));
        layout->addWidget(ryodoraku_, 3, 1);
        connect(ryodoraku_, &QTextEdit::selectionChanged, this, [this] { updatePaste(ListKind::Analysis); });
    }
    // Row 2 of the other two tabs holds their advice buttons instead.
    if (kind != ListKind::Analysis) addAdviceButtons(layout, 2, kind);
    const PasteButtons pasteButtons = makePasteButtons();
    tab.all = pasteButtons.all;
    tab.paste = pasteButtons.paste;
    layout->addLayout(pasteButtons.row, 4, 0, 1, 2);
    layout->setColumnStretch(1, 2);
    // Empty until showIntegratedListByTab moves the shared integrated panel into it.
    tab.integratedPlace = new QVBoxLayout;
    layout->addLayout(tab.integratedPlace, 0, 2, 4, 1);

    connect(tab.list, &QListWidget::currentRowChanged, this, [this, kind](int row) {
        // A cleared list reports -1, which is ignored.
        if (row >= 0) ListClick(kind, row);
    });
    // A click on the entry already selected selects it again (and takes the advice away).
    connect(tab.list, &QListWidget::itemClicked, this, [this, kind](QListWidgetItem* item) {
        // Without loaded advice a click on the current row has nothing to undo; with advice
        // loaded, ListClick shows the entry's own explanation again and clears the advice.
        if (!adviceLoaded_) return;
        ListClick(kind, list(kind)->row(item));
    });
    connect(tab.explanation, &QTextEdit::selectionChanged, this, [this, kind] { updatePaste(kind); });
    connect(tab.all, &QPushButton::clicked, this, [this, kind] { AllClick(kind); });
    connect(tab.paste, &QPushButton::clicked, this, [this, kind] { PasteClick(kind); });
    return page;
}

void TKaany::addAdviceButtons(QGridLayout* layout, int row, ListKind kind)
{
    auto* advice = new QHBoxLayout;
    for (int i = 0; i < kAdviceButtonCount; ++i) {
        const AdviceButtonInfo& info = kAdviceButtons[i];
        // Only the buttons of this tab are placed here; the rest of the array is filled when the
        // other advice tab is built.
        if (info.tab != kind) continue;
        auto* button = new QPushButton(tr(info.caption));
        button->setToolTip(tr(info.hint));
        button->setCheckable(true);
        button->setVisible(info.visible);
        // Stays disabled until IntegratedListClick loads a delivered protocol.
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, [this, i] { AdviceButtonClick(AdviceButton(i)); });
        advice->addWidget(button);
        adviceButtons_[i] = button;
    }
    advice->addStretch();
    layout->addLayout(advice, row, 1);
}

void TKaany::buildIntegratedList()
{
    // Parented to the dialog, so it stays alive while it is moved between the tabs' layouts.
    integratedPanel_ = new QWidget(this);  // placed on a tab when one of its tabs is shown
    auto* layout = new QVBoxLayout(integratedPanel_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Integrated Analysis")));
    integratedList_ = new QListWidget;
    integratedList_->setAccessibleName(tr("Integrated Analysis"));
    layout->addWidget(integratedList_, 1);
    integratedPanel_->setFixedWidth(200);
    integratedPanel_->hide();
    // By the selection: the list taking the focus makes its first row current without selecting it.
    connect(integratedList_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = integratedList_->selectedItems();
        if (!selected.isEmpty()) IntegratedListClick(integratedList_->row(selected.first()));
    });
}

QWidget* TKaany::buildNotes()
{
    notes_ = new QPlainTextEdit;
    notes_->setAccessibleName(tr("Symptoms and notes"));
    letTabLeave(notes_);
    notes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Any edit marks the notes as changed; code that loads notes blocks the signal and resets the
    // flag itself.
    connect(notes_, &QPlainTextEdit::textChanged, this, &TKaany::NotesChange);
    return notes_;
}

// ---- opening and analysing ----

void TKaany::openMeasurement()
{
    // Built from the measurement values and quality held in the program state.
    record_ = analysisRecordOf(*context_.state, context_.measurement->values, context_.measurement->quality);

    // Stays set until fillLists ends, so no list selection is synchronised while the window fills.
    suppressSync_ = true;
    // Signals are blocked so loading the text does not mark the notes as edited.
    notes_->blockSignals(true);
    notes_->setPlainText(record_.notes);
    notes_->blockSignals(false);
    analyse();
    notesChanged_ = false;
    loadHistory();
    // The window opens showing energy values; fillEverything below fills the value table in this
    // mode.
    qualityMode_ = false;

    // chartChoices[0] holds the AnalysisTab last shown, as written by closingSteps; an unknown
    // value opens the first page.
    const int storedTab = context_.state->chartChoices[0];
    const auto found = std::find(kTabs.begin(), kTabs.end(), AnalysisTab(storedTab));
    pages_->setCurrentIndex(found == kTabs.end() ? 0 : int(found - kTabs.begin()));
    setStatus(tabStatusText(activeTab()));
    showIntegratedListByTab();
    fillEverything();
    // Reads the print options from the settings each time a measurement is opened here.
    printTab_->FormShow();
    applyIndexSelector();
}

void TKaany::loadHistory()
{
    historyRows_.clear();
    // With no patient number or a closed database the history stays empty, and both grids are
    // disabled below.
    if (!context_.state->patient.number.isEmpty() && context_.db.isOpen()) {
        const Lookup<std::vector<MeasurementRecord>> history = measurementsOf(context_.db, context_.state->patient.number);
        if (history.failed()) showMessage(MessageKind::CautionNotice, tr("The patient's measurements cannot be read:\n") + history.error());
        else historyRows_ = *history;
    }
    for (QTableWidget* grid : {history_, chartHistory_}) {
        // Filling the grid loads no row; the row shown is selected below.
        const QSignalBlocker quiet(grid->selectionModel());
        grid->clearSelection();
        grid->setRowCount(int(historyRows_.size()));
        for (int row = 0; row < int(historyRows_.size()); ++row) {
            const MeasurementRecord& m = historyRows_[row];
            // 1-based row number, with "*" before unfinished measurements. Example: an unfinished
            // third row shows "*3".
            const QString number = (isFinished(m) ? QString() : QStringLiteral("*")) + QString::number(row + 1);
            grid->setItem(row, 0, new QTableWidgetItem(number));
            grid->setItem(row, 1, new QTableWidgetItem(shortDate(m.dateTime)));
            grid->setItem(row, 2, new QTableWidgetItem(shortTime(m.dateTime)));
        }
        grid->setEnabled(!historyRows_.empty());
    }
    // Only a stored measurement (key above 0) is selected; an unsaved one leaves both grids
    // without a selection.
    for (int row = 0; row < int(historyRows_.size()); ++row)
        if (historyRows_[row].key == record_.measurementKey && record_.measurementKey > 0) selectHistoryRow(row);
    // The history toggle button on the charts page is useless without rows.
    categoryButtons_[0]->setEnabled(!historyRows_.empty());
}

void TKaany::analyse()
{
    // The order matters: the texts and the protocol matching both read the result computed first.
    result_ = computeAnalysis(record_, context_.state->tables.compensationFactors());
    lists_ = buildAnalysisTexts(result_);
    matchProtocols();
}

// Both matching runs: the user's protocols of the main database, then the delivered ones.
void TKaany::matchProtocols()
{
    // Matching is done against today's date.
    const MatchInputs inputs = matchInputs(record_, result_, QDate::currentDate());
    // A database that cannot be read is said, not shown as "nothing recommended".
    const auto recommended = [&inputs](QSqlDatabase& db) -> std::vector<ProtocolHeading> {
        if (!db.isOpen()) return {};
        Lookup<std::vector<ProtocolHeading>> found = recommendProtocols(db, inputs);
        if (found.failed()) showMessage(MessageKind::CautionNotice, found.error());
        // A failed read has already been reported; both a failure and no result give an empty
        // list.
        return found.found() ? std::move(*found) : std::vector<ProtocolHeading>();
    };
    // User protocols go to the Applications tab and to printing; delivered protocols fill the
    // integrated list.
    recommendedUser_ = recommended(context_.db);
    recommendedSystem_ = recommended(context_.systemProtocols);
}

void TKaany::fillEverything()
{
    // Signals are not blocked here; a cleared list reports row -1, which the list connections
    // ignore.
    for (ListTab& tab : listTabs_) tab.list->clear();
    drawCurrentChart();
    fillEnergyReport();
    fillProtocolLists();
    fillLists();
}

void TKaany::fillProtocolLists()
{
    // Blocked so that clearing and refilling loads no advice.
    integratedList_->blockSignals(true);
    integratedList_->clear();
    for (const ProtocolHeading& p : recommendedSystem_) integratedList_->addItem(p.name);
    integratedList_->blockSignals(false);
    applications_->setProtocols(recommendedUser_);
}

void TKaany::fillEnergyReport()
{
    const AnalysisRecord& r = record_;
    const AnalysisResult& a = result_;
    // A birth date of 0 counts as unknown: the date of birth and both ages stay blank.
    const bool known = r.birthDate > 0;
    auto field = [this](const QString& caption) {
        // The first label registered under the English caption, or nullptr when none was.
        for (const auto& [name, label] : fields_)
            if (name == caption) return label;
        return static_cast<QLabel*>(nullptr);
    };
    // Without a current patient the patient block stays empty.
    const bool patient = !r.patientNo.isEmpty();
    field("No:")->setText(r.patientNo);
    field("Name:")->setText(patient ? r.name : QString());
    field("D.O.B.")->setText(patient && known ? shortDate(r.birthDate) : QString());
    field("Tel No.:")->setText(patient ? r.telephone : QString());
    field("Age:")->setText(patient && known ? fixed(ageInYears(r.birthDate, toDayCount(QDate::currentDate())), 3, 1) : QString());
    QLabel* potential = field("Potential:");
    potential->setText(!patient ? QString() : r.highPotential ? tr("HI (extended method)") : tr("NRM (normal method)"));
    // The colour is set even when the text is empty for lack of a patient.
    potential->setStyleSheet(r.highPotential ? QStringLiteral("color: red") : QStringLiteral("color: green"));
    highPotential_->setVisible(patient && r.highPotential);
    QLabel* gender = field("Gender:");
    gender->setText(!patient ? QString() : r.isMale ? tr("Male") : tr("Female"));
    gender->setStyleSheet(r.isMale ? QStringLiteral("color: green") : QStringLiteral("color: red"));

    struct Row {
        QString figures;
        int filled;
        int parts;
        QString range;
        int state;
    };
    // Each row holds its figures, the filled and total bar parts, the normal range
    // (gender-specific in the first two rows), and the state that picks the bar colour. Parts
    // round half to even: an energy average of 45.5 fills 46 of 150 parts, and a triple max of 60
    // against a min of 48 gives 12.5 and fills 12 of 40.
    const std::array<Row, 5> rows{{
        {fixed(a.energyAverage, 5, 1), int(roundHalfEven(a.energyAverage)), 150,
         r.isMale ? QStringLiteral("(30 - 64)") : QStringLiteral("(28 - 61)"), a.bodyEnergyState},
        {ratioFigures(0, a.upperMean, a.lowerMean), int(roundHalfEven(a.upperMean / a.lowerMean * 10)), 20,
         r.isMale ? QStringLiteral("(0.88-1.19)") : QStringLiteral("(0.78-1.09)"), a.mentalState},
        {ratioFigures(1, a.leftMean, a.rightMean), int(roundHalfEven(a.leftMean / a.rightMean * 10)), 20,
         QStringLiteral("(0.88-1.14)"), a.musculoskeletalState},
        {ratioFigures(2, a.yinMean, a.yangMean), int(roundHalfEven(a.yinMean / a.yangMean * 10)), 20,
         QStringLiteral("(0.82-1.24)"), a.metabolismState},
        {ratioFigures(3, a.tripleMax, a.tripleMin), int(roundHalfEven(a.tripleMax / a.tripleMin * 10)), 40,
         QStringLiteral("(1.0-1.5)"), a.autonomicState},
    }};
    for (int i = 0; i < 5; ++i) {
        StateRow& s = stateRows_[i];
        s.figures->setText(rows[i].figures);
        s.bar->setLevel(rows[i].filled, rows[i].parts);
        s.bar->setColour(stateBarColour(rows[i].state));
        s.range->setText(rows[i].range);
        // lists_.statements is read in the same order as the rows above.
        s.statement->setText(lists_.statements[i]);
    }
    lowEnergyLamp_->setVisible(a.energyLow);
    // An invalid colour when energy is not low; the lamp is hidden in that case anyway.
    lowEnergyLamp_->setColour(a.energyLow ? QColor(Qt::red) : QColor());

    fillScoreTable();
    fillValueTable();
    // measuredAt 0 means no measurement time, so date, time and measurement age stay blank.
    field("Measurement Date:")->setText(r.measuredAt != 0 ? shortDate(r.measuredAt) : QString());
    field("Measurement Time:")
        ->setText(r.measuredAt != 0 ? longTime(r.measuredAt) : QString());
    field("Measurement Age:")->setText(known && r.measuredAt != 0 ? fixed(ageInYears(r.birthDate, r.measuredAt), 3, 1) : QString());
}

void TKaany::fillScoreTable()
{
    const MeridianTables& tables = context_.state->tables;
    scores_->setItem(0, 0, cell(QString()));
    scores_->setItem(0, 1, cell(tr("Left")));
    scores_->setItem(0, 2, cell(tr("Right")));
    scores_->setItem(0, 3, cell(tr("AVG.")));
    double leftSum = 0, rightSum = 0;
    for (int k = 1; k <= kMeridianCount; ++k) {
        // 1-based point numbers of the meridian in table position k, left then right; pointScore
        // is 0-based, so one is subtracted.
        const auto [lp, rp] = tables.orderedPointPair(k);
        const double left = result_.pointScore[lp - 1];
        const double right = result_.pointScore[rp - 1];
        leftSum += left;
        rightSum += right;
        scores_->setItem(k, 0, cell(meridianInfo(tables.meridianOrder(k)).abbreviation));
        scores_->setItem(k, 1, scoreCell(left, false));
        scores_->setItem(k, 2, scoreCell(right, false));
        scores_->setItem(k, 3, scoreCell((left + right) / 2, false));
    }
    scores_->setItem(13, 0, cell(tr("Average"), colour::averageOrange, true));
    // The side averages divide the sums by 12, the count of meridian rows.
    scores_->setItem(13, 1, scoreCell(leftSum / 12, true));
    scores_->setItem(13, 2, scoreCell(rightSum / 12, true));
    // The average of both sides is not computed here: the cell shows result_.meridiansIndex.
    scores_->setItem(13, 3, scoreCell(result_.meridiansIndex, true));
}

void TKaany::fillValueTable()
{
    const MeridianTables& tables = context_.state->tables;
    valueCaption_->setText(qualityMode_ ? tr("Data Quality Score") : tr("Meridian Energy Values"));
    values_->setAccessibleName(valueCaption_->text());
    values_->setItem(0, 0, cell(QString()));
    values_->setItem(1, 0, cell(tr("Left")));
    values_->setItem(2, 0, cell(tr("Right")));
    for (int column = 1; column <= kMeridianCount; ++column) {
        values_->setItem(0, column, cell(meridianInfo(tables.meridianOrder(column)).abbreviation));
        for (int row = 1; row <= 2; ++row) {
            // The point shown at this column and side, as a 1-based number.
            const int me = tables.positionPoint(MeridianTables::tablePosition(column, row));
            if (qualityMode_) {
                const double q = record_.quality[me - 1];
                // Below 60 red, 60 up to 80 olive, 80 and above green. Example: 75 is olive.
                const QColor colour = q < 60 ? colour::red : q < 80 ? colour::olive : colour::scoreGreen;
                // Quality of 0 or less shows "0.0".
                values_->setItem(row, column, cell(q > 0 ? fixed(q, 3, 1) : QStringLiteral("0.0"), colour));
            } else {
                const int level = result_.pointLevel[me - 1];
                // Level 0 green, ±1 olive, any larger level red.
                const QColor colour = level == 0 ? colour::scoreGreen : std::abs(level) == 1 ? colour::olive : colour::red;
                values_->setItem(row, column, cell(fixed(record_.values[me - 1], 3, 1), colour));
            }
        }
    }
    for (const auto& [name, label] : fields_)
        if (name == "Avg:") label->setText(fixed(qualityMode_ ? result_.qualityAverage : result_.energyAverage, 3, 1));
}

void TKaany::applyIndexSelector()
{
    // Clamped, so a stored value outside 0..2 still shows a valid choice.
    const int selector = std::clamp(context_.state->settings.intValue(SettingLine::IndexSelector), 0, 2);
    indexSelector_->setCurrentIndex(selector);
    // Choice 0 hides both the figure and its caption; their texts are left as they were.
    indexFigure_->setVisible(selector != 0);
    indexCaption_->setVisible(selector != 0);
    if (selector == 1) {
        indexFigure_->setText(fixed(result_.integratedIndex, 3, 1));
        indexCaption_->setText(tr("Integrated Index"));
    } else if (selector == 2) {
        indexFigure_->setText(fixed(result_.meridiansIndex, 3, 1));
        indexCaption_->setText(tr("Meridians Index"));
    }
}

// ---- charts ----

int TKaany::chartCategory() const { return std::clamp(context_.state->chartChoices[1], 1, charts::kChartCategoryCount); }

int TKaany::chartVariant() const
{
    const int category = chartCategory();
    // The time-cycle category has one variant, and its stored choice is neither read nor written.
    if (category == charts::TimeCycleCategory) return 1;
    // Each category keeps its own variant at chartChoices[1 + category]. Example: category 3 reads
    // chartChoices[4].
    return std::clamp(context_.state->chartChoices[1 + category], 1, charts::kVariantCount);
}

void TKaany::drawCurrentChart()
{
    const int category = chartCategory();
    const int variant = chartVariant();
    for (int c = 1; c <= charts::kChartCategoryCount; ++c) categoryButtons_[c]->setChecked(c == category);
    for (int v = 1; v <= charts::kVariantCount; ++v) {
        const charts::VariantButton button = charts::variantButton(category, v);
        variantButtons_[v - 1]->setToolTip(button.hint);
        variantButtons_[v - 1]->setVisible(button.visible);
        variantButtons_[v - 1]->setChecked(v == variant);
    }
    energyLowLabel_->setVisible(result_.energyLow);
    energyLowLamp_->setVisible(result_.energyLow);
    energyLowLamp_->setColour(result_.energyLow ? QColor(Qt::red) : QColor());
    // May be empty; the view gets it all the same, and the chart status is set only when a chart
    // exists.
    const auto choice = charts::chartForVariant(category, variant);
    chartView_->setChart(choice);
    // The status is set only while the Charts page is shown; PageControlChange sets it when the
    // page is entered.
    if (activeTab() == AnalysisTab::Charts && choice) setStatus(charts::chartStatusText(*choice));
}

void TKaany::CategoryButtonClick(int category)
{
    // Button 0 toggles the history grid and leaves the chart as it is.
    if (category == 0) {
        chartHistory_->setVisible(!chartHistory_->isVisible());
        return;
    }
    // Kept in the program state, where openMeasurement and the next draw read it.
    context_.state->chartChoices[1] = category;
    chartHistory_->hide();
    drawCurrentChart();
}

void TKaany::VariantButtonClick(int variant)
{
    const int category = chartCategory();
    // Not stored for the time-cycle category, which always draws variant 1.
    if (category != charts::TimeCycleCategory) context_.state->chartChoices[1 + category] = variant;
    chartHistory_->hide();
    drawCurrentChart();
}

void TKaany::ChartCanvasClick() { chartHistory_->hide(); }

// ---- tabs and status ----

AnalysisTab TKaany::activeTab() const
{
    const int index = pages_->currentIndex();
    // An index outside kTabs, such as -1, is treated as the energy report.
    return index >= 0 && index < int(kTabs.size()) ? kTabs[index] : AnalysisTab::EnergyReport;
}

void TKaany::showTab(AnalysisTab tab)
{
    const auto found = std::find(kTabs.begin(), kTabs.end(), tab);
    // A tab not in kTabs leaves the current page unchanged.
    if (found != kTabs.end()) pages_->setCurrentIndex(int(found - kTabs.begin()));
}

void TKaany::PageControlChange(int)
{
    chartHistory_->hide();
    showIntegratedListByTab();
    // Advice buttons are disabled when pages change, unless a delivered protocol's advice is
    // loaded.
    if (!adviceLoaded_) setAdviceButtonsEnabled(false);
    const AnalysisTab tab = activeTab();
    const auto choice = charts::chartForVariant(chartCategory(), chartVariant());
    setStatus(tab == AnalysisTab::Charts && choice ? charts::chartStatusText(*choice) : tabStatusText(tab));
}

void TKaany::setStatus(const QString& text) { status_->showMessage(text); }
QString TKaany::statusText() const { return status_->currentMessage(); }
QString TKaany::chartTitle() const { return chartTitle_->text(); }

// ---- energy report controls ----

void TKaany::IndexSelectorChange(int index)
{
    ProgramState& state = *context_.state;
    // The choice is stored and saved; a save error is reported, and the display is updated either
    // way.
    state.settings.setInt(SettingLine::IndexSelector, std::clamp(index, 0, 2));
    if (const QString error = state.saveSettings(); !error.isEmpty())
        showMessage(MessageKind::CautionNotice, error);
    applyIndexSelector();
}

void TKaany::ValueTableToggleClick()
{
    qualityMode_ = !qualityMode_;
    // Only the value table and its "Avg:" figure change.
    fillValueTable();
}

QString TKaany::valueTableCaption() const { return valueCaption_->text(); }

// ---- history ----

void TKaany::HistoryGridSelect(int row)
{
    // A row outside the history is ignored.
    if (row < 0 || row >= int(historyRows_.size())) return;
    saveNotes();  // before the history cursor moves, also onto the row it is on
    // The row as it is stored now, even when it is the one shown.
    if (context_.db.isOpen()) {
        // Read again by key, so edits made since loadHistory are shown; a row that is not found
        // keeps its old data.
        const Lookup<MeasurementRecord> stored = findMeasurement(context_.db, historyRows_[row].key);
        if (stored.found())
            historyRows_[row] = *stored;
        else if (stored.failed())
            showMessage(MessageKind::CautionNotice, tr("The measurement could not be read again:\n") + stored.error());
    }
    const MeasurementRecord& m = historyRows_[row];
    selectHistoryRow(row);
    // Selection colour: blue for a finished measurement, red for an unfinished one.
    const QString highlight = isFinished(m) ? QStringLiteral("blue") : QStringLiteral("red");
    for (QTableWidget* grid : {history_, chartHistory_})
        grid->setStyleSheet(QStringLiteral("QTableWidget { selection-background-color: %1; }").arg(highlight));
    // An unfinished measurement is selected and flagged, but the analysis shown stays that of the
    // previous row.
    if (!isFinished(m)) {
        unfinished_->show();
        return;
    }
    unfinished_->hide();

    // Built from the stored measurement together with the record shown until now.
    record_ = analysisRecordOf(m, record_);
    notes_->blockSignals(true);
    notes_->setPlainText(record_.notes);
    notes_->blockSignals(false);
    notesChanged_ = false;
    qualityMode_ = false;
    // Cleared again by fillLists inside fillEverything.
    suppressSync_ = true;
    analyse();
    fillEverything();
    applyIndexSelector();
}

// ---- interpretive lists ----

TKaany::ListTab& TKaany::listTab(ListKind kind) { return listTabs_[int(kind)]; }
const TKaany::ListTab& TKaany::listTab(ListKind kind) const { return listTabs_[int(kind)]; }
QListWidget* TKaany::list(ListKind kind) const { return listTab(kind).list; }
QTextEdit* TKaany::explanation(ListKind kind) const { return listTab(kind).explanation; }
QPushButton* TKaany::pasteButton(ListKind kind) const { return listTab(kind).paste; }

static const QList<ListEntry>& entriesOf(const AnalysisTexts& texts, ListKind kind)
{
    switch (kind) {
    case ListKind::Analysis: return texts.analysisList;
    case ListKind::Dietary: return texts.dietaryList;
    case ListKind::Protocols: break;
    }
    // Protocols breaks out of the switch and lands here.
    return texts.protocolsList;
}

void TKaany::fillLists()
{
    // Set so the first rows chosen below do not synchronise the other lists.
    suppressSync_ = true;
    for (ListKind kind : {ListKind::Analysis, ListKind::Protocols, ListKind::Dietary}) {
        ListTab& tab = listTab(kind);
        tab.list->blockSignals(true);
        tab.list->clear();
        for (const ListEntry& entry : entriesOf(lists_, kind)) tab.list->addItem(entry.text);
        tab.list->blockSignals(false);
        tab.explanation->clear();
        tab.paste->setEnabled(false);
    }
    ryodoraku_->clear();
    clearAdvice();
    // Signals are live, so each setCurrentRow runs ListClick, which shows the entry's explanation
    // and clears advice; suppressSync_ keeps the lists apart.
    for (ListKind kind : {ListKind::Analysis, ListKind::Dietary, ListKind::Protocols})
        if (list(kind)->count() > 0) list(kind)->setCurrentRow(0);
    suppressSync_ = false;
}

void TKaany::showExplanation(ListKind kind, int row)
{
    ListTab& tab = listTab(kind);
    const QList<ListEntry>& entries = entriesOf(lists_, kind);
    tab.explanation->clear();
    if (kind == ListKind::Analysis) ryodoraku_->clear();
    // A row of -1 or beyond the entries leaves the boxes empty; synchronise relies on this when no
    // entry matches.
    if (row < 0 || row >= entries.size()) return;
    const Explanation e = composeExplanation(kind, entries[row].key, result_, texts_);
    tab.explanation->setPlainText(e.lines.join(QLatin1Char('\n')));
    if (kind == ListKind::Analysis) ryodoraku_->setPlainText(e.ryodorakuLines.join(QLatin1Char('\n')));
}

void TKaany::ListClick(ListKind kind, int row)
{
    QListWidget* widget = list(kind);
    // The current row moves only when it differs, with signals blocked so ListClick is not entered
    // again.
    if (widget->currentRow() != row) {
        widget->blockSignals(true);
        widget->setCurrentRow(row);
        widget->blockSignals(false);
    }
    showExplanation(kind, row);
    // Choosing an entry takes away the advice of a delivered protocol.
    clearAdvice();
    const QList<ListEntry>& entries = entriesOf(lists_, kind);
    // A user's choice is mirrored in the other lists; while filling or synchronising,
    // suppressSync_ stops this.
    if (!suppressSync_ && row >= 0 && row < entries.size()) synchronise(kind, entries[row].key);
}

void TKaany::synchronise(ListKind from, int key)
{
    if (key < 1 || key > kMeridianCount) return;  // a state entry selects nothing elsewhere
    suppressSync_ = true;
    for (ListKind kind : {ListKind::Analysis, ListKind::Protocols, ListKind::Dietary}) {
        if (kind == from) continue;
        const QList<ListEntry>& entries = entriesOf(lists_, kind);
        int match = -1;
        // The last entry with the key wins. Example: key 5 at rows 2 and 7 of a list selects row
        // 7.
        for (int i = 0; i < entries.size(); ++i)
            if (entries[i].key == key) match = i;
        QListWidget* widget = list(kind);
        widget->blockSignals(true);
        if (match >= 0) {
            widget->setCurrentRow(match);
        } else {
            // No matching entry: the list keeps no current row or selection, and its explanation
            // is cleared.
            widget->setCurrentRow(-1);
            widget->clearSelection();
        }
        widget->blockSignals(false);
        // Signals were blocked, so the explanation is shown here directly.
        showExplanation(kind, match);
    }
    suppressSync_ = false;
}

// ---- recommended protocols and advice ----

void TKaany::clearAdvice()
{
    setAdviceButtonsEnabled(false);
    adviceLoaded_ = false;
    adviceProtocol_.reset();
    // Blocked so clearing the selection does not run IntegratedListClick.
    integratedList_->blockSignals(true);
    integratedList_->setCurrentRow(-1);
    integratedList_->clearSelection();
    integratedList_->blockSignals(false);
}

void TKaany::setAdviceButtonsEnabled(bool enabled)
{
    for (QPushButton* button : adviceButtons_) button->setEnabled(enabled);
}

void TKaany::IntegratedListClick(int row)
{
    if (row < 0 || row >= int(recommendedSystem_.size())) return;
    // Keeps the current row in line with the selection, without raising itemSelectionChanged
    // again.
    if (integratedList_->currentRow() != row || !integratedList_->item(row)->isSelected()) {
        integratedList_->blockSignals(true);
        integratedList_->setCurrentRow(row);
        integratedList_->blockSignals(false);
    }
    // A delivered protocol is found again by its name, the first of that name ignoring case.
    adviceProtocol_.reset();
    // With the delivered database closed, or no protocol of that name, adviceProtocol_ stays
    // empty.
    if (context_.systemProtocols.isOpen()) adviceProtocol_ = findProtocolByName(context_.systemProtocols, recommendedSystem_[row].name);
    // An empty record shows blank texts instead of leaving the old explanations in place.
    const ProtocolRecord shown = adviceProtocol_.value_or(ProtocolRecord());
    // The protocol's description replaces the Analysis explanation, and the Ryodoraku box is
    // emptied.
    explanation(ListKind::Analysis)->setPlainText(shown.description);
    ryodoraku_->clear();
    explanation(ListKind::Protocols)->setPlainText(adviceText(shown, AdviceButton::Acupuncture));
    explanation(ListKind::Dietary)->setPlainText(adviceText(shown, AdviceButton::Nutrition));
    for (int i = 0; i < kAdviceButtonCount; ++i)
        adviceButtons_[i]->setChecked(AdviceButton(i) == AdviceButton::Acupuncture || AdviceButton(i) == AdviceButton::Nutrition);
    // The buttons are enabled even when no protocol was found; AdviceButtonClick then returns
    // without showing anything.
    setAdviceButtonsEnabled(true);
    adviceLoaded_ = true;
    for (ListKind kind : {ListKind::Analysis, ListKind::Protocols, ListKind::Dietary}) updatePaste(kind);
}

void TKaany::AdviceButtonClick(AdviceButton button)
{
    if (!adviceLoaded_ || !adviceProtocol_) return;
    const ListKind tab = kAdviceButtons[int(button)].tab;
    // The button's text replaces the explanation of the tab it belongs to.
    explanation(tab)->setPlainText(adviceText(*adviceProtocol_, button));
    for (int i = 0; i < kAdviceButtonCount; ++i)
        if (kAdviceButtons[i].tab == tab) adviceButtons_[i]->setChecked(AdviceButton(i) == button);
    updatePaste(tab);
}

bool TKaany::integratedListShown() const { return !integratedPanel_->isHidden(); }

void TKaany::showIntegratedListByTab()
{
    // One list floats beside the lists of three tabs: it moves to the tab shown.
    const AnalysisTab tab = activeTab();
    const std::array<std::pair<AnalysisTab, ListKind>, 3> places{
        {{AnalysisTab::Analysis, ListKind::Analysis}, {AnalysisTab::Protocols, ListKind::Protocols}, {AnalysisTab::Dietary, ListKind::Dietary}}};
    for (const auto& [shownOn, kind] : places) {
        if (tab != shownOn) continue;
        // addWidget moves the panel out of whichever tab held it before.
        listTab(kind).integratedPlace->addWidget(integratedPanel_);
        integratedPanel_->show();
        return;
    }
    // Pages without a list hide the panel.
    integratedPanel_->hide();
}

void TKaany::updatePaste(ListKind kind)
{
    bool selected = explanation(kind)->textCursor().hasSelection();
    if (kind == ListKind::Analysis) selected = selected || ryodoraku_->textCursor().hasSelection();
    // Paste is enabled only while some explanation text (or Ryodoraku text on the Analysis tab) is
    // selected.
    pasteButton(kind)->setEnabled(selected);
}

void TKaany::AllClick(ListKind kind)
{
    std::vector<QTextEdit*> boxes{explanation(kind)};
    if (kind == ListKind::Analysis) {
        // The button takes the focus when it is pressed: what counts is where it was before.
        QWidget* focus = focusWidget();
        // When the button itself has the focus, the widget focused before it decides.
        if (focus == listTab(kind).all) focus = focusBeforeAll_;
        // Focus in the Ryodoraku box selects only it, focus in the explanation selects only that,
        // and focus anywhere else selects both.
        if (focus == ryodoraku_)
            boxes = {ryodoraku_};
        else if (focus != explanation(kind))
            boxes.push_back(ryodoraku_);
    }
    for (QTextEdit* box : boxes) box->selectAll();
    updatePaste(kind);
}

void TKaany::PasteClick(ListKind kind)
{
    std::vector<QTextEdit*> boxes{explanation(kind)};
    if (kind == ListKind::Analysis) boxes.push_back(ryodoraku_);
    QStringList blocks;
    for (QTextEdit* box : boxes)
        if (const QString text = takeSelectedText(*box); !text.isEmpty()) blocks << text;
    appendToNotes(blocks);
    updatePaste(kind);
}

// Each block goes to the end of the notes after an empty line.
void TKaany::appendToNotes(const QStringList& blocks)
{
    if (blocks.isEmpty()) return;
    // Empty notes start with no lines, so the first block still follows an empty line. Example:
    // notes "a" with block "b" give "a\n\nb"; empty notes give "\nb".
    QStringList lines = notes_->toPlainText().isEmpty() ? QStringList() : notes_->toPlainText().split(QLatin1Char('\n'));
    for (const QString& block : blocks) lines << QString() << block;
    // Not blocked, so textChanged marks the notes as edited and saveNotes will store them.
    notes_->setPlainText(lines.join(QLatin1Char('\n')));
}

// ---- notes and closing ----

void TKaany::NotesChange() { notesChanged_ = true; }

void TKaany::saveNotes()
{
    // Nothing happens unless the notes were edited since they were loaded or last saved.
    if (!notesChanged_) return;
    const QString text = notes_->toPlainText();
    ProgramState& state = *context_.state;
    // The notes go back to the measurement window only when it holds this very measurement:
    // the same stored key, or the unsaved measurement it handed over.
    const bool heldByMeasurementWindow = record_.measurementKey == state.currentMeasurementKey;
    if (heldByMeasurementWindow) state.measurementMemo = text.split(QLatin1Char('\n'));
    // Stored in the database only for a saved measurement (key above 0) with the database open.
    if (record_.measurementKey > 0 && context_.db.isOpen()) {
        // The history follows the change through the notifier.
        if (const QString error = context_.edits().updateMeasurementMemo(record_.measurementKey, record_.patientNo, text); !error.isEmpty())
            showMessage(MessageKind::CautionNotice, tr("The notes could not be saved:\n") + error);
    }
    // The record keeps the new text even when the database save failed.
    record_.notes = text;
    notesChanged_ = false;
}

void TKaany::ExitClick() { close(); }

bool TKaany::closingSteps()
{
    // Stored as the AnalysisTab value, which openMeasurement looks up in kTabs.
    context_.state->chartChoices[0] = int(activeTab());
    printTab_->FormClose();
    saveNotes();
    // Always true, so the window always closes.
    return true;
}

// ---- for tests ----

QString TKaany::fieldText(const QString& caption) const
{
    for (const auto& [name, label] : fields_)
        if (name == caption) return label->text();
    // Empty for a caption that was never registered.
    return {};
}

QString TKaany::statementText(int row) const { return stateRows_[row].statement->text(); }
bool TKaany::energyLowShown() const { return !energyLowLabel_->isHidden(); }

}  // namespace tork
