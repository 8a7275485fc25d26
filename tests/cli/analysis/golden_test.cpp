// Golden analyses: the whole output of `tork-tool analyze --protocols` (every index, level,
// score, statement, list and recommended protocol) for the simulator's five virtual patients
// and a few edge records, compared with the approved files in tests/fixtures/golden. A change
// of any field shows here and in review. After an intended change, approve the new output:
//
//     TORK_APPROVE_GOLDEN=1 build/tests/test_cli_analysis --gtest_filter='Golden*'
//
// and read the diff of tests/fixtures/golden before committing it.

#include "core/delivered/deliveredfiles.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace tork {
namespace {

const QString kGoldenFolder = QStringLiteral(TORK_TEST_FIXTURES "/golden");

// Every place where the two documents differ, as "path: expected -> actual".
void compare(const QJsonValue& expected, const QJsonValue& actual, const QString& path, QStringList& differences)
{
    if (expected.isDouble() && actual.isDouble()) {
        const double e = expected.toDouble(), a = actual.toDouble();
        if (std::abs(e - a) > 1e-9 * std::max(1.0, std::abs(e)))
            differences << QStringLiteral("%1: %2 -> %3").arg(path).arg(e, 0, 'g', 17).arg(a, 0, 'g', 17);
        return;
    }
    if (expected.type() != actual.type()) {
        differences << QStringLiteral("%1: a %2 became a %3").arg(path).arg(expected.type()).arg(actual.type());
        return;
    }
    if (expected.isObject()) {
        const QJsonObject e = expected.toObject(), a = actual.toObject();
        QStringList keys = e.keys() + a.keys();
        keys.removeDuplicates();
        for (const QString& key : keys) {
            if (!e.contains(key)) differences << QStringLiteral("%1.%2: new").arg(path, key);
            else if (!a.contains(key)) differences << QStringLiteral("%1.%2: gone").arg(path, key);
            else compare(e.value(key), a.value(key), path + QLatin1Char('.') + key, differences);
        }
        return;
    }
    if (expected.isArray()) {
        const QJsonArray e = expected.toArray(), a = actual.toArray();
        if (e.size() != a.size()) differences << QStringLiteral("%1: %2 entries -> %3").arg(path).arg(e.size()).arg(a.size());
        for (int i = 0; i < std::min(e.size(), a.size()); ++i)
            compare(e.at(i), a.at(i), QStringLiteral("%1[%2]").arg(path).arg(i), differences);
        return;
    }
    if (expected != actual)
        differences << QStringLiteral("%1: %2 -> %3")
                           .arg(path, QString::fromUtf8(QJsonDocument(QJsonArray{expected}).toJson(QJsonDocument::Compact)),
                                QString::fromUtf8(QJsonDocument(QJsonArray{actual}).toJson(QJsonDocument::Compact)));
}

TEST(GoldenAnalysis, EveryFieldOfEveryRecordAsApproved)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(refreshDeliveredFiles(folder.folder()).ok());  // the delivered protocols
    const bool approve = qEnvironmentVariableIsSet("TORK_APPROVE_GOLDEN");
    const QStringList inputs = QDir(kGoldenFolder).entryList({QStringLiteral("*.input.json")}, QDir::Files, QDir::Name);
    ASSERT_EQ(inputs.size(), 10) << "five virtual patients and five edge records";

    for (const QString& input : inputs) {
        SCOPED_TRACE(input.toStdString());
        QString output, errors;
        ASSERT_EQ(test::runTool({"analyze", "--protocols", "--program-folder", folder.path(), kGoldenFolder + "/" + input},
                                &output, &errors),
                  0)
            << errors.toStdString();
        QJsonParseError parseError;
        const QJsonDocument actual = QJsonDocument::fromJson(output.toUtf8(), &parseError);
        ASSERT_EQ(parseError.error, QJsonParseError::NoError) << output.toStdString();

        QFile golden(kGoldenFolder + "/" + QString(input).replace(".input.json", ".analysis.json"));
        if (approve) {
            ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
            golden.write(actual.toJson(QJsonDocument::Indented));
            continue;
        }
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << "no approved output: see the comment at the top of this file";
        QStringList differences;
        compare(QJsonDocument::fromJson(golden.readAll()).object(), actual.object(), QStringLiteral("$"), differences);
        EXPECT_TRUE(differences.isEmpty()) << differences.size() << " field(s) differ from the approved analysis:\n"
                                           << differences.mid(0, 40).join('\n').toStdString();
    }
}

}  // namespace
}  // namespace tork
