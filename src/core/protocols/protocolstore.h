#pragma once
// Therapy protocols (KAPRO) and their conditions (KAPRDT): the user's own in the main
// database, the delivered ones in the system protocol database (read only, with the further
// advice texts ProMed1..3 and ProHel1..5).

#include "core/storage/connection.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace tork {

struct ProtocolRecord {
    qint64 key = 0;                          // MKEY; 0 for a protocol not stored yet
    QString number;                          // ProNo
    QString name;                            // ProName
    QString description;                     // ProData
    QByteArray picture;                      // ProPict
    bool pictureActualSize = false;          // ProScal
    bool printFlag = false;                  // PrtFG, carried only
    QString functions;                       // ProFN: "1" per function button in use
    std::array<QString, 4> scripts;          // ProScrp1..4
    std::array<QString, 4> programs;         // ProPrg1..4
    std::array<QString, 4> parameters;       // ProParm1..4
    std::array<QString, 3> medicineTexts;    // ProMed1..3, system protocol database only
    std::array<QString, 5> helpTexts;        // ProHel1..5, system protocol database only
};

struct ConditionRecord {
    qint64 key = 0;             // MKEY
    QString protocolNumber;     // ProNo
    QString name;               // ProSubN
    QString note;               // ProNote
    QString required;           // ProAnd
    QString condition;          // ProCond
    int ageLow = 0;             // ProAGL
    int ageHigh = 0;            // ProAGH
    double energy = 0;          // ProEng
    bool must = false;          // ProFlg
    bool printFlag = false;     // PrtFG, carried only
};

// Number and name of a protocol, enough to list it and find it again.
struct ProtocolHeading {
    qint64 key = 0;  // MKEY
    QString number;  // ProNo
    QString name;    // ProName
};

// Protocol numbers are one number whatever their letter case: a protocol's conditions are
// those whose ProNo equals its number ignoring the case of the letters A to Z, for listing,
// matching and deleting alike (SQLite's NOCASE). The key under which a number is grouped.
QString protocolNumberKey(const QString& number);

// Every protocol in the order of the stored index KaProB (by number).
std::vector<ProtocolRecord> loadProtocols(QSqlDatabase& db);
// The reads of the analysis and the report: a failed query is an error, never an empty list
// or a missing protocol.
[[nodiscard]] Lookup<std::vector<ProtocolHeading>> loadProtocolHeadings(QSqlDatabase& db);
[[nodiscard]] Lookup<std::vector<ConditionRecord>> loadConditions(QSqlDatabase& db);
[[nodiscard]] Lookup<ProtocolRecord> protocolByKey(QSqlDatabase& db, qint64 key);
std::optional<ProtocolRecord> findProtocol(QSqlDatabase& db, const QString& number, Qt::CaseSensitivity cs = Qt::CaseSensitive);
// The first protocol (in the order of KaProB) whose name equals NAME ignoring case.
std::optional<ProtocolRecord> findProtocolByName(QSqlDatabase& db, const QString& name);
int protocolCount(QSqlDatabase& db);
// A protocol's conditions (number compared ignoring case) in table order.
std::vector<ConditionRecord> conditionsOf(QSqlDatabase& db, const QString& protocolNumber);
int conditionCount(QSqlDatabase& db);

// Each returns an error text or empty; append sets the record's key.
[[nodiscard]] QString appendProtocol(QSqlDatabase& db, ProtocolRecord& record);
[[nodiscard]] QString updateProtocol(QSqlDatabase& db, const ProtocolRecord& record);
// Deletes the protocol and every condition whose number equals its number ignoring letter case.
[[nodiscard]] QString deleteProtocol(QSqlDatabase& db, const ProtocolRecord& record);
[[nodiscard]] QString appendCondition(QSqlDatabase& db, ConditionRecord& record);
[[nodiscard]] QString updateCondition(QSqlDatabase& db, const ConditionRecord& record);
[[nodiscard]] QString deleteCondition(QSqlDatabase& db, qint64 key);

}  // namespace tork
