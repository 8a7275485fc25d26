/*
 * Converts between what users type or see in the record windows and what is stored: search dates,
 * manual-entry cell numbers and their display text, point values, memo text with CR LF line ends,
 * plus two UPDATEs of table KADATA that leave every column they do not name as it was.
 */
#include "core/records/recordedits.h"

#include "core/app/formats.h"
#include "core/storage/connection.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace tork {

std::optional<QDate> parseSearchDate(const QString& text, const QLocale& locale, const QDate& today)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // Matches a yy run that is not part of a longer y run, so a format that already has yyyy is
    // not treated as a short-year format.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    const bool shortYear = twoDigitYear.match(format).hasMatch();
    // The four-digit reading is tried first; the year >= 1000 check rejects text such as 5/3/13
    // read as year 13, which then falls through to the short format.
    if (shortYear) {
        QString longFormat = format;
        longFormat.replace(twoDigitYear, QStringLiteral("yyyy"));
        const QDate full = locale.toDate(trimmed, longFormat);
        if (full.isValid() && full.year() >= 1000) return full;
    }
    QDate date = locale.toDate(trimmed, format);
    if (!date.isValid()) return std::nullopt;
    // Example with today 2024-06-01: 5/3/50 parses as 1950, and 2050 is after today, so it stays
    // 1950; 5/3/13 parses as 1913, 2013 is not after today but 2113 is, so it becomes 2013.
    if (shortYear) {
        // The parser puts two-digit years in the 1900s; take the latest century not after today.
        while (date.addYears(100) <= today) date = date.addYears(100);
    }
    return date;
}

bool isManualEntryCharacter(QChar c)
{
    return c.isDigit() || c == u'.' || c == u'-' || c == u'%' || c == u'&' || c == u'\'' || c == u'(';
}

std::optional<double> parseCellNumber(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    // A cleared cell is 0, not a parse failure.
    if (trimmed.isEmpty()) return 0.0;
    bool ok = false;
    double value = locale.toDouble(trimmed, &ok);
    // Falls back to the C locale so '.' is still read under a locale whose separator is a comma.
    if (!ok) value = QLocale::c().toDouble(trimmed, &ok);
    // Infinities and NaN count as no number.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString cellText(double value)
{
    // Values up to 0.09 show blank; larger ones are capped at kLargestEnteredValue before fixed
    // formatting.
    if (value <= kBlankedValue) return {};
    return formatFixed(std::min(value, kLargestEnteredValue), 5, 1);
}

double storedCellValue(double number) { return std::clamp(number, 0.0, kLargestEnteredValue); }

QString pointValueText(double value)
{
    // Example: 0.04 gives 0 tenths and empty text; -12.96 gives 130 tenths and "-13"; 0.5 gives 5
    // tenths, no integer part, and only the decimal point with "5".
    const std::int64_t tenths = std::llround(std::abs(value) * 10);   // halves away from zero
    if (tenths == 0) return {};
    QString text = value < 0 ? QStringLiteral("-") : QString();
    if (tenths >= 10) text += QString::number(tenths / 10);
    if (tenths % 10 != 0) text += QLocale().decimalPoint() + QString::number(tenths % 10);
    return text;
}

QString memoFromLines(const QStringList& lines)
{
    QString memo;
    // Each line, the last one included, gets its own CR LF terminator.
    for (const QString& line : lines) memo += line + QStringLiteral("\r\n");
    return memo;
}

QStringList linesFromMemo(const QString& memo)
{
    QString text = memo;
    // CR LF pairs are folded first so a pair does not become two breaks, then lone CRs become LF;
    // one trailing break is dropped so text built by memoFromLines splits back into the same
    // lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (text.endsWith(u'\n')) text.chop(1);
    // An empty memo gives no lines rather than one empty line.
    if (text.isEmpty()) return {};
    return text.split(u'\n');
}

QString updateEnteredValues(QSqlDatabase& db, qint64 key, double dateTime, bool highPotential, const QString& memo,
                            const std::array<double, 24>& values)
{
    // SET lists MeDate, MeVota, MEMO1 then ME1..ME24, and bound is filled in that same order with
    // the key last for the WHERE placeholder.
    QString assignments = QStringLiteral("MeDate = ?, MeVota = ?, MEMO1 = ?");
    QVariantList bound{dateTime, highPotential ? 1 : 0, memo};
    for (int i = 0; i < 24; ++i) {
        assignments += QStringLiteral(", ME%1 = ?").arg(i + 1);
        bound << values[i];
    }
    bound << key;
    return execute(db, QStringLiteral("UPDATE KADATA SET ") + assignments + QStringLiteral(" WHERE MKEY = ?"), bound);
}

QString updateMeasurementMemo(QSqlDatabase& db, qint64 key, const QString& memo)
{
    return execute(db, QStringLiteral("UPDATE KADATA SET MEMO1 = ? WHERE MKEY = ?"), {memo, key});
}

QString numberTakenMessage(const QString& holderName)
{
    return QCoreApplication::translate("tork::Records", "Patient number is already taken and is named\r\n [ %1 ] ! \r\nPlease input a new number.")
        .arg(holderName.trimmed());
}

}  // namespace tork
