#pragma once
// A program folder with its template and a main database holding a few protocols, patients and
// measurements of every kind of value, and the rows of a table as text, for the exchange tests.

#include "support/tempfolder.h"

#include "core/delivered/deliveredbuild.h"
#include "core/protocols/protocolstore.h"
#include "core/records/patients.h"
#include "core/storage/connection.h"
#include "core/storage/schema.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <tuple>

namespace tork::test {

// The program folder's template KaSpa_60.mdb and a main database tork6.mdb made from it.
inline void installMainDatabase(const TempProgramFolder& program)
{
    ASSERT_EQ(buildTemplateDatabase(program.file(kTemplateDatabaseFile)), QString());
    ASSERT_TRUE(QFile::copy(program.file(kTemplateDatabaseFile), program.file(kMainDatabaseFile)));
}

// Every column but MKEY of each row in stored order, each value as SQLite quotes it (so a
// number, a text and a blob of the same digits differ); a missing value (NULL) reads as the
// empty text the program sees in it.
inline QStringList rowsWithoutKeys(QSqlDatabase db, const QString& table, const QString& schema = QStringLiteral("main"))
{
    QStringList values;
    for (const QString& column : storedColumns(db, table, schema))
        if (column.compare(QStringLiteral("MKEY"), Qt::CaseInsensitive) != 0) values << QStringLiteral("quote(ifnull(%1, ''))").arg(quotedName(column));
    QSqlQuery q(db);
    QStringList rows;
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2.%3 ORDER BY rowid").arg(values.join(" || '|' || "), quotedName(schema), quotedName(table))))
        return {QStringLiteral("cannot read %1: ").arg(table) + q.lastError().text()};
    while (q.next()) rows << q.value(0).toString();
    return rows;
}

// The whole content of the main database: every table's rows with their keys, the key counters
// and the schema itself.
inline QStringList databaseContent(QSqlDatabase db)
{
    QStringList content;
    QSqlQuery tables(db);
    tables.exec("SELECT name, sql FROM sqlite_master ORDER BY name");
    QStringList names;
    while (tables.next()) {
        content << tables.value(0).toString() + ": " + tables.value(1).toString();
        if (tables.value(1).toString().startsWith("CREATE TABLE")) names << tables.value(0).toString();
    }
    for (const QString& table : names) {
        const QString key = table == "sqlite_sequence" ? QString() : QStringLiteral("rowid, ");
        QSqlQuery rows(db);
        rows.exec(QStringLiteral("SELECT %1* FROM %2 ORDER BY 1").arg(key, quotedName(table)));
        while (rows.next()) {
            QStringList values;
            for (int i = 0; i < rows.record().count(); ++i) values << rows.value(i).toString();
            content << table + ": " + values.join('|');
        }
    }
    return content;
}

// Writes BYTES to PATH, replacing what was there; returns PATH.
inline QString writeTestFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

inline PatientRecord samplePatient(const QString& number, const QString& name)
{
    PatientRecord p;
    p.number = number;
    p.name = name;
    p.male = number.size() % 2 == 0;
    p.birthDate = 25000.0 + number.size();
    p.address = "12, \"Old\" Mill Road\r\nSpringfield";
    p.telephone = "555-" + number;
    p.mobile = "0170";
    p.fax = "";
    p.email = name.toLower() + "@example.org";
    p.memo = "allergic to nuts,\nprefers mornings";
    p.latestMeasurement = 45000.5;
    p.bloodType = "A+";
    p.height = 172.5;
    p.weight = 64.25;
    p.category = "c";
    p.customerFlag = "f";
    p.printFlag = true;
    return p;
}

inline MeasurementRecord sampleMeasurement(const QString& number, double when, double base)
{
    MeasurementRecord m;
    m.patientNumber = number;
    m.dateTime = when;
    m.highPotential = base > 50;
    for (int i = 0; i < 24; ++i) m.values[i] = base + i * 1.5;
    m.memo = "after lunch, \"tired\"";
    m.memo2 = "second";
    m.hasQuality = true;
    for (int i = 0; i < 24; ++i) m.quality[i] = 60 + i;
    m.autoKey = "k";
    m.printFlag = false;
    return m;
}

// Protocols P2, P1 (stored in this order) with two and one conditions; patients B2, A1, Cé3
// (stored in this order) with two, one and no measurements, and one measurement of a number
// no patient has.
inline void fillSampleData(QSqlDatabase db)
{
    ProtocolRecord p2;
    p2.number = "P2";
    p2.name = "Second";
    p2.description = "two";
    p2.picture = QByteArray("\x89PNG\0\x01\x02", 7);
    p2.pictureActualSize = true;
    p2.functions = "1100";
    p2.scripts[0] = "s1";
    p2.programs[3] = "/usr/bin/true";
    p2.parameters[1] = "--x";
    ProtocolRecord p1;
    p1.number = "P1";
    p1.name = "First";
    p1.description = "one";
    for (ProtocolRecord* p : {&p2, &p1}) ASSERT_EQ(appendProtocol(db, *p), QString());
    for (const auto& [number, name, low] : {std::tuple{"P2", "a", 10}, std::tuple{"P1", "b", 20}, std::tuple{"P2", "c", 30}}) {
        ConditionRecord c;
        c.protocolNumber = number;
        c.name = name;
        c.note = "note";
        c.required = "1";
        c.condition = "0000";
        c.ageLow = low;
        c.ageHigh = low + 40;
        c.energy = 42.5;
        c.must = true;
        ASSERT_EQ(appendCondition(db, c), QString());
    }
    for (const auto& [number, name] : {std::pair{"B2", "Bert"}, std::pair{"A1", "Anna"}, std::pair{"Cé3", "Zoë Ünal"}}) {
        PatientRecord p = samplePatient(QString::fromUtf8(number), QString::fromUtf8(name));
        ASSERT_EQ(appendPatient(db, p), QString());
    }
    for (auto m : {sampleMeasurement("B2", 45000.25, 20), sampleMeasurement("A1", 45001.75, 60),
                   sampleMeasurement("B2", 45002.5, 30), sampleMeasurement("ORPHAN", 45003, 40)})
        ASSERT_EQ(appendMeasurement(db, m), QString());
}

}  // namespace tork::test
