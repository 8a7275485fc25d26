// The FHIR bundle and the patient import with the main database on either engine: who a
// measurement refers to, a patient number held twice, a transaction undone whole, progress.

#include "core/exchange/fhirexport.h"
#include "core/exchange/fhirimport.h"
#include "core/exchange/fhirsystems.h"
#include "support/exchangedata.h"
#include "support/recordsfixture.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace tork;
using namespace tork::test;

namespace {

const QString kSystem = QStringLiteral("https://clinic.example/mrn");

class FhirEngines : public MainDatabaseFixture {
protected:
    void SetUp() override
    {
        MainDatabaseFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        fillSampleData(db);
        options.identifierSystem = kSystem;
        options.compensationFactors.fill(1.0);
    }

    QJsonObject exportBundle(QList<qint64>* progress = nullptr)
    {
        const QString path = out.filePath("bundle.json");
        const FhirExportOutcome outcome = exportFhir(db, path, options, [&](qint64 done, qint64 total) {
            if (progress) *progress << done << total;
        });
        EXPECT_EQ(outcome.error, QString());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    FhirExportOptions options;
    QTemporaryDir out;
};

}  // namespace

// B2, A1 and Cé3 with four measurements, one of them of a number no patient has; in a file, a
// second row numbered A1 (as an add-import of an old exchange file leaves it; the server
// refuses one) gets an entry of its own, and the measurements refer to the first.
TEST_P(FhirEngines, EveryPatientOnceAndEachMeasurementWithItsPatient)
{
    const bool twice = GetParam() == SqlDialect::Engine::File;
    if (twice) ASSERT_EQ(execute(db, "INSERT INTO KACUST (CustNo, Name, Sex, DBirth) VALUES ('A1', 'Anna again', 0, 0)"), QString());
    QList<qint64> progress;
    const QJsonObject bundle = exportBundle(&progress);
    QStringList fullUrls;
    QMap<QString, QString> patientUrl;
    QStringList numbers;
    QList<QJsonValue> observations;
    for (const QJsonValue& entry : bundle["entry"].toArray()) {
        EXPECT_FALSE(fullUrls.contains(entry["fullUrl"].toString()));
        fullUrls << entry["fullUrl"].toString();
        const QJsonObject resource = entry["resource"].toObject();
        if (resource["resourceType"] == "Patient") {
            const QString number = resource["identifier"][0]["value"].toString();
            numbers << number + u' ' + resource["name"][0]["text"].toString();
            if (!patientUrl.contains(number)) patientUrl[number] = entry["fullUrl"].toString();
        }
        if (resource["resourceType"] == "Observation") observations << QJsonValue(resource);
    }
    QStringList expected{"A1 Anna", "B2 Bert", QString::fromUtf8("Cé3 Zoë Ünal")};
    if (twice) expected.insert(1, "A1 Anna again");
    EXPECT_EQ(numbers, expected);
    ASSERT_EQ(observations.size(), 4);
    const QStringList subjects{"B2", "A1", "B2", "ORPHAN"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(observations[i]["subject"]["identifier"]["value"].toString(), subjects[i]);
        EXPECT_EQ(observations[i]["subject"]["reference"].toString(), patientUrl.value(subjects[i]));
    }
    EXPECT_EQ(observations[1]["method"]["coding"][0]["code"].toString(), "high-potential");   // A1's base 60
    const qint64 rows = (twice ? 4 : 3) + 4;   // the patients and the four measurements
    EXPECT_EQ(progress.mid(progress.size() - 2), (QList<qint64>{rows, rows}));
}

// A write refused half way (here by the engine, as a full disk or a lost server would) leaves
// neither the update before it nor the patient added before it.
TEST_P(FhirEngines, AnImportIsOneTransaction)
{
    const QByteArray patients = QStringLiteral(R"({"resourceType":"Bundle","type":"collection","entry":[
        {"resource":{"resourceType":"Patient","identifier":[{"system":"%1","value":"b2"}],"name":[{"text":"Bert Neu"}]}},
        {"resource":{"resourceType":"Patient","identifier":[{"system":"%1","value":"N1"}],"gender":"male"}},
        {"resource":{"resourceType":"Patient","identifier":[{"system":"%1","value":"N2"}],"gender":"female"}}]})")
                                    .arg(kSystem)
                                    .toUtf8();
    FhirImportOutcome outcome = importFhirPatients(db, patients, kSystem, true);
    ASSERT_TRUE(outcome.ok()) << qPrintable(outcome.errors.join('\n'));
    EXPECT_EQ(outcome.count(FhirPatientChange::Kind::Add), 2);
    EXPECT_EQ(outcome.count(FhirPatientChange::Kind::Update), 1);
    EXPECT_EQ(findPatient(db, "B2")->name, "Bert");   // a dry run writes nothing

    if (GetParam() == SqlDialect::Engine::File) {
        ASSERT_EQ(execute(db, "CREATE TRIGGER refuse BEFORE INSERT ON KACUST WHEN NEW.CustNo = 'N2' "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                  QString());
    } else {
        ASSERT_EQ(execute(db, "CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ LANGUAGE plpgsql"),
                  QString());
        ASSERT_EQ(execute(db, "CREATE TRIGGER refuse BEFORE INSERT ON kacust FOR EACH ROW WHEN (NEW.custno = 'N2') EXECUTE FUNCTION refuse()"),
                  QString());
    }
    const int before = patientCount(db);
    outcome = importFhirPatients(db, patients, kSystem, false);
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.errors.join('\n').contains("Patient N2: ")) << qPrintable(outcome.errors.join('\n'));
    EXPECT_TRUE(outcome.patients.empty());
    EXPECT_EQ(findPatient(db, "B2")->name, "Bert");
    EXPECT_FALSE(findPatient(db, "N1").found());
    EXPECT_EQ(patientCount(db), before);
}

TORK_ON_BOTH_ENGINES(FhirEngines);
