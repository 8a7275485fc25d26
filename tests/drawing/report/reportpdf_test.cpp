// The analysis report written to PDF files and read back with pdftotext and pdfinfo: the order
// of the blocks, the switches of the header, the patient block and the index summary, the
// text sections and their rules, and the files a cancelled or failed job leaves.

#include "reportfixture.h"

#include "drawing/report/analysisreport.h"
#include "drawing/report/pdfpaper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace tork::test {
namespace {

using namespace PrintOption;

class ReportPdf : public ::testing::Test {
protected:
    // Writes the report and returns its text with every run of blanks made one: the layout
    // decides how many blanks pdftotext puts between texts.
    QString write(const ReportInput& input, const QString& name = QStringLiteral("report.pdf"))
    {
        // The path stays in the fixture so a test can pass it to pdfPages after write returns.
        path = dir.filePath(name);
        UnwatchedPrint monitor;
        // writePdf draws the report through the callback onto the paper it opens for the path; an
        // empty error text means the file was written.
        const QString error = writePdf(path, [&](PaperDevice& paper) { return PrintAnalysisReport(paper, monitor, input); });
        EXPECT_EQ(error, QString());
        return pdfText(path).simplified();
    }
    // The positions of the texts in the report, in order; -1 for one that is missing.
    static void expectInOrder(const QString& text, const QStringList& parts)
    {
        int at = -1;
        for (const QString& part : parts) {
            // Each part is simplified too, so a part written with double blanks, such as "Printed.
            // Page:    1", still matches the simplified text. The search starts one past the last
            // match: if "No:" was found at 120, the next part is looked for from 121.
            const int found = text.indexOf(part.simplified(), at + 1);
            EXPECT_GT(found, at) << part.toStdString() << " missing or out of order";
            // A missing part leaves the position where it was, so the parts after it are still
            // checked against the last one found.
            if (found > at) at = found;
        }
    }
    // Each test gets a fresh folder, which QTemporaryDir deletes with the fixture, so files from
    // one test never reach another.
    QTemporaryDir dir;
    QString path;
};

// LU in excess on both sides, HT high on the left and low on the right.
AnalysisRecord atypicalRecord() { return recordOf(50, {{1, 90}, {7, 88}, {3, 70}, {9, 30}}); }

TEST_F(ReportPdf, DefaultOptionsPrintTheirBlocksInTheFixedOrder)
{
    const ReportInput input = inputFor(atypicalRecord());
    const QString text = write(input);
    // The default blocks fit on a single page.
    EXPECT_EQ(pdfPages(path), 1);
    expectInOrder(text, {QStringLiteral("Printed.  Page:    1"), input.reportTitle, input.reportLine2, input.reportLine3,
                         QStringLiteral("Measurement Date:"), QStringLiteral("No:"), QStringLiteral("Name:  Anna Muster"),
                         QStringLiteral("Gender: Male"), QStringLiteral("D.O.B:"), QStringLiteral("Address:  Hauptstrasse 5"),
                         QStringLiteral("Tel No:  555 0100"), QStringLiteral("M.Age:"), QStringLiteral("Measuring potential:"),
                         QStringLiteral("Normal potential (normal method)"), QStringLiteral("org."), QStringLiteral("cmp."),
                         QString::fromUtf8("Meridian Excess-Deficiency Analysis – Bar Diagram"),
                         QStringLiteral("Normal"), QStringLiteral("Tolerable"), QStringLiteral("Poor"), QStringLiteral("E.C.I.:"),
                         QStringLiteral("Body Energy:"), QStringLiteral("Ratio of mental state:"),
                         QStringLiteral("Function of autonomic nerve:")});
    // These sections are off under the default options, so even their headings must be absent.
    for (const char* absent : {"Slope Diagram", "Analysis of meridian energy", "Health food", "Customized treatments"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(absent))) << absent;
}

TEST_F(ReportPdf, WithoutTheReportHeaderTheTopLineDateAndRuleStay)
{
    ReportInput input = inputFor(atypicalRecord());
    // Only the title lines go; the "Printed. Page:" line, the version line and the measurement
    // date still print in their order.
    input.options.setFlag(ReportHeader, false);
    const QString text = write(input);
    EXPECT_FALSE(text.contains(input.reportTitle));
    EXPECT_FALSE(text.contains(input.reportLine3));
    expectInOrder(text, {QStringLiteral("Printed.  Page:"), QStringLiteral("Version: 6"), QStringLiteral("Measurement Date:")});
}

TEST_F(ReportPdf, ABlankTitleSettingFallsBackToTheFixedTitle)
{
    ReportInput input = inputFor(atypicalRecord());
    // A title of blanks alone counts as blank, the same as an empty one.
    input.reportTitle = QStringLiteral("   ");
    EXPECT_TRUE(write(input).contains(QStringLiteral("T.O.R.K. Analysis Data Report")));
}

TEST_F(ReportPdf, SimplePatientDataIsOneLineWithNumberGenderAndAge)
{
    ReportInput input = inputFor(atypicalRecord());
    // Female is set as well so the gender text is seen to follow the record rather than a default.
    input.options.setFlag(DetailedPatient, false);
    input.record.isMale = false;
    const QString text = write(input);
    expectInOrder(text, {QStringLiteral("No:"), QStringLiteral("Gender: Female"), QStringLiteral("M.Age:")});
    for (const char* absent : {"Name:", "Address:", "D.O.B:", "Tel No:"}) EXPECT_FALSE(text.contains(QString::fromLatin1(absent))) << absent;
}

TEST_F(ReportPdf, UnknownBirthDatePrintsNotAvailable)
{
    ReportInput input = inputFor(atypicalRecord());
    // A birth date of 0 is unknown, and both the date of birth and the measured age print N.A.
    input.record.birthDate = 0;
    const QString text = write(input);
    EXPECT_TRUE(text.contains(QStringLiteral("D.O.B: N.A.")));
    EXPECT_TRUE(text.contains(QStringLiteral("M.Age: N.A.")));
}

TEST_F(ReportPdf, IndexSummaryRangesFollowTheGender)
{
    // The same record is printed once as a man and once as a woman; two ranges change with the
    // gender and the last one prints for both.
    for (const bool male : {true, false}) {
        AnalysisRecord record = atypicalRecord();
        record.isMale = male;
        const QString text = write(inputFor(record, optionsWith({IndexSummary})));
        EXPECT_EQ(text.contains(QStringLiteral("(30 - 64)")), male);
        EXPECT_EQ(text.contains(QStringLiteral("(0.88-1.19)")), male);
        EXPECT_EQ(text.contains(QStringLiteral("(28 - 61)")), !male);
        EXPECT_EQ(text.contains(QStringLiteral("(0.78-1.09)")), !male);
        EXPECT_TRUE(text.contains(QStringLiteral("(0.88-1.14)")));
    }
}

TEST_F(ReportPdf, SimpleFormatPrintsOnlyTheFirstLineOfAStateTextAndEveryLineOfAMeridian)
{
    // Twelve repeats make the text far longer than one printed line, so the simple format, which
    // keeps the first line only, drops "closing words".
    const QString longText = QStringLiteral("Opening words of the normal body energy text") +
                             QStringLiteral(" followed by many more words").repeated(12) + QStringLiteral(" and its closing words");
    for (const bool detailed : {false, true}) {
        ReportInput input = inputFor(atypicalRecord(), optionsWith({MeridianAnalysis, RyodorakuTexts}));
        input.options.setFlag(DetailedFormat, detailed);
        // The assert pins the body energy state at 0, the state whose text the next line replaces;
        // another state would print another text and the checks would test nothing.
        ASSERT_EQ(input.result.bodyEnergyState, 0);
        input.advice[BodyEnergyKey].setText(ReferenceField::DtMA2, longText);
        const QString text = write(input);
        EXPECT_TRUE(text.contains(QStringLiteral("Opening words")));
        EXPECT_EQ(text.contains(QStringLiteral("closing words")), detailed);
        // LU is high on both sides: its excess text and its Ryodoraku text, in either format.
        expectInOrder(text, {QStringLiteral("[Lung Meridian Atypical]"), QStringLiteral("Text DtMH1 of 1"), QStringLiteral("Text DtMH5 of 1")});
        EXPECT_EQ(text.contains(QStringLiteral("Text DtMA1 of 1")), detailed) << "the description only when detailed";
        EXPECT_EQ(text.contains(QStringLiteral("Text DtMA1 of 13")), detailed);
    }
}

TEST_F(ReportPdf, LowBodyEnergyWarnsAtTheEndOfItsDescription)
{
    // Values around 8 give body energy state -3, which the assert confirms before the warning is
    // looked for.
    ReportInput input = inputFor(recordOf(8, {{1, 12}, {7, 12}}), optionsWith({MeridianAnalysis, DetailedFormat}));
    ASSERT_EQ(input.result.bodyEnergyState, -3);
    const QString text = write(input);
    // The warning must come after the description and before the DtML1 text of the same entry, and
    // all of it must come before section 2.
    expectInOrder(text, {QStringLiteral("[ 1 ]State of body energy"), QStringLiteral("Text DtMA1 of 13"),
                         QStringLiteral("Due to low body energy, beware of possible complications in body functions and meridians."),
                         QStringLiteral("Text DtML1 of 13"), QStringLiteral("[ 2 ]State of mental stress")});
}

TEST_F(ReportPdf, MixedSidesGetTheirHeadingButNoHighOrLowText)
{
    const ReportInput input = inputFor(atypicalRecord(), optionsWith({MeridianAnalysis, Dietary, ProtocolsPoints, Herbs, DetailedFormat}));
    const QString text = write(input);
    EXPECT_TRUE(text.contains(QStringLiteral("[Heart Meridian Atypical]")));
    // HT is 70 on the left and 30 on the right, so entry 3 takes neither the high (H) nor the low
    // (L) fields of any section.
    for (const char* field : {"DtMH1", "DtML1", "DtMH3", "DtML3", "DtMH4", "DtML4", "DtMH5", "DtML5"})
        EXPECT_FALSE(text.contains(QStringLiteral("Text %1 of 3").arg(QString::fromLatin1(field)))) << field;
    EXPECT_TRUE(text.contains(QStringLiteral("Text DtMA3 of 3"))) << "the dietary text of the meridian still prints";
}

TEST_F(ReportPdf, AnEntryWithoutAdviceTextsPrintsItsHeadingAndNoOtherEntrysTexts)
{
    ReportInput input = inputFor(atypicalRecord(), optionsWith({MeridianAnalysis, DetailedFormat}));
    input.advice.remove(LU);
    const QString text = write(input);
    const int lung = text.indexOf(QStringLiteral("[Lung Meridian Atypical]"));
    const int heart = text.indexOf(QStringLiteral("[Heart Meridian Atypical]"));
    // The page header always comes before the first heading, so a position of 0 would also be
    // wrong.
    ASSERT_GT(lung, 0);
    ASSERT_GT(heart, lung);
    // Any "Text " between the two headings would mean that another entry's text filled the gap
    // left by LU.
    EXPECT_FALSE(text.mid(lung, heart - lung).contains(QStringLiteral("Text "))) << text.mid(lung, heart - lung).toStdString();
    EXPECT_TRUE(text.mid(heart).contains(QStringLiteral("Text DtMA2 of 3")));
}

TEST_F(ReportPdf, HerbsOffPrintsThePointProtocolsOnly)
{
    for (const bool herbs : {false, true}) {
        ReportInput input = inputFor(atypicalRecord(), optionsWith({ProtocolsPoints}));
        // The section heading names herbs either way; only the DtMH2 text follows the switch,
        // while DtMH3 prints in both runs.
        input.options.setFlag(Herbs, herbs);
        const QString text = write(input);
        expectInOrder(text, {QStringLiteral("Protocols of points and herbs **For Medical Research and Reference Only**"),
                             QStringLiteral("[ 1 ][Lung Meridian Atypical]"), QStringLiteral("Text DtMH3 of 1")});
        EXPECT_EQ(text.contains(QStringLiteral("Text DtMH2 of 1")), herbs);
    }
}

TEST_F(ReportPdf, NotesAndCustomisedTreatments)
{
    ReportInput input = inputFor(atypicalRecord(), optionsWith({Notes, Applications, DetailedFormat}));
    // The line break in the notes must give two lines that print in their order.
    input.notes = QStringLiteral("Headache since Monday.\nSleeps badly.");
    // The blanks around the name are trimmed: the text is simplified, so an untrimmed name would
    // read "[ 1 ] Back pain" and fail the check.
    input.applications = {{QStringLiteral("  Back pain  "), 5, QStringLiteral("Massage the lower back.")}};
    const QString text = write(input);
    expectInOrder(text, {QStringLiteral("Symptom description and notes"), QStringLiteral("Headache since Monday."),
                         QStringLiteral("Sleeps badly."), QStringLiteral("Customized treatments"), QStringLiteral("[ 1 ]Back pain"),
                         QStringLiteral("Massage the lower back.")});

    // The second run reuses the same input in the simple format and with empty notes.
    input.options.setFlag(DetailedFormat, false);
    input.notes.clear();
    const QString simple = write(input);
    EXPECT_TRUE(simple.contains(QStringLiteral("[ 1 ]Back pain")));
    // The simple format keeps the treatment's name and drops its description.
    EXPECT_FALSE(simple.contains(QStringLiteral("Massage the lower back.")));
    // The notes heading prints even when there are no notes.
    EXPECT_TRUE(simple.contains(QStringLiteral("Symptom description and notes")));
}

TEST_F(ReportPdf, ThePaperTellsTheMarginsItsPageLiesWithin)
{
    // A4 with 5 mm on every side: the page header drawn 5 mm inside stands 10 mm from the sheet's edge.
    PdfPaper paper(dir.filePath(QStringLiteral("margins.pdf")));
    const QMarginsF margins = paper.marginsMm();
    // The tolerance only absorbs floating-point rounding of the margins.
    EXPECT_NEAR(margins.left(), 5, 0.01);
    EXPECT_NEAR(margins.top(), 5, 0.01);
    EXPECT_NEAR(margins.right(), 5, 0.01);
    EXPECT_NEAR(margins.bottom(), 5, 0.01);
}

TEST_F(ReportPdf, ACancelledJobLeavesNoFileAndAnOlderOneUntouched)
{
    path = dir.filePath(QStringLiteral("kept.pdf"));
    {
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    const ReportInput input = inputFor(atypicalRecord());
    // The monitor asks to cancel the first time it is asked, so the job stops at its first check.
    struct CancelAtOnce final : PrintMonitor {
        bool cancelRequested() override { return true; }
    } monitor;
    // The outcome starts as Printed, so reading Cancelled afterwards shows that writePdf set it.
    PrintOutcome outcome = PrintOutcome::Printed;
    const QString error = writePdf(path, [&](PaperDevice& paper) { return PrintAnalysisReport(paper, monitor, input); }, &outcome);
    // A cancelled job is not an error: the error text stays empty.
    EXPECT_EQ(error, QString());
    EXPECT_EQ(outcome, PrintOutcome::Cancelled);
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), "older");
    // kept.pdf is the only file, so the cancelled job left no other file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.pdf")});
}

TEST_F(ReportPdf, AnUnwritableFolderIsReportedAndNothingIsLeft)
{
    const QString missing = dir.filePath(QStringLiteral("no-such-folder/report.pdf"));
    UnwatchedPrint monitor;
    const ReportInput input = inputFor(atypicalRecord());
    const QString error = writePdf(missing, [&](PaperDevice& paper) { return PrintAnalysisReport(paper, monitor, input); });
    EXPECT_TRUE(error.contains(QStringLiteral("cannot be written"))) << error.toStdString();
    // The folder is not created and no file is left anywhere in the temporary directory.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
}  // namespace tork::test
