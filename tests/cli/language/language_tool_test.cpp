// tork-tool --language: the messages to a person in the chosen language, the data as it is.

#include "core/records/patients.h"
#include "core/storage/connection.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace tork {
namespace {

using test::runTool;
using test::TempProgramFolder;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A wrong request and what it says in each language; the exit status is the same in all.
struct Refusal {
    QStringList args;
    QByteArray input;
    int status;
    const char* english;
    const char* german;
    const char* chinese;
};

TEST(LanguageTool, ARefusalSaysTheSameInEachLanguageWithTheSameExitStatus)
{
    TempProgramFolder folder;
    const Refusal refusals[] = {
        // The tool's own sentence, with the word it refuses in the middle.
        {{"chart", "nonsense", "--out", folder.file("x.png")}, {}, 2, "\"nonsense\" is not a chart",
         "„nonsense“ ist kein Diagramm", "「nonsense」不是圖表"},
        {{"settings", "set", "99", "1"}, {}, 2, "\"99\" is not a settings line (lines run from 1 to 78).",
         "„99“ ist keine Einstellungszeile (die Zeilen reichen von 1 bis 78).", "「99」不是設定行（設定行為 1 至 78）。"},
        {{"frobnicate"}, {}, 2, "unknown command \"frobnicate\"", "unbekannter Befehl „frobnicate“", "未知的指令「frobnicate」"},
        // Reasons the core gives: a measurement that is no object, a server address with a password.
        {{"analyze"}, "[1, 2]", 1, "The input must be one JSON object describing a measurement.",
         "Die Eingabe muss ein einziges JSON-Objekt sein, das eine Messung beschreibt.", "輸入必須是描述一筆量測的單一 JSON 物件。"},
        {{"db", "connect", "postgresql://tork:secret@server.example/practice"}, {}, 2,
         "it holds a password. The program never writes one down",
         "sie enthält ein Passwort. Das Programm schreibt nie eines auf", "其中含有密碼。本程式從不記錄密碼"},
        // Nothing to read: the folder holds no main database.
        {{"export", "--csv", folder.file("csv")}, {}, 1, "holds no main database tork6.mdb",
         "enthält keine Hauptdatenbank tork6.mdb", "中沒有主資料庫 tork6.mdb"},
    };
    for (const Refusal& refusal : refusals) {
        const QStringList args = refusal.args + QStringList{"--program-folder", folder.path()};
        for (const auto& [code, expected] : {std::pair{"en", refusal.english}, std::pair{"de", refusal.german},
                                             std::pair{"zh_TW", refusal.chinese}}) {
            QString out, err;
            EXPECT_EQ(runTool(QStringList{"--language", code} + args, &out, &err, refusal.input), refusal.status)
                << code << " " << qPrintable(args.join(' '));
            EXPECT_TRUE(err.contains(QString::fromUtf8(expected))) << code << ": " << qPrintable(err);
        }
    }
}

TEST(LanguageTool, HelpComesInTheChosenLanguage)
{
    struct Case {
        QStringList args;
        std::vector<const char*> shown;
    };
    const Case cases[] = {
        {{"--language", "zh_TW", "--help"},
         {"用法：tork-tool COMMAND [options]", "指令：", "  trend     病患已完成量測隨時間的變化，以 CSV、圖表或報告呈現",
          "結束狀態：0 完成；1 失敗"}},
        {{"--language=de", "--help"},
         {"Aufruf: tork-tool COMMAND [options]", "Befehle:", "  settings  die Einstellungsdatei anzeigen oder ändern"}},
        // A command's own help: its synopsis stays as typed, the descriptions are translated.
        {{"trend", "--help", "--language", "de"},
         {"Aufruf: tork-tool trend --patient NO [--csv | --out FILE.png|FILE.pdf]", "Die Patientennummer (CustNo).",
          "Programmordner der"}},
        {{"--language", "zh_TW", "export", "--help"}, {"用法：tork-tool export (--csv DIR", "僅限此編號的病患。"}},
    };
    for (const Case& c : cases) {
        QString out, err;
        ASSERT_EQ(runTool(c.args, &out, &err), 0) << qPrintable(c.args.join(' ') + ": " + err);
        for (const char* text : c.shown) EXPECT_TRUE(out.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(out);
        EXPECT_FALSE(out.contains("Usage:")) << qPrintable(out);
    }
}

// What scripts read is the same bytes whatever the language: the CSV files, the trend's CSV,
// the settings lines and the analysis' JSON keys.
TEST(LanguageTool, DataIsTheSameInEveryLanguage)
{
    TempProgramFolder folder;
    QString out, err;
    qint64 key = 0;
    ASSERT_EQ(runTool({"db", "upgrade", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    {
        Database database;
        ASSERT_EQ(database.open(folder.file("tork6.mdb"), OpenMode::Shared), QString());
        QSqlDatabase db = database.db();
        PatientRecord patient;
        patient.number = "P-7";
        patient.name = "Grünwald, Mei-Ling";
        patient.male = false;
        patient.birthDate = 25000;
        ASSERT_EQ(appendPatient(db, patient), QString());
        MeasurementRecord measurement;
        measurement.patientNumber = patient.number;
        measurement.dateTime = 46000.5;
        for (int i = 0; i < 24; ++i) measurement.values[i] = 20.5 + 3 * (i % 6);
        ASSERT_EQ(appendMeasurement(db, measurement), QString());
        key = measurement.key;
    }
    // A settings file, so that every line is shown as it is stored.
    ASSERT_EQ(runTool({"settings", "set", "52", "1", "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(err);
    QTemporaryDir outputs;
    struct Output {
        QByteArray patients, measurements, trend, settings;
        QStringList analysisKeys;
    };
    std::map<QString, Output> byLanguage;
    for (const char* code : {"en", "de", "zh_TW"}) {
        const QStringList common{"--language", code, "--program-folder", folder.path()};
        Output& o = byLanguage[code];
        const QString csv = outputs.filePath(code);
        ASSERT_EQ(runTool(QStringList{"export", "--csv", csv, "--analysis"} + common, &out, &err), 0) << qPrintable(err);
        o.patients = fileBytes(QDir(csv).filePath("patients.csv"));
        o.measurements = fileBytes(QDir(csv).filePath("measurements.csv"));
        ASSERT_EQ(runTool(QStringList{"trend", "--patient", "P-7"} + common, &out, &err), 0) << qPrintable(err);
        o.trend = out.toUtf8();
        ASSERT_EQ(runTool(QStringList{"settings", "show"} + common, &out, &err), 0) << qPrintable(err);
        o.settings = out.toUtf8();
        ASSERT_EQ(runTool(QStringList{"analyze", "--stored", QString::number(key)} + common, &out, &err), 0) << qPrintable(err);
        o.analysisKeys = QJsonDocument::fromJson(out.toUtf8()).object().keys();
    }
    const Output& english = byLanguage["en"];
    // The English output is what the other languages are held to; it is checked to hold data.
    EXPECT_TRUE(english.patients.contains("P-7")) << english.patients.constData();
    EXPECT_TRUE(english.trend.startsWith("mkey,measuredAt,energyAverage,")) << english.trend.constData();
    EXPECT_EQ(english.trend.count('\n'), 2) << english.trend.constData();
    EXPECT_TRUE(english.settings.startsWith("01 full-scale count normal: ")) << english.settings.constData();
    EXPECT_TRUE(english.analysisKeys.contains("statements")) << qPrintable(english.analysisKeys.join(' '));
    for (const char* code : {"de", "zh_TW"}) {
        const Output& other = byLanguage[code];
        EXPECT_EQ(other.patients, english.patients) << code;
        EXPECT_EQ(other.measurements, english.measurements) << code;
        EXPECT_EQ(other.trend, english.trend) << code;
        EXPECT_EQ(other.settings, english.settings) << code;
        EXPECT_EQ(other.analysisKeys, english.analysisKeys) << code;
    }
}

}  // namespace
}  // namespace tork
