#include "ui/widgets/messagewindow.h"

#include "ui/widgets/fade.h"
#include "ui/widgets/pictures.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace tork {

namespace {
constexpr int kWidth = 385;

// The width of the longest line of TEXT that is a path (it begins with "/" or has no blank).
int longestPathLine(const QString& text, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'/') || !trimmed.contains(u' ')) widest = std::max(widest, metrics.horizontalAdvance(trimmed));
    }
    return widest;
}
}  // namespace

TKaMsag::TKaMsag(int kind, const QString& text, DefaultAnswer defaultAnswer, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(messageTitle(kind));
    setModal(true);

    auto* icon = new QLabel(this);
    const QStyle::StandardPixmap pixmap = kind == 1 || kind == 4   ? QStyle::SP_MessageBoxInformation
                                          : kind == 2 || kind == 5 ? QStyle::SP_MessageBoxWarning
                                                                   : QStyle::SP_MessageBoxCritical;
    icon->setPixmap(style()->standardIcon(pixmap).pixmap(48, 48));

    auto* logo = new QLabel(this);
    logo->setPixmap(programLogo().scaledToHeight(24, Qt::SmoothTransformation));

    // The text runs from the icon to the window's right edge, under the small logo, and can
    // be selected and copied.
    textArea_ = new QLabel(text, this);
    textArea_->setTextFormat(Qt::PlainText);
    textArea_->setWordWrap(true);
    textArea_->setAlignment(Qt::AlignCenter);
    textArea_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    yesButton_ = new QPushButton(tr("YES"), this);
    noButton_ = new QPushButton(tr("NO"), this);
    okButton_ = new QPushButton(tr("OK"), this);
    const bool question = isQuestion(kind);
    yesButton_->setVisible(question);
    noButton_->setVisible(question);
    okButton_->setVisible(!question);
    connect(yesButton_, &QPushButton::clicked, this, &TKaMsag::YesButtonClick);
    connect(noButton_, &QPushButton::clicked, this, &TKaMsag::NoButtonClick);
    connect(okButton_, &QPushButton::clicked, this, &TKaMsag::OkButtonClick);

    auto* body = new QGridLayout;
    body->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    body->addWidget(logo, 0, 1, Qt::AlignRight | Qt::AlignTop);
    body->addWidget(textArea_, 1, 1);
    body->setColumnStretch(1, 1);
    body->setRowStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yesButton_);
    buttons->addWidget(noButton_);
    buttons->addWidget(okButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    // 385 wide and as high as the text needs: a short text leaves no hole above the buttons,
    // a long one is shown whole. A line that is one file's path is never broken: the window
    // widens to hold it, as far as the screen allows.
    const int besideText = icon->sizeHint().width() + 2 * layout->contentsMargins().left() + 2 * style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) + 8;
    const int width = std::clamp(longestPathLine(text, textArea_->fontMetrics()) + besideText, kWidth,
                                 std::max(kWidth, screen()->availableGeometry().width() * 9 / 10));
    setFixedSize(width, std::max(minimumSizeHint().height(), heightForWidth(width)));

    QPushButton* first = !question ? okButton_ : defaultAnswer == DefaultAnswer::No ? noButton_ : yesButton_;
    first->setDefault(true);
    first->setFocus();
}

void TKaMsag::showEvent(QShowEvent* event)
{
    // In the middle of the screen, wherever the window that asks stands.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

QString TKaMsag::text() const { return textArea_->text(); }

void TKaMsag::YesButtonClick()
{
    result_ = true;
    accept();
}

void TKaMsag::NoButtonClick()
{
    result_ = false;
    reject();
}

void TKaMsag::OkButtonClick()
{
    result_ = true;
    accept();
}

void TKaMsag::done(int r)
{
    fadeOut(this, 300, [this, r] { QDialog::done(r); });
}

bool WindowMessageService::show(int kind, const QString& text, DefaultAnswer defaultAnswer)
{
    TKaMsag window(kind, text, defaultAnswer, QApplication::activeWindow());
    window.exec();
    return window.result();
}

}  // namespace tork
