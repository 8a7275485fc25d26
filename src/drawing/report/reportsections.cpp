/*
 * Prints the text sections of the analysis report onto a PrintJob: the fixed-size heading, the
 * page header, the patient block, the values table and the index summary. Each function draws at
 * job.layout.cursorY and leaves the cursor below what it drew, so the caller runs them in page
 * order. Colours come from the chart palette, and captions are translated in the
 * tork::ReportSections context, which is the same context the QT_TRANSLATE_NOOP marks below use.
 */
#include "drawing/report/reportsections.h"

#include "core/app/formats.h"
#include "drawing/charts/chartcanvas.h"

#include <QCoreApplication>

namespace tork {
namespace {

using namespace charts::colour;

// The report's captions in the program's language.
struct ReportSectionsText {
    // Gives these captions a tr() in the tork::ReportSections context.
    Q_DECLARE_TR_FUNCTIONS(tork::ReportSections)
};

// k line heights below T in whole dots, halves toward zero.
int linesBelow(int top, double lines, int lineHeight) { return top + int(lines * lineHeight); }

// "Gender:" and, after the width of "Gender: ", "Male" in green or "Female" in red.
void printGender(PrintJob& job, int x, bool male)
{
    // The value's x is the label's measured width, so the value follows the translated label in
    // any language.
    printColouredValue(job, x, ReportSectionsText::tr("Gender: "), male ? ReportSectionsText::tr("Male") : ReportSectionsText::tr("Female"), male ? green : red);
}

// An age in years "%3.1f", or "N.A." without a birth date.
QString ageText(double birthDate, double at)
{
    // A birth date of zero or below means none is stored.
    return birthDate > 0 ? formatFixed(ageInYears(birthDate, at), 3, 1) : ReportSectionsText::tr("N.A.");
}

// Colour of an index value by its state: 0 green, 1 and 2 either way amber, 3 red, else blue.
QColor stateColour(int state)
{
    // The sign is ignored, so a state of −2 prints amber just as 2 does.
    switch (std::abs(state)) {
    case 0: return green;
    case 1:
    case 2: return amber;
    case 3: return red;
    default: return blue;
    }
}

}  // namespace

void printColouredValue(PrintJob& job, double x, const QString& label, const QString& value, const QColor& colour)
{
    // Colour returns to black afterwards, so callers can keep drawing black text without resetting
    // it.
    job.setTextColour(black);
    job.drawText(x, job.layout.cursorY, label);
    job.setTextColour(colour);
    job.drawText(x + job.textWidth(label), job.layout.cursorY, value);
    job.setTextColour(black);
}

QString potentialText(bool highPotential) { return highPotential ? QStringLiteral("HI") : QStringLiteral("NRM"); }
QColor potentialColour(bool highPotential) { return highPotential ? red : green; }

// Uses fixed sizes of 14, 12 and 10 points, unlike printHeader, which scales with the report font.
// The cursor moves down by title + 4 mm, two lines, + 3 mm, the date line, and one more line below
// the rule.
void printReportHeading(PrintJob& job, const QString& title, const QString& line2, const QString& line3, double printedAt)
{
    PrintLayout& l = job.layout;
    job.setTextColour(black);
    job.setFont(14);
    job.drawTextCentred(l.printWidth / 2.0, l.cursorY, title);
    l.cursorY += job.MmToDots(4) + l.lineHeight;
    job.setFont(12);
    job.setTextColour(blue);
    job.drawTextCentred(l.printWidth / 2.0, l.cursorY, line2);
    l.cursorY += l.lineHeight;
    job.drawTextCentred(l.printWidth / 2.0, l.cursorY, line3);
    l.cursorY += job.MmToDots(3) + l.lineHeight;
    job.setFont(10);
    job.setTextColour(black);
    job.drawText(job.MmToDots(10), l.cursorY, ReportSectionsText::tr("Print date: %1, %2").arg(shortDate(printedAt), longTime(printedAt)));
    l.cursorY += l.lineHeight;
    job.setPen(black, job.MmToDots(0.4));
    // A 0.4 mm rule from 3 mm to 2 mm short of the printable width.
    job.painter().drawLine(QPointF(job.MmToDots(3), l.cursorY), QPointF(l.printWidth - job.MmToDots(2), l.cursorY));
    l.cursorY += l.lineHeight;
}

void printHeader(PrintJob& job, const ReportInput& input)
{
    PrintLayout& l = job.layout;
    job.setFont(l.reportFontSize);
    job.setTextColour(black);
    job.painter().setBrush(Qt::NoBrush);
    // A cancelled job stops here, after the font and colours are set and before anything is drawn
    // or the cursor moves.
    if (job.cancelled()) return;

    job.drawTextRightAligned(job.headerRight(), job.headerTop(),
                             ReportSectionsText::tr("%1 Printed.  Page: %2").arg(shortDate(input.printedAt), formatInteger(job.pageNumber(), 4)));
    // The first page always gets the form-feed margin, whether later pages do or not.
    if (input.options.flag(PrintOption::FormFeed)) l.cursorY += job.MmToDots(input.options.topMarginMm);
    // The margin counts only when it reaches past belowHeader. For example, a cursor at 0 with a
    // margin shorter than the header area still ends at belowHeader.
    l.cursorY = std::max(l.cursorY, job.belowHeader());

    if (input.options.flag(PrintOption::ReportHeader)) {
        // A title that is blank after trimming falls back to the built-in title; any other title
        // prints untrimmed.
        const QString title = input.reportTitle.trimmed().isEmpty() ? ReportSectionsText::tr("T.O.R.K. Analysis Data Report") : input.reportTitle;
        // Sizes are relative to the report font: the small font (8) gives 12 and 10 points, the
        // normal one (10) gives 14 and 12.
        job.setFont(l.reportFontSize + 4);
        job.drawTextCentred(l.printWidth / 2.0, l.cursorY, title);
        l.cursorY += job.MmToDots(4) + l.lineHeight;
        job.setFont(l.reportFontSize + 2);
        job.setTextColour(blue);
        // Both heading lines take a line each, even when empty.
        for (const QString& line : {input.reportLine2, input.reportLine3}) {
            job.drawTextCentred(l.printWidth / 2.0, l.cursorY, line);
            l.cursorY += l.lineHeight;
        }
    }

    job.setFont(l.reportFontSize);
    job.setTextColour(black);
    const double measured = input.record.measuredAt;
    // On one line: the measurement date right-aligned 10 mm from the right edge, and the product
    // version in red at 20 mm.
    job.drawTextRightAligned(l.printWidth - job.MmToDots(10), l.cursorY,
                             ReportSectionsText::tr("Measurement Date: %1 : %2").arg(shortDate(measured), longTime(measured)));
    job.setTextColour(red);
    job.drawText(job.MmToDots(20), l.cursorY, ReportSectionsText::tr("%1 Version: 6").arg(input.productTitle));
    job.setTextColour(black);
    l.cursorY += l.lineHeight;

    job.setPen(black, job.MmToDots(1) / 5);
    job.painter().drawLine(QPointF(job.MmToDots(10), l.cursorY), QPointF(l.printWidth - job.MmToDots(2), l.cursorY));
    // Only 3 mm below the rule, not a full line.
    l.cursorY += job.MmToDots(3);
}

void printPatientBlock(PrintJob& job, const ReportInput& input)
{
    PrintLayout& l = job.layout;
    const AnalysisRecord& r = input.record;
    job.setFont(l.reportFontSize);
    job.setTextColour(black);
    auto at = [&](double mm, const QString& text) { job.drawText(job.MmToDots(mm), l.cursorY, text); };
    // The age at measurement. The detailed form's birth date adds, in brackets, the age at
    // printing.
    const QString measuredAge = ReportSectionsText::tr("M.Age:  %1").arg(ageText(r.birthDate, r.measuredAt));

    // The detailed form uses two lines with columns at 20, 70, 115 and 160 mm. The short form uses
    // one line: number, gender and measured age.
    if (input.options.flag(PrintOption::DetailedPatient)) {
        at(20, ReportSectionsText::tr("No:  %1").arg(r.patientNo));
        at(70, ReportSectionsText::tr("Name:  %1").arg(r.name));
        printGender(job, job.MmToDots(115), r.isMale);
        const QString birth = r.birthDate > 0 ? shortDate(r.birthDate) + " (" + ageText(r.birthDate, input.printedAt) + ")"
                                              : ReportSectionsText::tr("N.A.");
        at(160, ReportSectionsText::tr("D.O.B:  %1").arg(birth));
        l.cursorY += l.lineHeight;
        at(20, ReportSectionsText::tr("Address:  %1").arg(input.address));
        at(115, ReportSectionsText::tr("Tel No:  %1").arg(r.telephone));
        at(160, measuredAge);
    } else {
        at(20, ReportSectionsText::tr("No:  %1").arg(r.patientNo));
        printGender(job, job.MmToDots(70), r.isMale);
        at(115, measuredAge);
    }
    // Leaves 3 mm plus one line below the block's last line.
    l.cursorY += job.MmToDots(3) + l.lineHeight;
}

void printValuesTable(PrintJob& job, const ReportInput& input)
{
    PrintLayout& l = job.layout;
    const AnalysisRecord& r = input.record;
    const bool compensated = input.options.flag(PrintOption::CompensatedValues);
    job.setFont(l.reportFontSize);
    job.setTextColour(black);

    printColouredValue(job, job.MmToDots(20), ReportSectionsText::tr("Measuring potential: "),
                       r.highPotential ? ReportSectionsText::tr("High potential (extended method)") : ReportSectionsText::tr("Normal potential (normal method)"),
                       potentialColour(r.highPotential));
    job.drawText(job.MmToDots(173), l.cursorY, ReportSectionsText::tr("Unit: uA"));
    l.cursorY += l.lineHeight;

    // T is the table top and lh the line height. A is one of 12 columns, 160 mm / 12 (about 13.3
    // mm) truncated to dots. L is the left edge at 28 mm, so L + 12·A ends at or just short of
    // right (188 mm).
    const int T = l.cursorY;
    const int lh = l.lineHeight;
    const int A = job.MmToDots(160) / 12;
    const int L = job.MmToDots(28);
    const int right = job.MmToDots(188);
    const int bandTop = T + job.MmToDots(1);
    // The caption band runs from 1 mm below T to 1.6 lines below T, rounded half to even.
    const int bandBottom = T + int(roundHalfEven(1.6 * lh));

    QPainter& p = job.painter();
    p.setBrush(Qt::NoBrush);
    job.setPen(black, job.MmToDots(0.3));
    p.drawRect(QRectF(QPointF(L, bandTop), QPointF(right, bandBottom)));
    // Text centred in column s: offset (A - width) / 2, or 0 when wider than the column.
    auto inColumn = [&](int s, int top, const QString& text) {
        const double width = job.textWidth(text);
        job.drawText(L + A * (s - 1) + (width > A ? 0 : (A - width) / 2), top, text);
    };
    for (int s = 1; s <= 12; ++s) {
        // The line before column 7 is thicker (0.4 mm), splitting the columns into two halves of
        // six.
        job.setPen(black, job.MmToDots(s == 7 ? 0.4 : 0.2));
        p.drawLine(QPointF(L + A * (s - 1), bandTop), QPointF(L + A * (s - 1), bandBottom));
        job.setTextColour(blue);
        // The tables decide which meridian each column shows.
        inColumn(s, T + lh / 2, meridianInfo(input.tables.meridianOrder(s)).abbreviation);
    }

    // Rows (in line heights below T): measured left and right, compensated left and right,
    // the captions and the separator.
    struct Rows {
        double left, right, compensatedLeft, compensatedRight, leftCaption, rightCaption, separator, end;
    };
    // Without compensation: left values at T + 2 lines, right at T + 4, the separator at 3.5. With
    // compensation: left at 2, compensated left at 3, separator at 4.5, right at 5 and compensated
    // right at 6, with the captions between each pair at 2.5 and 5.5.
    const Rows rows = compensated ? Rows{2, 5, 3, 6, 2.5, 5.5, 4.5, 6} : Rows{2, 4, 0, 0, 2, 4, 3.5, 4};
    job.setTextColour(green);
    job.drawText(job.MmToDots(20), linesBelow(T, rows.leftCaption, lh), ReportSectionsText::tr("Left"));
    job.drawText(job.MmToDots(20), linesBelow(T, rows.rightCaption, lh), ReportSectionsText::tr("Right"));
    job.setPen(black, job.MmToDots(0.3));
    p.drawLine(QPointF(L, linesBelow(T, rows.separator, lh)), QPointF(right, linesBelow(T, rows.separator, lh)));

    for (int s = 1; s <= 12; ++s) {
        // Point numbers are 1-based, hence the − 1 when indexing the value arrays.
        const auto [left, rightPoint] = input.tables.orderedPointPair(s);
        job.setTextColour(black);
        // Trimming removes the width-5 padding, so centring measures only the digits, for example
        // "42.5".
        inColumn(s, linesBelow(T, rows.left, lh), formatFixed(r.values[left - 1], 5, 1).trimmed());
        inColumn(s, linesBelow(T, rows.right, lh), formatFixed(r.values[rightPoint - 1], 5, 1).trimmed());
        if (!compensated) continue;
        job.setTextColour(maroon);
        inColumn(s, linesBelow(T, rows.compensatedLeft, lh), "[" + formatFixed(input.result.compensated[left - 1], 5, 1).trimmed() + "]");
        inColumn(s, linesBelow(T, rows.compensatedRight, lh),
                 "[" + formatFixed(input.result.compensated[rightPoint - 1], 5, 1).trimmed() + "]");
    }
    job.setTextColour(green);
    // The "org." and "cmp." markers sit just right of column 12, at L + 12·A.
    job.drawText(L + 12 * A, linesBelow(T, rows.left, lh), ReportSectionsText::tr("org."));
    job.drawText(L + 12 * A, linesBelow(T, rows.right, lh), ReportSectionsText::tr("org."));
    if (compensated) {
        job.setTextColour(red);
        job.drawText(L + 12 * A, linesBelow(T, rows.compensatedLeft, lh), ReportSectionsText::tr("cmp."));
        job.drawText(L + 12 * A, linesBelow(T, rows.compensatedRight, lh), ReportSectionsText::tr("cmp."));
    }
    job.setTextColour(black);
    // The cursor ends rows.end lines (4, or 6 with compensation) plus 3 mm below T.
    l.cursorY = T + job.MmToDots(3) + linesBelow(0, rows.end, lh);
}

void printIndexSummary(PrintJob& job, const ReportInput& input)
{
    PrintLayout& l = job.layout;
    const AnalysisResult& a = input.result;
    const bool male = input.record.isMale;
    job.setFont(l.reportFontSize);
    job.setTextColour(black);

    auto label = [&](const QString& text) {
        job.setTextColour(black);
        job.drawTextRightAligned(job.MmToDots(50), l.cursorY, text);
    };
    auto blueAt = [&](double mm, const QString& text) {
        job.setTextColour(blue);
        job.drawText(job.MmToDots(mm), l.cursorY, text);
    };
    auto value = [&](const QString& text, int state) {
        job.setTextColour(stateColour(state));
        job.drawText(job.MmToDots(108), l.cursorY, text);
    };
    // A line step before and after each statement gives it its own line between the index rows.
    auto statement = [&](int row) {
        job.NextLine();
        job.setTextColour(black);
        job.drawText(job.MmToDots(30), l.cursorY, input.texts.statements[row]);
        job.NextLine();
    };
    // Builds e.g. "Up" + value + " / Down" + value + " =", each value six wide with one decimal.
    auto quotient = [](const char* upper, double a1, const char* lower, double a2) {
        return ReportSectionsText::tr(upper) + formatFixed(a1, 6, 1) + ReportSectionsText::tr(lower) + formatFixed(a2, 6, 1) + " =";
    };

    job.NextLine();
    label(ReportSectionsText::tr("E.C.I.:"));
    // Only the E.C.I. value is larger, bold Times New Roman and orange, with no range and no state
    // colour.
    job.setFont(l.reportFontSize + 2, true, QStringLiteral("Times New Roman"));
    job.setTextColour(labelOrange);
    job.drawText(job.MmToDots(108), l.cursorY, formatFixed(a.integratedIndex, 5, 1));
    job.setFont(l.reportFontSize);

    job.NextLine();
    label(ReportSectionsText::tr("Body Energy:"));
    // The body-energy range depends on gender, as does the mental-state range below.
    blueAt(120, male ? QStringLiteral("(30 - 64)") : QStringLiteral("(28 - 61)"));
    value(formatFixed(a.energyAverage, 5, 1), a.bodyEnergyState);
    statement(0);

    struct Row {
        const char* caption;
        const char* upper;
        double upperValue;
        const char* lower;
        double lowerValue;
        QString range;
        int state;
    };
    // Row i is followed by statement i + 1, because statement 0 belongs to body energy.
    const Row rows[] = {
        {QT_TRANSLATE_NOOP("tork::ReportSections", "Ratio of mental state:"), QT_TRANSLATE_NOOP("tork::ReportSections", "Up"), a.upperMean,
         QT_TRANSLATE_NOOP("tork::ReportSections", " / Down"), a.lowerMean,
         male ? QStringLiteral("(0.88-1.19)") : QStringLiteral("(0.78-1.09)"), a.mentalState},
        {QT_TRANSLATE_NOOP("tork::ReportSections", "musculoskeletal systems:"), QT_TRANSLATE_NOOP("tork::ReportSections", "Left"), a.leftMean,
         QT_TRANSLATE_NOOP("tork::ReportSections", " / Right"), a.rightMean, QStringLiteral("(0.88-1.14)"), a.musculoskeletalState},
        {QT_TRANSLATE_NOOP("tork::ReportSections", "Metabolism function:"), QT_TRANSLATE_NOOP("tork::ReportSections", "Yin"), a.yinMean,
         QT_TRANSLATE_NOOP("tork::ReportSections", " / Yang"), a.yangMean, QStringLiteral("(0.82-1.24)"), a.metabolismState},
        {QT_TRANSLATE_NOOP("tork::ReportSections", "Function of autonomic nerve:"), QT_TRANSLATE_NOOP("tork::ReportSections", "Hi"), a.tripleMax,
         QT_TRANSLATE_NOOP("tork::ReportSections", " / Low"), a.tripleMin, QStringLiteral("(1.0-1.5)"), a.autonomicState},
    };
    for (int i = 0; i < 4; ++i) {
        const Row& row = rows[i];
        label(ReportSectionsText::tr(row.caption));
        blueAt(63, quotient(row.upper, row.upperValue, row.lower, row.lowerValue));
        blueAt(120, row.range);
        // The printed ratio is upper over lower with two decimals; for example, 12.0 and 10.0 give
        // 1.20. Its colour comes from the row's state, not from the ratio itself.
        value(formatFixed(row.upperValue / row.lowerValue, 5, 2), row.state);
        statement(i + 1);
    }
}

}  // namespace tork
