/*
 * Exposes Readout widgets to accessibility tools and turns colours into spoken words. The first
 * Readout constructed installs a factory that wraps every Readout in ReadoutAccessible, which
 * answers name, value and description from the widget's caption and reading. setCaption and
 * setReading store their text and post the matching accessibility events only when it changed.
 * colourWord maps a colour's HSV components to a word for readings.
 */
#include "ui/widgets/readout.h"

#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QColor>

namespace tork {
namespace {

class ReadoutAccessible final : public QAccessibleWidget {
public:
    explicit ReadoutAccessible(Readout* readout) : QAccessibleWidget(readout, readout->accessibleRole()) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* readout = static_cast<const Readout*>(widget());
        switch (kind) {
        case QAccessible::Name: return readout->spokenName();
        // A chart leaves its value empty and gives its reading as the description instead; a
        // display gives the reading as its value.
        case QAccessible::Value: return readout->isChart() ? QString() : readout->reading();
        case QAccessible::Description: return readout->isChart() ? readout->reading() : QAccessibleWidget::text(kind);
        default: return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface* readoutInterface(const QString&, QObject* object)
{
    auto* readout = qobject_cast<Readout*>(object);
    return readout ? new ReadoutAccessible(readout) : nullptr;
}

}  // namespace

Readout::Readout(QAccessible::Role role, QWidget* parent) : QWidget(parent), role_(role)
{
    // A function-local static is initialised once per process, so the factory is installed by the
    // first Readout only.
    static const bool installed = (QAccessible::installFactory(readoutInterface), true);
    Q_UNUSED(installed);
}

void Readout::setCaption(const QString& caption)
{
    if (caption_ == caption) return;
    caption_ = caption;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QString Readout::spokenName() const
{
    // A chart's name never includes its reading, since that goes to the description; an empty
    // reading leaves just the caption.
    if (isChart() || reading_.isEmpty()) return caption_;
    if (caption_.isEmpty()) return reading_;
    return caption_ + QStringLiteral(": ") + reading_;
}

void Readout::setReading(const QString& reading)
{
    // Trimmed before the comparison, so readings that differ only in surrounding blanks raise no
    // event.
    const QString spoken = reading.trimmed();
    if (reading_ == spoken) return;
    reading_ = spoken;
    if (isChart()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
        return;
    }
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleValueChangeEvent valued(this, reading_);
    QAccessible::updateAccessibility(&valued);
}

QString colourWord(const QColor& colour)
{
    if (!colour.isValid()) return QCoreApplication::translate("tork::Readout", "off");
    const QColor hsv = colour.toHsv();
    QString word;
    // With little saturation the hue means nothing, so brightness alone picks the word: saturation
    // 30 with value 210 reads "white".
    if (hsv.hsvSaturation() < 40) {
        word = hsv.value() > 200 ? QStringLiteral("white") : hsv.value() < 60 ? QStringLiteral("black") : QStringLiteral("grey");
        return word;
    }
    const int hue = hsv.hsvHue();
    if (hue < 15 || hue >= 330) word = QCoreApplication::translate("tork::Readout", "red");
    else if (hue < 45) word = QCoreApplication::translate("tork::Readout", "orange");
    else if (hue < 75) word = QCoreApplication::translate("tork::Readout", "yellow");
    else if (hue < 170) word = QCoreApplication::translate("tork::Readout", "green");
    else if (hue < 260) word = QCoreApplication::translate("tork::Readout", "blue");
    else word = QCoreApplication::translate("tork::Readout", "violet");
    // Example: hue 120 with value 100 gives "dark green".
    return hsv.value() < 150 ? QStringLiteral("dark ") + word : word;
}

}  // namespace tork
