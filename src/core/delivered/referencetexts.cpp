/*
 * Reads the KAMTDB texts from an in-memory hash or from a database connection and unscrambles each
 * stored text with key index 1. ReferenceTable selects the 21 text columns in enum order for one
 * MKEY and puts each value into the matching slot of ReferenceEntry. ReferenceDatabase opens its
 * own file read only and gives the connection to that base, or records why it could not open it.
 * The chart picture is read as stored.
 */
#include "core/delivered/referencetexts.h"

#include "core/app/scramble.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace tork {
namespace {

constexpr int kReferenceKeyIndex = 1;

// The order must match ReferenceField: entry() fills fields[i] from query column i, and
// referenceColumnName indexes this array by the enum value.
const std::array<QString, kReferenceFieldCount>& columnNames()
{
    static const std::array<QString, kReferenceFieldCount> names{
        QStringLiteral("DtEA1"), QStringLiteral("DtEA2"), QStringLiteral("DtEA3"), QStringLiteral("DtEA4"),
        QStringLiteral("DtEA5"), QStringLiteral("DtPot1"), QStringLiteral("DtPot2"), QStringLiteral("DtPot3"),
        QStringLiteral("DtMA1"), QStringLiteral("DtMA2"), QStringLiteral("DtMA3"), QStringLiteral("DtMH1"),
        QStringLiteral("DtMH2"), QStringLiteral("DtMH3"), QStringLiteral("DtMH4"), QStringLiteral("DtMH5"),
        QStringLiteral("DtML1"), QStringLiteral("DtML2"), QStringLiteral("DtML3"), QStringLiteral("DtML4"),
        QStringLiteral("DtML5")};
    return names;
}

QString unscrambledOrEmpty(const QString& stored)
{
    return isScrambledText(stored) ? unscramble(stored, kReferenceKeyIndex) : QString();
}

}  // namespace

QString referenceColumnName(ReferenceField field) { return columnNames()[int(field)]; }

Lookup<ReferenceEntry> InMemoryReferenceTexts::entry(int key) const
{
    const auto found = entries_.constFind(key);
    if (found == entries_.constEnd()) return {};
    return *found;
}

// The base is built before the member database_ exists, so it starts with no connection; the
// connection is set only after database_ opens in the body.
ReferenceDatabase::ReferenceDatabase(const QString& filePath) : ReferenceTable(QSqlDatabase())
{
    const QString error = database_.open(filePath, OpenMode::ReadOnly);
    if (database_.isOpen()) setConnection(database_.db());
    else setUnavailable(error);
}

QByteArray ReferenceTable::chart(int key) const
{
    // A missing connection, a failed query and a missing row all give the same empty result here,
    // unlike entry().
    if (!db_.isOpen()) return {};
    QSqlQuery query(db_);
    if (!runBound(query, QStringLiteral("SELECT DtGpM FROM KAMTDB WHERE MKEY = ?"), {key}) || !query.next()) return {};
    return query.value(0).toByteArray();
}

Lookup<ReferenceEntry> ReferenceTable::entry(int key) const
{
    // With no connection, a recorded reason makes every look-up a failure; with no reason the
    // result is simply no row.
    if (!db_.isOpen()) return unavailable_.isEmpty() ? Lookup<ReferenceEntry>() : Lookup<ReferenceEntry>::failure(unavailable_);
    QSqlDatabase db = db_;
    QSqlQuery query(db);
    const QStringList columns(columnNames().begin(), columnNames().end());
    if (!runBound(query, QStringLiteral("SELECT %1 FROM KAMTDB WHERE MKEY = ?").arg(columns.join(u", ")), {key}))
        return Lookup<ReferenceEntry>::failure(queryFailure(db, query));
    // A missing row counts as a failure only when the query reports an error; otherwise a key with
    // no row returns an empty Lookup.
    if (!query.next()) return query.lastError().isValid() ? Lookup<ReferenceEntry>::failure(queryFailure(db, query)) : Lookup<ReferenceEntry>();
    ReferenceEntry result;
    for (int i = 0; i < kReferenceFieldCount; ++i)
        result.fields[i] = unscrambledOrEmpty(query.value(i).toString());
    return result;
}

}  // namespace tork
