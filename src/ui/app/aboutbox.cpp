/*
 * Builds a modal dialog that stacks a logo, centred text lines and a centred OK button in one
 * vertical layout. The constructor adds the lines in display order through addLine, which records
 * each label so lines() can return the texts in that same order. The serial, hardware and counter
 * labels are also kept apart for their own getters. Values from the main window's hooks are read
 * once, at construction. Every close goes through done, which fades the dialog before it really
 * finishes.
 */
#include "ui/app/aboutbox.h"

#include "core/app/displaystrings.h"
#include "core/app/formats.h"
#include "core/app/launch.h"
#include "ui/widgets/fade.h"
#include "ui/widgets/linklabel.h"
#include "ui/widgets/pictures.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace tork {

// Wraps the formatted counter in brackets, so a counter of 0 still gives "[ ", the formatted zero
// and " ]".
QString measurementCounterText(qint64 counter)
{
    return QStringLiteral("[ ") + formatThousands(double(counter), 8) + QStringLiteral(" ]");
}

TAboutBox::TAboutBox(const MainWindowHooks& hooks, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* logo = new QLabel(this);
    logo->setPixmap(programLogo());
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);
    // addLine casts layout() to QVBoxLayout, so this layout must be in place before the first
    // addLine call below.
    setLayout(layout);

    addLine(displayString(DisplayString::LongName), true);
    addLine(tr("KA-240 Ver: 6.5.0 e"));
    addLine(tr("For: ") + QSysInfo::prettyProductName());
    addLine(tr("International English Version"));
    addLine(displayString(DisplayString::CompanyName), true);
    addLine(makerNoticeLine());
    addLine(tr("Service Tel: ") + displayString(DisplayString::Telephone));
    addLine(tr("Fax: ") + displayString(DisplayString::Fax));
    webLink_ = addLine(tr("URL: ") + displayString(DisplayString::WebAddress));
    QFont underlined = webLink_->font();
    underlined.setUnderline(true);
    webLink_->setFont(underlined);
    makeLink(webLink_, [this] { WebLinkClick(); });
    addLine(tr("e-mail: ") + displayString(DisplayString::Email));
    // An empty hook leaves only the caption here, and an empty counter hook shows a counter of 0.
    serial_ = addLine(tr("Device SerialNo:") + (hooks.serialNumber ? hooks.serialNumber() : QString()));
    hardware_ = addLine(tr("Hardware Version:") + (hooks.hardwareVersion ? hooks.hardwareVersion() : QString()));
    counter_ = addLine(tr("Measurement Counter:") +
                       measurementCounterText(hooks.measurementCounter ? hooks.measurementCounter() : 0));
    addLine(tr("Made in the European Union"));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TAboutBox::OkButtonClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addLayout(buttons);
}

// Each call appends a centred label to the bottom of the layout and to lines_, so the order of
// calls is the order on screen and in lines().
QLabel* TAboutBox::addLine(const QString& text, bool bold)
{
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignCenter);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(label);
    lines_.append(label);
    return label;
}

QString TAboutBox::serialLine() const { return serial_->text(); }
QString TAboutBox::hardwareLine() const { return hardware_->text(); }
QString TAboutBox::counterLine() const { return counter_->text(); }

QStringList TAboutBox::lines() const
{
    QStringList texts;
    for (const QLabel* label : lines_) texts << label->text();
    return texts;
}

void TAboutBox::OkButtonClick() { accept(); }

void TAboutBox::WebLinkClick() { launch(displayString(DisplayString::WebAddress), QString()); }

// OK's accept and every reject end here; the real QDialog::done runs only from the callback handed
// to fadeOut with 500, and it keeps the result code r.
void TAboutBox::done(int r)
{
    fadeOut(this, 500, [this, r] { QDialog::done(r); });
}

}  // namespace tork
