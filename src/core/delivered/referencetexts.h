#pragma once
// The reference and advice texts of table KAMTDB, looked up by MKEY (1..12 the meridians,
// 13..17 the five states) and returned unscrambled.

#include "core/storage/connection.h"

#include <QByteArray>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

namespace tork {

// The text columns of KAMTDB, in table order.
enum class ReferenceField : int {
    DtEA1, DtEA2, DtEA3, DtEA4, DtEA5,
    DtPot1, DtPot2, DtPot3,
    DtMA1, DtMA2, DtMA3,
    DtMH1, DtMH2, DtMH3, DtMH4, DtMH5,
    DtML1, DtML2, DtML3, DtML4, DtML5,
};
constexpr int kReferenceFieldCount = 21;

// Column name of a field ("DtEA1" ...).
QString referenceColumnName(ReferenceField field);

// The unscrambled texts of one row.
struct ReferenceEntry {
    std::array<QString, kReferenceFieldCount> fields;
    const QString& text(ReferenceField field) const { return fields[int(field)]; }
    void setText(ReferenceField field, const QString& text) { fields[int(field)] = text; }
};

class ReferenceTexts {
public:
    virtual ~ReferenceTexts() = default;
    // The row with this MKEY, no row when there is none, or the failure to read it.
    virtual Lookup<ReferenceEntry> entry(int key) const = 0;
};

// Texts held in memory (already unscrambled).
class InMemoryReferenceTexts : public ReferenceTexts {
public:
    void insert(int key, const ReferenceEntry& entry) { entries_.insert(key, entry); }
    Lookup<ReferenceEntry> entry(int key) const override;

private:
    QHash<int, ReferenceEntry> entries_;
};

// KAMTDB on an open connection to the reference database (the program's standing one). A file
// that could not be opened and a table that cannot be read are failures of every look-up, never
// missing rows; without any connection there are no rows. A stored text that is not valid
// scrambled text reads as empty.
class ReferenceTable : public ReferenceTexts {
public:
    explicit ReferenceTable(QSqlDatabase db) : db_(std::move(db)) {}
    Lookup<ReferenceEntry> entry(int key) const override;
    // The stored chart picture DtGpM of the row (plain, not scrambled), empty when there is none.
    QByteArray chart(int key) const;

protected:
    void setConnection(QSqlDatabase db) { db_ = std::move(db); }
    // Why there is no connection, for the failures of the look-ups.
    void setUnavailable(const QString& why) { unavailable_ = why; }

private:
    QSqlDatabase db_;
    QString unavailable_;
};

// KAMTDB of a reference database file, opened read only by itself (for the companion tool).
class ReferenceDatabase : public ReferenceTable {
public:
    explicit ReferenceDatabase(const QString& filePath);
    ~ReferenceDatabase() override { setConnection({}); }  // let go before the file closes
    bool isOpen() const { return database_.isOpen(); }

private:
    Database database_;
};

}  // namespace tork
