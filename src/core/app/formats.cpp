/*
 * Implements the shared formatting helpers: half-even rounding, fixed-width numbers with the
 * locale's separators, and conversion between QDateTime and day counts from 30 December 1899 in
 * local time. splitDayCount is the common core that fromDayCount, the display functions and
 * isoDateText go through, so a day count is read the same way everywhere. The display functions
 * take Qt's locale formats and patch the parts Qt would print wrongly, such as a 'B' day period or
 * a time-zone part.
 */
#include "core/app/formats.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tork {
namespace {

const QDate kEpoch(1899, 12, 30);
constexpr qint64 kMsPerDay = 24LL * 60 * 60 * 1000;

QString padLeft(const QString& text, int width) { return text.size() >= width ? text : text.rightJustified(width, u' '); }

}  // namespace

std::int64_t roundHalfEven(double value)
{
    const double whole = std::floor(value);
    const double diff = value - whole;
    if (diff > 0.5) return std::int64_t(whole) + 1;
    // Exact halves fall through to here: -2.5 floors to -3, which is odd, so -2 is returned; 2.5
    // floors to 2 and stays.
    if (diff < 0.5) return std::int64_t(whole);
    const auto w = std::int64_t(whole);
    return (w % 2 == 0) ? w : w + 1;
}

QString formatFixed(double value, int width, int decimals)
{
    // The '.' in the text is replaced by the locale's first decimal-point character when that
    // differs: 52.46 at width 5 with one decimal gives " 52.5", or " 52,5" under a comma locale.
    QString text = QString::asprintf("%.*f", decimals, value);
    const QChar separator = QLocale().decimalPoint().isEmpty() ? u'.' : QLocale().decimalPoint().at(0);
    if (separator != u'.') text.replace(u'.', separator);
    return padLeft(text, width);
}

QString formatInteger(std::int64_t value, int width) { return padLeft(QString::number(value), width); }

QString formatThousands(double value, int width)
{
    QLocale locale;
    // Grouping is forced on even where the locale's options would omit it. The value is rounded
    // half-even first, so 'f' with 0 decimals has nothing left to round.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return padLeft(locale.toString(double(roundHalfEven(value)), 'f', 0), width);
}

double toDayCount(const QDateTime& dateTime)
{
    if (!dateTime.isValid()) return 0;
    const QDateTime local = dateTime.toLocalTime();
    const double days = double(kEpoch.daysTo(local.date()));
    const double fraction = double(local.time().msecsSinceStartOfDay()) / double(kMsPerDay);
    // Before the epoch the whole part is negative and the time of day still counts forward.
    return days >= 0 ? days + fraction : days - fraction;
}

double toDayCount(const QDate& date) { return date.isValid() ? double(kEpoch.daysTo(date)) : 0; }

DayCountParts splitDayCount(double days)
{
    const double whole = std::trunc(days);
    const double fraction = std::abs(days - whole);
    qint64 ms = std::llround(fraction * double(kMsPerDay));
    qint64 dayOffset = qint64(whole);
    // A fraction just under 1 can round to 86400000 ms; that day is carried onward in the
    // direction away from the epoch.
    if (ms >= kMsPerDay) {  // rounding carried into the next day
        ms -= kMsPerDay;
        dayOffset += days >= 0 ? 1 : -1;
    }
    return {kEpoch.addDays(dayOffset), int(ms)};
}

QDateTime fromDayCount(double days)
{
    const DayCountParts parts = splitDayCount(days);
    return QDateTime(parts.date, QTime::fromMSecsSinceStartOfDay(parts.msOfDay));
}

QDate dateFromDayCount(double days) { return fromDayCount(days).date(); }

namespace {

// Qt's locale data for some languages (Traditional Chinese) marks the time of day with the
// pattern letter 'B', which Qt does not know and would print as it stands: Qt's AM/PM takes
// its place, which those languages write as a word before the hour.
QString shownTimeFormat(QString format)
{
    // Only a 'B' standing alone right before an 'h' is replaced, so a 'B' inside a word is left
    // alone.
    static const QRegularExpression dayPeriod(QStringLiteral("\\bB(?=h)"));
    return format.replace(dayPeriod, QStringLiteral("AP"));
}

}  // namespace

QString shortDate(double days) { return QLocale().toString(dateFromDayCount(days), QLocale::ShortFormat); }

QString shortDateTime(double days)
{
    return QLocale().toString(fromDayCount(days), shownTimeFormat(QLocale().dateTimeFormat(QLocale::ShortFormat)));
}

QString shortTime(double days)
{
    return QLocale().toString(fromDayCount(days).time(), shownTimeFormat(QLocale().timeFormat(QLocale::ShortFormat)));
}

QString longDate(double days) { return QLocale().toString(dateFromDayCount(days), QLocale::LongFormat); }

QString longTime(double days)
{
    QString format = shownTimeFormat(QLocale().timeFormat(QLocale::LongFormat));
    // The zone, bracketed in some languages ("[t]").
    format.remove(QRegularExpression(QStringLiteral("\\s*\\[?\\bt+\\b\\]?\\s*")));
    return QLocale().toString(fromDayCount(days).time(), format.trimmed());
}

QByteArray isoDateText(double days, bool dateOnly)
{
    if (days == 0) return {};
    const DayCountParts parts = splitDayCount(days);
    int year = 0, month = 0, day = 0;
    parts.date.getDate(&year, &month, &day);
    char text[32];
    // Milliseconds are dropped by the integer division: a fraction of 0.5 gives 43200000 ms and
    // the time 12:00:00.
    const int seconds = parts.msOfDay / 1000;
    const int length = dateOnly ? std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day)
                                : std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day,
                                                seconds / 3600, seconds / 60 % 60, seconds % 60);
    return QByteArray(text, length);
}

void appendShortestNumber(QByteArray& out, double value)
{
    char text[32];
    char* end = text;
    const double tenths = std::round(value * 10);
    // Values of whole tenths below 1e14 in size are printed from integers: 52.5 gives tenths 525,
    // written as "52" then ".5"; -3 gives 30, written with the sign and no decimal. Other values
    // go to to_chars, which writes the shortest text that reads back to the same double.
    if (std::abs(tenths) < 1e15 && tenths / 10 == value) {
        qint64 whole = qint64(std::abs(tenths));
        if (tenths < 0) *end++ = '-';
        end = std::to_chars(end, text + sizeof text, whole / 10).ptr;
        if (whole % 10 != 0) {
            *end++ = '.';
            *end++ = char('0' + whole % 10);
        }
    } else {
        end = std::to_chars(text, text + sizeof text, value).ptr;
    }
    out.append(text, end - text);
}

double ageInYears(double birthDays, double laterDays) { return (laterDays - birthDays) / 365.0; }

}  // namespace tork
