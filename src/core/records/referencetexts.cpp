/*
 * Reads KAMTDB rows by MKEY, unscrambling each text column into a ReferenceEntry, and returns the
 * DtGpM picture as stored; InMemoryReferenceTexts serves entries held in a hash instead.
 * ReferenceDatabase opens its own file read only and hands that connection to ReferenceTable only
 * after the open succeeded; each ReferenceTable query returns nothing while its connection is
 * closed.
 */
#include "core/records/referencetexts.h"

#include "core/app/scramble.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace tork {
namespace {

// The key index passed to unscramble for every reference text.
constexpr int kReferenceKeyIndex = 1;

// The order matches ReferenceField, so int(field) indexes the name, and position i in the SELECT
// list is field i.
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
    // Text that isScrambledText rejects becomes empty instead of being unscrambled.
    return isScrambledText(stored) ? unscramble(stored, kReferenceKeyIndex) : QString();
}

}  // namespace

QString referenceColumnName(ReferenceField field) { return columnNames()[int(field)]; }

std::optional<ReferenceEntry> InMemoryReferenceTexts::entry(int key) const
{
    const auto found = entries_.constFind(key);
    if (found == entries_.constEnd()) return std::nullopt;
    return *found;
}

// Starts the base class on a default, closed connection, so its queries return nothing unless the
// open below succeeds.
ReferenceDatabase::ReferenceDatabase(const QString& filePath) : ReferenceTable(QSqlDatabase())
{
    // A missing or unreadable file leaves the texts empty, as a missing row does.
    (void)database_.open(filePath, OpenMode::ReadOnly);  // the failure is logged
    // The connection is handed over only after a successful open.
    if (database_.isOpen()) setConnection(database_.db());
}

QByteArray ReferenceTable::chart(int key) const
{
    if (!db_.isOpen()) return {};
    QSqlQuery query(db_);
    if (!query.prepare(QStringLiteral("SELECT DtGpM FROM KAMTDB WHERE MKEY = ?"))) return {};
    query.addBindValue(key);
    // A failed prepare, a failed exec and a missing row all read as an empty chart.
    if (!query.exec() || !query.next()) return {};
    return query.value(0).toByteArray();
}

std::optional<ReferenceEntry> ReferenceTable::entry(int key) const
{
    if (!db_.isOpen()) return std::nullopt;
    QSqlQuery query(db_);
    // The SELECT list is the 21 fixed names joined by commas, so query.value(i) belongs to field
    // i.
    const QStringList columns(columnNames().begin(), columnNames().end());
    if (!query.prepare(QStringLiteral("SELECT %1 FROM KAMTDB WHERE MKEY = ?").arg(columns.join(u", "))))
        return std::nullopt;
    query.addBindValue(key);
    if (!query.exec() || !query.next()) return std::nullopt;
    ReferenceEntry result;
    for (int i = 0; i < kReferenceFieldCount; ++i)
        result.fields[i] = unscrambledOrEmpty(query.value(i).toString());
    return result;
}

}  // namespace tork
