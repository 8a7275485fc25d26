#pragma once
// Number formats, rounding and the day-count date-times shared by every window and report.

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace tork {

// Nearest integer, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
std::int64_t roundHalfEven(double value);

// printf-style fixed format ("%3.0f", "%3.1f", "%5.1f", "%1.1f") with the current
// locale's decimal separator: width counts the whole text, padded with blanks on the left.
QString formatFixed(double value, int width, int decimals);
// Integer in a field of the given width ("%6.0d").
QString formatInteger(std::int64_t value, int width);
// Number with the locale's thousands separators and no decimals in a field ("%8.0n").
QString formatThousands(double value, int width);

// Date-times are day counts from 30 December 1899, the fraction being the time of day; 0 means none.
double toDayCount(const QDateTime& dateTime);
double toDayCount(const QDate& date);
QDateTime fromDayCount(double days);
// The calendar day and the milliseconds into it, without the time zone work of a QDateTime.
struct DayCountParts {
    QDate date;
    int msOfDay = 0;
};
DayCountParts splitDayCount(double days);
QDate dateFromDayCount(double days);

// Display in the current locale's short and long formats.
QString shortDate(double days);
QString shortDateTime(double days);
QString shortTime(double days);
QString longDate(double days);
// The locale's long time format without its time-zone part: stored times carry no zone.
QString longTime(double days);

// A day count in ISO 8601 ("2025-12-09T07:30:00", seconds cut; the date alone for DATE_ONLY);
// 0 is no date and gives nothing.
QByteArray isoDateText(double days, bool dateOnly = false);

// Appends the shortest text that reads back as VALUE ("52.5", "-3", "83.80952380952381").
// Values of whole tenths (every reading and quality) are written from their integer digits,
// which gives the same text much faster.
void appendShortestNumber(QByteArray& out, double value);

// Age in years between two day counts: (later - birth) / 365 days.
double ageInYears(double birthDays, double laterDays);

}  // namespace tork
