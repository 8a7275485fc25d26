/*
 * Builds and runs the main window: a tool bar and a menu bar made from one table of functions, a
 * painted centre area, and a blue bottom band with version, web link and notice lines. Buttons and
 * menu entries lead to openFunction, FnButtonClick or close, and the first two refuse work while
 * the shared ProgramState is offline. The window starts with its tool bar disabled and its main
 * menus hidden. The first activation runs the startup check through the hooks and either enables
 * them or closes the window. Notices go to the tray icon when it is visible, else to the status
 * bar.
 */
#include "ui/app/mainwindow.h"

#include "ui/app/aboutbox.h"
#include "core/app/displaystrings.h"
#include "core/app/launch.h"
#include "core/app/messages.h"
#include "ui/widgets/keyboardstyle.h"
#include "ui/widgets/linklabel.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/toolbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace tork {
namespace {

// The centre area: a calm gradient with the meridian wheel drawn faintly.
class CentreArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Paints a vertical gradient, then two concentric circles at 1.0 and 0.55 of the radius, then
    // the twelve meridian abbreviations on a ring at 0.78 between them.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(214, 226, 245));
        gradient.setColorAt(1, QColor(160, 185, 228));
        p.fillRect(rect(), gradient);
        const QPointF centre(width() / 2.0, height() / 2.0);
        // The wheel follows the smaller side: an 800×500 area gives a radius of 175.
        const double radius = std::min(width(), height()) * 0.35;
        p.setPen(QPen(QColor(255, 255, 255, 140), 2));
        p.drawEllipse(centre, radius, radius);
        p.drawEllipse(centre, radius * 0.55, radius * 0.55);
        QFont font = p.font();
        font.setPointSize(11);
        font.setBold(true);
        p.setFont(font);
        for (int m = 1; m <= 12; ++m) {
            // Meridian 1 sits at -90°, straight above the centre because screen y grows downward,
            // and each next meridian is 30° further clockwise: meridian 4 is at 0°, to the right.
            const double angle = (m - 1) * 30.0 - 90.0;
            const double rad = angle * 3.14159265358979 / 180.0;
            const QPointF at(centre.x() + radius * 0.78 * std::cos(rad), centre.y() + radius * 0.78 * std::sin(rad));
            p.setPen(QColor(1, 47, 155, 150));
            // Each abbreviation is centred in a 40×20 box around its point.
            p.drawText(QRectF(at.x() - 20, at.y() - 10, 40, 20), Qt::AlignCenter, meridianInfo(m).abbreviation);
        }
    }
};

// The same blue as the bottom band's style sheet; it fills the thin band under the tool bar.
const QColor kDarkBlue(1, 47, 155);  // $9B2F01

}  // namespace

// The widgets from buildLayout must exist before FormCreate fills their labels and switches their
// actions.
TKaForm::TKaForm(ProgramState& state, MainWindowHooks hooks, QWidget* parent)
    : QMainWindow(parent), state_(state), hooks_(std::move(hooks))
{
    installKeyboardStyle();
    buildLayout();
    FormCreate();
}

TKaForm::~TKaForm() = default;

namespace {

// The one table of the main window's functions: each row makes the function's tool bar button
// and its menu entry. Rows stand in the tool bar's order; `menuPlace` orders the menu bar (the
// "System" entries follow one another in their menu).
enum class Acts { Function, Fn, Quit };
struct FunctionRow {
    // Chooses what a trigger does in connectRow, and whether functionActions_, fnActions_ or
    // quitAction_ keeps the row's tool bar action.
    Acts acts;
    Function function;          // for Acts::Function
    int fn;                     // 1..6 for Acts::Fn
    const char* toolCaption;    // nullptr: no tool bar button
    QStyle::StandardPixmap icon;
    int menuPlace;              // -1: no menu entry
    bool inSystemMenu;          // else on the menu bar itself
    const char* menuCaption;    // with its Alt letter
    QKeySequence shortcut;      // for a function without a menu entry, or the usual one
};

// The System menu's caption; menuAction() finds every entry by its English caption.
const char* const kSystemMenu = QT_TRANSLATE_NOOP("tork::TKaForm", "&System");

// Menu places give Measure 0, Recall 1, Reference 2, then the System entries Therapy setup 3, DCS
// Calibrate 4, Import/Export 5, User Setup 6 and Quit 7, and About 8; so the bar reads Measure,
// Recall, Reference, System, About.
std::vector<FunctionRow> functionRows()
{
    std::vector<FunctionRow> rows = {
        {Acts::Function, Function::Measure, 0, QT_TRANSLATE_NOOP("tork::TKaForm", "  Measure  "), QStyle::SP_MediaPlay, 0, false, QT_TRANSLATE_NOOP("tork::TKaForm", "&Measure"), {}},
        {Acts::Function, Function::Reference, 0, QT_TRANSLATE_NOOP("tork::TKaForm", "Reference"), QStyle::SP_FileDialogInfoView, 2, false, QT_TRANSLATE_NOOP("tork::TKaForm", "R&eference"), {}},
        {Acts::Function, Function::TherapySetup, 0, QT_TRANSLATE_NOOP("tork::TKaForm", "Therapy Setup"), QStyle::SP_FileDialogDetailedView, 3, true, QT_TRANSLATE_NOOP("tork::TKaForm", "&Therapy setup"), {}},
        {Acts::Function, Function::Calibrate, 0, QT_TRANSLATE_NOOP("tork::TKaForm", "DCS Calibrate"), QStyle::SP_BrowserReload, 4, true, QT_TRANSLATE_NOOP("tork::TKaForm", "DCS &Calibrate"), {}},
        {Acts::Function, Function::Recall, 0, QT_TRANSLATE_NOOP("tork::TKaForm", "Data Recall"), QStyle::SP_DialogOpenButton, 1, false, QT_TRANSLATE_NOOP("tork::TKaForm", "&Recall"), {}},
        {Acts::Function, Function::ImportExport, 0, QT_TRANSLATE_NOOP("tork::TKaForm", "Import/Export"), QStyle::SP_DriveNetIcon, 5, true, QT_TRANSLATE_NOOP("tork::TKaForm", "&Import/Export"), {}},
    };
    // The user's programs have no menu entry: Ctrl and their number start them.
    for (int n = 1; n <= 6; ++n)
        rows.push_back({Acts::Fn, Function::Measure, n, nullptr, QStyle::SP_CommandLink, -1, false, nullptr,
                        QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + n))});
    // Quit follows the six Fn buttons on the tool bar and is the last System entry.
    rows.push_back({Acts::Quit, Function::Measure, 0, QT_TRANSLATE_NOOP("tork::TKaForm", "    Quit    "), QStyle::SP_DialogCloseButton, 7, true, QT_TRANSLATE_NOOP("tork::TKaForm", "&Quit"),
                    QKeySequence(Qt::CTRL | Qt::Key_Q)});
    // These two rows have no tool caption, so they exist only in the menus and toolButton returns
    // nullptr for them.
    rows.push_back({Acts::Function, Function::UserSetup, 0, nullptr, QStyle::SP_CustomBase, 6, true, QT_TRANSLATE_NOOP("tork::TKaForm", "&User Setup"), {}});
    rows.push_back({Acts::Function, Function::About, 0, nullptr, QStyle::SP_CustomBase, 8, false, QT_TRANSLATE_NOOP("tork::TKaForm", "&About"), {}});
    return rows;
}

// The keys that reach a menu entry, as a hint shows them: "Alt+M", or "Alt+S, T" in a menu.
QString menuKeys(const FunctionRow& row)
{
    // Example: "&Measure" gives Alt+M, which is returned as is; "&Therapy setup" inside System
    // gives the letter T after the last '+', so the result is "Alt+S, T". Captions are translated
    // first, so the letters follow the installed language.
    const QString entry = QKeySequence::mnemonic(TKaForm::tr(row.menuCaption)).toString(QKeySequence::NativeText);
    if (!row.inSystemMenu) return entry;
    const QString letter = entry.mid(entry.lastIndexOf(QLatin1Char('+')) + 1);
    return QKeySequence::mnemonic(TKaForm::tr(kSystemMenu)).toString(QKeySequence::NativeText) + QStringLiteral(", ") + letter;
}

}  // namespace

// Stacks, top to bottom, an 8-pixel dark blue band, the centre area that takes all spare height
// (stretch 1) and the bottom band; the user name takes the status bar's left side.
void TKaForm::buildLayout()
{
    resize(1000, 682);
    setWindowIcon(programIcon());

    toolBar_ = makeToolBar(this);
    toolBar_->setWindowTitle(tr("Functions"));
    addToolBar(Qt::TopToolBarArea, toolBar_);
    // Made first, so that Tab reaches the tool bar first and the web link at the bottom last.
    buildFunctions();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* blueBand = new QWidget(central);
    blueBand->setFixedHeight(8);
    blueBand->setAutoFillBackground(true);
    QPalette bandPalette = blueBand->palette();
    bandPalette.setColor(QPalette::Window, kDarkBlue);
    blueBand->setPalette(bandPalette);
    layout->addWidget(blueBand);

    layout->addWidget(new CentreArea(central), 1);

    auto* bottom = new QWidget(central);
    bottom->setObjectName(QStringLiteral("bottomBand"));
    // A plain QWidget paints a style sheet background only with WA_StyledBackground, and the
    // #bottomBand selector keeps that background and border off the child labels, which only get
    // white text.
    bottom->setAttribute(Qt::WA_StyledBackground);
    bottom->setStyleSheet(QStringLiteral("QWidget#bottomBand { background: rgb(1, 47, 155); border-top: 3px solid rgb(255, 215, 0); }"
                                         "QLabel { color: white; }"));
    auto* bottomLayout = new QVBoxLayout(bottom);
    QFont bold = font();
    bold.setBold(true);
    versionLine_ = new QLabel(bottom);
    webLink_ = new QLabel(bottom);
    noticeLine_ = new QLabel(bottom);
    for (QLabel* label : {versionLine_, webLink_, noticeLine_}) {
        label->setFont(bold);
        bottomLayout->addWidget(label);
    }
    // Clicking the label opens the web address; its underlined text is set later, in FormCreate.
    makeLink(webLink_, [this] { WebLinkClick(); });
    layout->addWidget(bottom);
    setCentralWidget(central);

    userNameLabel_ = new QLabel(this);
    statusBar()->addWidget(userNameLabel_, 1);
}

// Each row is connected twice, once for its tool bar action and once for its menu action, so these
// are separate QActions that do the same thing.
void TKaForm::buildFunctions()
{
    QMenuBar* bar = menuBar();
    auto* system = new QMenu(tr(kSystemMenu), this);
    const std::vector<FunctionRow> rows = functionRows();

    // What a row's button and menu entry do.
    const auto connectRow = [this](QAction* action, const FunctionRow& row) {
        switch (row.acts) {
        case Acts::Function: connect(action, &QAction::triggered, this, [this, f = row.function] { openFunction(f); }); break;
        case Acts::Fn: connect(action, &QAction::triggered, this, [this, n = row.fn] { FnButtonClick(n); }); break;
        case Acts::Quit: connect(action, &QAction::triggered, this, &QWidget::close); break;
        }
    };

    // The tool bar in the rows' order, the logo at its right end.
    for (const FunctionRow& row : rows) {
        // Rows without a tool caption are skipped, except the Fn rows, whose captions Fn1..Fn6 are
        // made here.
        if (!row.toolCaption && row.acts != Acts::Fn) continue;
        const QString caption = row.acts == Acts::Fn ? QStringLiteral("Fn%1").arg(row.fn) : tr(row.toolCaption);
        QAction* action = addToolButton(toolBar_, caption, row.icon);
        connectRow(action, row);
        if (row.acts == Acts::Fn) {
            action->setShortcut(row.shortcut);
            // fnActions_ counts from 0, so button Fn n is at n - 1.
            fnActions_[row.fn - 1] = action;
        } else if (row.acts == Acts::Quit) {
            quitAction_ = action;
        } else {
            functionActions_[row.function] = action;
        }
        // A row with a menu entry and no shortcut shows its menu keys (Alt+M for Measure); the
        // others show their shortcut (Ctrl+1 for Fn1, Ctrl+Q for Quit).
        setToolHint(action, {}, row.menuCaption && row.shortcut.isEmpty() ? menuKeys(row) : row.shortcut.toString(QKeySequence::NativeText));
    }
    // The expanding spacer pushes the logo, scaled to 48 pixels high, to the right end.
    auto* spacer = new QWidget(toolBar_);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar_->addWidget(spacer);
    auto* logo = new QLabel(toolBar_);
    logo->setPixmap(programLogo().scaledToHeight(48, Qt::SmoothTransformation));
    toolBar_->addWidget(logo);

    // The menu bar in its own order.
    std::vector<const FunctionRow*> menuRows;
    for (const FunctionRow& row : rows)
        if (row.menuPlace >= 0) menuRows.push_back(&row);
    // The places are distinct, so this unstable sort still yields one fixed order.
    std::sort(menuRows.begin(), menuRows.end(), [](const FunctionRow* a, const FunctionRow* b) { return a->menuPlace < b->menuPlace; });
    for (const FunctionRow* row : menuRows) {
        const QString caption = tr(row->menuCaption);
        QAction* action = nullptr;
        if (row->inSystemMenu) {
            // The System menu joins the bar when its first entry arrives (place 3), so it stands
            // after Reference; its own action is recorded under its plain English caption.
            if (system->isEmpty()) {
                bar->addMenu(system);
                menuActions_[plainCaption(QString::fromLatin1(kSystemMenu))] = system->menuAction();
            }
            // A separator sets Quit apart from the other System entries.
            if (row->acts == Acts::Quit) system->addSeparator();
            action = system->addAction(caption);
        } else {
            action = bar->addAction(caption);
        }
        action->setShortcut(row->shortcut);
        connectRow(action, *row);
        // Keys come from the untranslated captions, so menuAction and setMenusVisible find entries
        // by their English names in any language.
        menuActions_[plainCaption(QString::fromLatin1(row->menuCaption))] = action;
    }

    // F10 reaches the menu bar as Alt does.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, &TKaForm::enterMenuBar);
}

// The three synthetic events go through sendEvent, so they are handled at once and in this order.
void TKaForm::enterMenuBar()
{
    // The menu bar takes the keyboard when Alt is pressed and let go on its own.
    for (const auto& [type, modifiers] : {std::pair{QEvent::ShortcutOverride, Qt::AltModifier},
                                          std::pair{QEvent::KeyPress, Qt::AltModifier},
                                          std::pair{QEvent::KeyRelease, Qt::NoModifier}}) {
        QKeyEvent alt(type, Qt::Key_Alt, modifiers);
        QCoreApplication::sendEvent(this, &alt);
    }
}

// An unknown name gives nullptr; nothing is inserted.
QAction* TKaForm::menuAction(const QString& name) const
{
    auto it = menuActions_.find(name);
    return it == menuActions_.end() ? nullptr : it->second;
}

// at() throws if any of these four names has no entry, so the captions in functionRows and
// kSystemMenu must keep producing them.
void TKaForm::setMenusVisible(bool visible)
{
    for (const char* name : {"Measure", "Reference", "System", "About"})
        menuActions_.at(QString::fromLatin1(name))->setVisible(visible);
}

// Resets the shared state to offline starting values, disables the tool bar and hides the menus
// before any check, then lets the hook install the device link and loads or creates the settings.
// If loading fails, a notice is shown and the user name and current patient are left as they were.
void TKaForm::FormCreate()
{
    const QString shortName = displayString(DisplayString::ShortName);
    setWindowTitle(displayString(DisplayString::ProductName) + QStringLiteral(" KA-240, ") +
                   displayString(DisplayString::LongName));
    versionLine_->setText(tr("%1 KA-240 Version 6.5.0").arg(shortName));
    // The address is HTML-escaped because the underline makes the label show rich text.
    webLink_->setText(QStringLiteral("<u>URL: %1</u>").arg(displayString(DisplayString::WebAddress).toHtmlEscaped()));
    noticeLine_->setText(makerNoticeLine());

    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray_ = new QSystemTrayIcon(programIcon(), this);
        tray_->show();
    }
    trayHint_ = displayString(DisplayString::CompanyName);
    // trayHint_ is kept even without a tray; the tooltip is set only when the tray icon exists.
    if (tray_) tray_->setToolTip(trayHint_);

    state_.online = false;

    setToolBarEnabled(false);
    setMenusVisible(false);

    state_.measurementMemo.clear();
    state_.firstActivationPending = true;
    state_.patientSortColumn = 1;
    state_.currentMeasurementKey = 0;
    state_.chartChoices.fill(1);
    state_.highPotential = false;

    if (hooks_.installDeviceLink) hooks_.installDeviceLink();

    const SettingsLoadResult loaded = state_.loadOrCreateSettings();
    if (!loaded.ok) {
        showMessage(MessageKind::ImportantNotice, loaded.message);
        return;
    }
    userNameLabel_->setText(state_.settings.text(SettingLine::UserName1));
    state_.clearCurrentPatient();
}

void TKaForm::FormShow() { applyFnSettings(); }

// Example: a FnVisibility line "101" shows Fn1 and Fn3, hides Fn2, and, having no fourth to sixth
// character, hides Fn4 to Fn6. Hints are read by offset from FnHint1, so the six hint lines must
// follow one another.
void TKaForm::applyFnSettings()
{
    const QString flags = state_.settings.text(SettingLine::FnVisibility);
    for (int n = 1; n <= 6; ++n) {
        // Character n "0" (or no character n) hides button n.
        const bool visible = n <= flags.size() && flags.at(n - 1) != u'0';
        fnActions_[n - 1]->setVisible(visible);
        setToolHint(fnActions_[n - 1], state_.settings.text(SettingLine::FnHint1 + n - 1));
    }
}

void TKaForm::FormActivate()
{
    // Both the deferred call from showEvent and every later activation reach here; the flag lets
    // the check run once.
    if (!state_.firstActivationPending) return;
    state_.firstActivationPending = false;
    if (!hooks_.runStartupCheck) return;  // no instrument link: stay open, every function refused
    state_.online = hooks_.runStartupCheck();
    if (state_.online) {
        setToolBarEnabled(true);
        setMenusVisible(true);
    } else {
        // On a failed check, close is queued, not called, so it runs after this activation
        // handling. closeEvent then sees online as false and closes without asking.
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TKaForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // shown_ makes FormShow and the deferred activation happen on the first show only.
    if (shown_) return;
    shown_ = true;
    FormShow();
    QTimer::singleShot(0, this, &TKaForm::FormActivate);
}

void TKaForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // shown_ keeps activations that come before the first show from starting the check early.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && shown_) FormActivate();
}

void TKaForm::closeEvent(QCloseEvent* event)
{
    // Only an online close asks for confirmation, plays sound 2 and sends the instrument its exit
    // command; a refusal re-enables the tool bar and keeps the window. Databases are closed on
    // every accepted close.
    if (state_.online) {
        if (hooks_.playSound) hooks_.playSound(2);
        if (!showMessage(MessageKind::CautionQuestion,
                         tr("Are you sure you want to exit %1").arg(displayString(DisplayString::ShortName)))) {
            setToolBarEnabled(true);
            event->ignore();
            return;
        }
        if (hooks_.sendCommand) hooks_.sendCommand(QStringLiteral("X0000"));
    }
    if (hooks_.closeDatabases) hooks_.closeDatabases();
    setToolBarEnabled(false);
    if (tray_) tray_->hide();
    event->accept();
}

// Registers the factory that openFunction later uses through windows_.open for this function.
void TKaForm::setFunctionWindow(Function function, WindowFactory factory) { windows_.add(function, std::move(factory)); }

// Only tool bar actions change here; menu entries are separate actions that setMenusVisible
// governs instead.
void TKaForm::setToolBarEnabled(bool enabled)
{
    toolBarEnabled_ = enabled;
    for (auto& [function, action] : functionActions_) action->setEnabled(enabled);
    for (QAction* action : fnActions_) action->setEnabled(enabled);
    quitAction_->setEnabled(enabled);
}

QString TKaForm::offlineMessage()
{
    return tr("%1 is off-line! Please reconnect the device.").arg(displayString(DisplayString::ShortName));
}

void TKaForm::refuseOffline() { showMessage(MessageKind::ImportantNotice, offlineMessage()); }

void TKaForm::openFunction(Function function)
{
    if (!state_.online) {
        refuseOffline();
        return;
    }
    if (function == Function::About) {
        AboutClick();
        return;
    }
    // The tool bar stays disabled while windows_.open runs and is re-enabled once it returns;
    // About goes to AboutClick, which repeats the online check.
    setToolBarEnabled(false);
    windows_.open(function, this);
    setToolBarEnabled(true);
    if (function == Function::UserSetup) {
        // The user setup shows its work at once: the Fn buttons and the "User Name 1" line.
        applyFnSettings();
        userNameLabel_->setText(state_.settings.text(SettingLine::UserName1));
    }
}

void TKaForm::FnButtonClick(int n)
{
    if (!state_.online) {
        refuseOffline();
        return;
    }
    setToolBarEnabled(false);
    // The setting lines for program n are found by offset from FnProgram1 and FnParameters1, so n
    // must lie in 1..6.
    launch(state_.settings.text(SettingLine::FnProgram1 + n - 1), state_.settings.text(SettingLine::FnParameters1 + n - 1));
    setToolBarEnabled(true);
}

void TKaForm::WebLinkClick() { launch(displayString(DisplayString::WebAddress), QString()); }

void TKaForm::AboutClick()
{
    if (!state_.online) {
        refuseOffline();
        return;
    }
    setToolBarEnabled(false);
    // The box reads serial, hardware and counter through hooks_ when it is built, so each opening
    // shows the values of that moment.
    TAboutBox box(hooks_, this);
    runModal(box);
    setToolBarEnabled(true);
}

QToolButton* TKaForm::toolButton(Function function) const
{
    auto it = functionActions_.find(function);
    // Functions without a tool bar button, such as User Setup and About, give nullptr.
    return it == functionActions_.end() ? nullptr : toolButtonOf(toolBar_, it->second);
}

// fnActions_.at throws for n outside 1..6.
QToolButton* TKaForm::fnButton(int n) const { return toolButtonOf(toolBar_, fnActions_.at(n - 1)); }
QToolButton* TKaForm::quitButton() const { return toolButtonOf(toolBar_, quitAction_); }

QString TKaForm::statusText() const { return userNameLabel_->text(); }

// Empty when the last notice went to the tray balloon rather than the status bar.
QString TKaForm::noticeText() const { return statusBar()->currentMessage(); }

QString TKaForm::versionLine() const { return versionLine_->text(); }

void TKaForm::setTrayStatus(bool online)
{
    // The hint joins the company name and the on-line or off-line sentence with CR LF; when
    // off-line, the icon is the program icon's 64×64 pixmap in its disabled mode.
    trayHint_ = displayString(DisplayString::CompanyName) + QStringLiteral("\r\n") +
                (online ? tr("%1 is on-line.") : tr("%1 is off-line !!")).arg(displayString(DisplayString::ShortName));
    if (tray_) {
        QIcon icon = programIcon();
        tray_->setIcon(online ? icon : QIcon(icon.pixmap(64, 64, QIcon::Disabled)));
        tray_->setToolTip(trayHint_);
    }
}

void TKaForm::showNotice(const QString& title, const QString& text, bool error, int msec)
{
    // msec is passed on unchanged as the timeout of the balloon or the status message.
    if (tray_ && tray_->isVisible()) {
        tray_->showMessage(title, text, error ? QSystemTrayIcon::Critical : QSystemTrayIcon::Information, msec);
        return;
    }
    statusBar()->showMessage(title + QStringLiteral(": ") + text, msec);
}

void TKaForm::hideNotice()
{
    // A blank message of 1 ms replaces any balloon still showing; the status bar is cleared in
    // both cases.
    if (tray_ && tray_->isVisible())
        tray_->showMessage(QString(), QString(), QSystemTrayIcon::NoIcon, 1);
    statusBar()->clearMessage();
}

}  // namespace tork
