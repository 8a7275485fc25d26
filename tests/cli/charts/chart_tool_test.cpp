// tork-tool chart: one chart of a measurement into a PNG.

#include "core/analysis/analysis.h"
#include "drawing/charts/chartcanvas.h"
#include "drawing/charts/deviationframe.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tork {
namespace {

using test::runTool;
using test::TempProgramFolder;

// Average 50; LI left poor (90), LI right tolerable (64); measured at 07:30.
QByteArray measurementJson(double liLeft = 90)
{
    // Every point gets 50 except ME6, which takes liLeft, and ME12, which is fixed at 64. The
    // default of 90 is the poor LI left the comments below rely on. A liLeft of 0 gives the record
    // the refusal cases expect to be reported as unfinished.
    QJsonArray values;
    for (int me = 1; me <= kPointCount; ++me) values.append(me == 6 ? liLeft : me == 12 ? 64.0 : 50.0);
    return QJsonDocument(QJsonObject{{"values", values}, {"isMale", true}, {"birthDate", 29000}, {"measuredAt", 46367.3125}})
        .toJson();
}

// Returns the full path of the written file so it can be passed straight to the tool. A failed
// open is only an EXPECT, so the test goes on, and the tool itself then has to report the file.
QString writeFile(const TempProgramFolder& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.file(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

TEST(ChartTool, DrawsEveryKindIntoAPngAndPrintsItsTitle)
{
    TempProgramFolder folder;
    const QString input = writeFile(folder, "m.json", measurementJson());
    // One chart kind per case: its words after "chart", the title the tool prints on standard
    // output, and the size the PNG must have. Without --size the tool draws at 965 x 554.
    struct Case {
        QStringList args;
        QString title;
        QSize size;
    };
    const Case cases[] = {
        {{"bar"}, QString::fromUtf8("Meridian Excess-Deficiency Analysis – Bar Diagram"), {965, 554}},
        {{"timecycle", "--size", "640x380"}, QString::fromUtf8("Meridian Time Cycle Analysis – Chart A"), {640, 380}},
        {{"five-elements", "--variant", "2"}, "Five Elements Analysis By Yin-Zang", {965, 554}},
        {{"five-elements", "--variant", "3", "--size", "1930x1108"}, "Five Elements Analysis By Yang-Fu", {1930, 1108}},
        {{"eci-pie"}, "E.C.I. Pie Diagram", {965, 554}},
        {{"body-energy"}, "Diagram of Body Energy Balance", {965, 554}},
    };
    for (const Case& c : cases) {
        // The PNG is named after the chart kind, so both five-elements cases write the same file;
        // each image is read and checked before the next run overwrites it.
        const QString png = folder.file(c.args.first() + ".png");
        QString out, err;
        ASSERT_EQ(runTool(QStringList{"chart"} + c.args + QStringList{input, "--out", png, "--program-folder", folder.path()},
                          &out, &err),
                  0)
            << err.toStdString();
        // trimmed drops the line break after the printed title, so only the title itself is
        // compared.
        EXPECT_EQ(out.trimmed(), c.title);
        const QImage image(png);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.size);
    }
}

TEST(ChartTool, ReadsStandardInputAndFollowsTheFoldersMeridianOrder)
{
    TempProgramFolder folder;
    QString out, err;
    // The paired order puts LI in the second slot: columns 3 and 4 show its two points.
    ASSERT_EQ(runTool({"settings", "set", "52", "1", "--program-folder", folder.path()}, &out, &err), 0) << err.toStdString();
    ASSERT_EQ(runTool({"settings", "set", "65", "1", "--program-folder", folder.path()}, &out, &err), 0) << err.toStdString();
    const QString png = folder.file("bar.png");
    // No input path is given, so the measurement goes in as the fourth runTool argument and
    // reaches the tool on standard input.
    ASSERT_EQ(runTool({"chart", "bar", "--out", png, "--program-folder", folder.path()}, &out, &err, measurementJson()), 0)
        << err.toStdString();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());

    // The same values as measurementJson are analysed in process, so the expected colours come
    // from the same computation the tool draws with.
    AnalysisRecord record;
    for (int me = 1; me <= kPointCount; ++me) record.values[me - 1] = me == 6 ? 90 : me == 12 ? 64 : 50;
    MeridianTables tables;
    // Only the compensation factors of these tables feed computeAnalysis below; the meridian order
    // passed here does not affect which pixels are sampled.
    tables.rebuild(1, defaultMeridianOrder(), 1, builtInCompensationFactors());
    const AnalysisResult result = computeAnalysis(record, tables.compensationFactors());
    // Maps deviations to pixel rows at the default bar size; base is the row of zero deviation,
    // and columnLeft and columnRight bound each point's bar.
    const charts::DeviationScale s(965, 554, result.energyAverage);
    for (const auto& [column, point] : {std::pair{3, 6}, std::pair{4, 12}}) {
        const int end = s.y(result.deviation[point - 1]);
        // A bar shorter than about 10 pixels would put the sample below too close to its edge, so
        // both points must deviate clearly from the average.
        ASSERT_GT(std::abs(end - s.base), 10);
        const int x = (s.columnLeft(column) + s.columnRight(column)) / 2;
        // Samples one pixel past the midpoint between the base line and the bar's end, at the
        // column's horizontal centre, and expects the colour of that point's level.
        EXPECT_EQ(image.pixelColor(x, (s.base + end) / 2 + 1).name(), charts::levelQColor(result.pointLevel[point - 1]).name())
            << "column " << column;
    }
}

TEST(ChartTool, ComparisonChartOfTwoMeasurementsAsBarsOrLine)
{
    TempProgramFolder folder;
    const QString source = writeFile(folder, "source.json", measurementJson());
    const QString other = writeFile(folder, "other.json", measurementJson(20));
    QString out, err;
    ASSERT_EQ(runTool({"settings", "set", "65", "1", "--program-folder", folder.path()}, &out, &err), 0) << err.toStdString();
    // At 630 x 400: panel 1 from y 5 to 175, panel 2 from 210 to 370; LI is the sixth meridian
    // by number, so its left point (ME6) is column 11, x 280 to 305.
    const QColor poor(255, 70, 70);
    // Both calls write comparison.png; the lambda returns the image read right after its run, so
    // the bar and line images are separate copies.
    const auto drawnAs = [&](const QStringList& style) {
        const QString png = folder.file("comparison.png");
        QString out, err;
        EXPECT_EQ(runTool(QStringList{"chart", "comparison", "--with", other, "--out", png, "--size", "630x400", source,
                                      "--program-folder", folder.path()} + style,
                          &out, &err),
                  0)
            << err.toStdString();
        EXPECT_EQ(out.trimmed(), "Meridian Energy Comparison Chart");
        return QImage(png);
    };
    const QImage bars = drawnAs({});
    ASSERT_EQ(bars.size(), QSize(630, 400));
    // x 292 lies inside column 11 (280 to 305); y 62 falls in panel 1 and y 320 in panel 2, so one
    // pixel is tested per measurement.
    EXPECT_EQ(bars.pixelColor(292, 62), poor);    // source: ME6 at 90 against 52.25
    EXPECT_EQ(bars.pixelColor(292, 320), poor);   // comparison: ME6 at 20 against 49.33
    const QImage line = drawnAs({"--line"});
    // With --line the same pixel keeps the canvas face colour: no bar is filled at that spot.
    EXPECT_EQ(line.pixelColor(292, 62).name(), charts::colour::canvasFace.name());
}

TEST(ChartTool, RefusesBadRequestsWithAClearMessage)
{
    TempProgramFolder folder;
    const QString input = writeFile(folder, "m.json", measurementJson());
    const QString unfinished = writeFile(folder, "u.json", measurementJson(0));
    const QString png = folder.file("x.png");
    struct Case {
        QStringList args;
        int status;
        QString message;
    };
    // Status 2 is expected for wrong or conflicting arguments and 1 for unreadable, unfinished or
    // unwritable data. message is a part of the error text that must appear.
    const Case cases[] = {
        {{"pie", input, "--out", png}, 2, "is not a chart"},
        {{"bar", input}, 2, "--out"},
        {{"bar", input, "--out", png, "--size", "965"}, 2, "--size"},
        {{"bar", input, "--out", png, "--size", "20x20"}, 2, "--size"},
        {{"bar", input, "--out", png, "--variant", "2"}, 2, "no variants"},
        {{"five-elements", input, "--out", png, "--variant", "4"}, 2, "1, 2 or 3"},
        {{"bar", unfinished, "--out", png}, 1, "unfinished"},
        {{"bar", folder.file("missing.json"), "--out", png}, 1, "cannot be read"},
        {{"bar", input, "--out", folder.file("no/such/folder/x.png")}, 1, "cannot write"},
        {{"comparison", input, "--out", png}, 2, "--with"},
        {{"bar", input, "--out", png, "--with", input}, 2, "--with"},
        {{"bar", input, "--out", png, "--line"}, 2, "--line"},
        {{"comparison", input, "--with", input, "--out", png, "--variant", "2"}, 2, "no variants"},
        {{"comparison", input, "--with", unfinished, "--out", png}, 1, "unfinished"},
    };
    for (const Case& c : cases) {
        QString out, err;
        EXPECT_EQ(runTool(QStringList{"chart"} + c.args + QStringList{"--program-folder", folder.path()}, &out, &err), c.status)
            << c.args.join(' ').toStdString();
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
        // All cases share x.png, so a case that wrote it would also make every later case fail
        // here.
        EXPECT_FALSE(QFile::exists(png)) << c.args.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace tork
