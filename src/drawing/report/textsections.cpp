/*
 * Prints the five text sections of the analysis report, each from one list of entries in the
 * report input. Every section opens with `startSection`, then numbers its entries from 1 with a "[
 * n ]" heading. For each entry it fills reused WrappingBox objects with advice texts, cleared at
 * the start of each entry. The texts are chosen by the measured point levels or state values and
 * by the print options. Box lines print in black, or with the first line in red. The cancel check
 * sits after the headings, so only the box lines are skipped once the job is cancelled.
 */
#include "drawing/report/textsections.h"

#include "drawing/charts/chartcanvas.h"
#include "drawing/report/wrappingbox.h"

#include <QCoreApplication>

namespace tork {
namespace {

// The printed texts in the program's language.
struct TextSectionsText {
    // Gives `tr()` the translation context "tork::TextSections", under which every printed text of
    // these sections is looked up.
    Q_DECLARE_TR_FUNCTIONS(tork::TextSections)
};

using namespace charts::colour;

// Widths of the wrapping boxes in screen pixels: the description box and the state box (also
// the box of a protocol's therapy text); the notes memo narrowed for printing.
constexpr int kDescriptionBoxWidth = 700;
constexpr int kStateBoxWidth = 600;
constexpr int kNotesBoxWidth = 600;

// The font of every box except the notes, at the report's font size; the box measures it in screen
// pixels.
QFont boxFont(const PrintJob& job) { return charts::chartFont(job.layout.reportFontSize); }

// Both points of the meridian above level 0 (+1), both below (-1), else 0.
int meridianState(const AnalysisResult& result, int meridian)
{
    // `pointLevel` is indexed from 0, so the 1-based point numbers lose one. Example: levels 2 and
    // 1 give +1, levels 2 and -1 give 0, and a level of exactly 0 on either side gives 0.
    const int left = result.pointLevel[leftPoint(meridian) - 1];
    const int right = result.pointLevel[rightPoint(meridian) - 1];
    if (left > 0 && right > 0) return 1;
    if (left < 0 && right < 0) return -1;
    return 0;
}

// The texts of a list key; a key without texts gives empty ones.
QString adviceText(const ReportInput& input, int key, ReferenceField field)
{
    // A key missing from the advice map gives an empty text. Adding that to a box still yields one
    // empty line, so the box is not empty and prints a blank line.
    const auto found = input.advice.constFind(key);
    return found == input.advice.constEnd() ? QString() : found->text(field);
}

void printLines(PrintJob& job, const QStringList& lines, const QColor& colour)
{
    // One colour is set for the whole block of lines.
    job.setTextColour(colour);
    for (const QString& line : lines) job.PrintTextLine(line);
}

// Every line in black, then a line advance.
void printBlack(PrintJob& job, const WrappingBox& box)
{
    // An empty box prints nothing and adds no line advance, so an entry without texts leaves no
    // gap.
    if (box.lines().isEmpty()) return;
    printLines(job, box.lines(), black);
    job.NextLine();
}

// The first line in red and a line advance; unless `firstLineOnly`, the other lines in black
// and a line advance.
void printTwoColours(PrintJob& job, const WrappingBox& box, bool firstLineOnly = false)
{
    if (box.lines().isEmpty()) return;
    // `mid(0, 1)` is the first line alone; `mid(1)` below is everything after it, empty for a
    // one-line box.
    printLines(job, box.lines().mid(0, 1), red);
    job.NextLine();
    if (firstLineOnly) return;
    printLines(job, box.lines().mid(1), black);
    job.NextLine();
}

// The frame of a section: the section start, its title in blue and an empty line.
void startSection(PrintJob& job, const QString& title)
{
    // Resets the brush, pen and text colour before the section starts, so nothing left by the
    // previous drawing carries into it.
    job.painter().setBrush(Qt::NoBrush);
    job.setPen(black, 0);
    job.setTextColour(black);
    job.startTextSection();
    job.setTextColour(blue);
    job.PrintTextLine(title);
    job.NextLine();
}

void printHeading(PrintJob& job, int number, const QString& text, const QColor& colour)
{
    job.setTextColour(colour);
    // The number and the text are joined without a blank. Example: 3 and "Liver" print "[ 3
    // ]Liver".
    job.PrintTextLine(QStringLiteral("[ %1 ]").arg(number) + text);
    job.NextLine();
}

}  // namespace

void PrintMeridianAnalysis(PrintJob& job, const ReportInput& input)
{
    startSection(job, TextSectionsText::tr("Analysis of meridian energy  **For Medical Research and Reference Only**"));
    // DetailedFormat adds the descriptions and, for non-meridian entries, the black lines after
    // the red one.
    const bool detailed = input.options.flag(PrintOption::DetailedFormat);
    const bool ryodoraku = input.options.flag(PrintOption::RyodorakuTexts);
    WrappingBox description(kDescriptionBoxWidth, boxFont(job));
    WrappingBox state(kStateBoxWidth, boxFont(job));
    // Counts headings within this section only; each section restarts at 1.
    int number = 0;
    for (const ListEntry& entry : input.texts.analysisList) {
        description.clear();
        state.clear();
        const int key = entry.key;
        // Reads `key` by reference, so the lambda always looks up the current entry's texts.
        auto text = [&](ReferenceField field) { return adviceText(input, key, field); };
        printHeading(job, ++number, entry.text, blue);
        // Keys 1 to kMeridianCount are meridians, judged by their two points. Every other key is
        // judged by its state value.
        const bool meridianEntry = key >= 1 && key <= kMeridianCount;
        if (meridianEntry) {
            if (detailed) {
                // Four adds give DtMA2, a blank line, DtMA1 and another blank line.
                for (const QString& t : {text(ReferenceField::DtMA2), QString(), text(ReferenceField::DtMA1), QString()})
                    description.add(t);
            }
            // A mixed meridian (side 0) leaves the state box empty, so nothing red is printed for
            // it.
            const int side = meridianState(input.result, key);
            if (side != 0) {
                state.add(text(side > 0 ? ReferenceField::DtMH1 : ReferenceField::DtML1));
                if (ryodoraku) {
                    state.add(QString());
                    // The Ryodoraku text follows the first state text after a blank line, for the
                    // same side.
                    state.add(text(side > 0 ? ReferenceField::DtMH5 : ReferenceField::DtML5));
                }
            }
        } else {
            if (detailed) description.add(text(ReferenceField::DtMA1));
            const int value = input.result.stateValue(key);
            // Value 0 picks DtMA2, a positive value DtMH1, a negative one DtML1. Example: -3 picks
            // DtML1.
            state.add(text(value == 0 ? ReferenceField::DtMA2 : value > 0 ? ReferenceField::DtMH1 : ReferenceField::DtML1));
            // Only body energy at exactly -3 appends this warning. It appears even in the simple
            // format, where the description box is otherwise empty.
            if (key == BodyEnergyKey && value == -3) {
                description.add(QString());
                description.add(TextSectionsText::tr("Due to low body energy, beware of possible complications in body functions and meridians."));
            }
        }
        // `continue` keeps the loop running, so the remaining headings are still printed after a
        // cancel; only their texts are skipped.
        if (job.cancelled()) continue;
        printBlack(job, description);
        // The simple format of a non-meridian entry prints only the red first line of its state
        // text.
        printTwoColours(job, state, !detailed && !meridianEntry);
    }
}

void PrintNotes(PrintJob& job, const ReportInput& input)
{
    startSection(job, TextSectionsText::tr("Symptom description and notes"));
    // The section title is printed even when the notes are empty or the job is cancelled.
    if (job.cancelled() || input.notes.isEmpty()) return;
    // The notes memo breaks its lines in its own font, beside its scroll bar.
    WrappingBox notes(kNotesBoxWidth, charts::chartFont(8, true), true);
    // The notes' own line breaks are kept as separate lines.
    notes.add(input.notes);
    printBlack(job, notes);
}

void PrintProtocols(PrintJob& job, const ReportInput& input)
{
    startSection(job, TextSectionsText::tr("Protocols of points and herbs  **For Medical Research and Reference Only**"));
    const bool herbs = input.options.flag(PrintOption::Herbs);
    WrappingBox points(kDescriptionBoxWidth, boxFont(job));
    int number = 0;
    for (const ListEntry& entry : input.texts.protocolsList) {
        points.clear();
        printHeading(job, ++number, entry.text, blue);
        // Protocol texts depend only on the meridian's two points. A mixed meridian gets its
        // heading alone.
        const int side = meridianState(input.result, entry.key);
        if (side != 0) {
            points.add(adviceText(input, entry.key, side > 0 ? ReferenceField::DtMH3 : ReferenceField::DtML3));
            if (herbs) {
                points.add(QString());
                // Herb advice follows the point advice after a blank line, for the same side.
                points.add(adviceText(input, entry.key, side > 0 ? ReferenceField::DtMH2 : ReferenceField::DtML2));
            }
        }
        // The point advice's first line prints red and the rest black.
        if (!job.cancelled()) printTwoColours(job, points);
    }
}

void PrintDietary(PrintJob& job, const ReportInput& input)
{
    startSection(job, TextSectionsText::tr("Health food and dietary regimen"));
    const bool detailed = input.options.flag(PrintOption::DetailedFormat);
    WrappingBox diet(kDescriptionBoxWidth, boxFont(job));
    WrappingBox state(kStateBoxWidth, boxFont(job));
    int number = 0;
    for (const ListEntry& entry : input.texts.dietaryList) {
        diet.clear();
        state.clear();
        printHeading(job, ++number, entry.text, blue);
        // Added for every entry, so an entry without DtMA3 still prints one blank line.
        diet.add(adviceText(input, entry.key, ReferenceField::DtMA3));
        const int side = meridianState(input.result, entry.key);
        // The side-specific diet text appears only in the detailed format and only when both
        // points lie on one side.
        if (detailed && side != 0) state.add(adviceText(input, entry.key, side > 0 ? ReferenceField::DtMH4 : ReferenceField::DtML4));
        if (job.cancelled()) continue;
        printBlack(job, diet);
        printTwoColours(job, state);
    }
}

void PrintCustomTreatments(PrintJob& job, const ReportInput& input)
{
    startSection(job, TextSectionsText::tr("Customized treatments"));
    const bool detailed = input.options.flag(PrintOption::DetailedFormat);
    WrappingBox therapy(kStateBoxWidth, boxFont(job));
    int number = 0;
    for (const ApplicationEntry& entry : input.applications) {
        therapy.clear();
        // Application headings are red and trimmed of surrounding blanks.
        printHeading(job, ++number, entry.text.trimmed(), red);
        therapy.add(entry.description);
        // In the simple format only the headings are printed.
        if (detailed && !job.cancelled()) printBlack(job, therapy);
    }
    // `printHeading` leaves red set, so black is restored for whatever is printed after this
    // section.
    job.setTextColour(black);
}

}  // namespace tork
