/*
 * Describes the tables of the main, reference and system protocol databases as TableSpec values
 * and turns them into SQL for the connection's SqlDialect. The table builders are gathered once
 * into static lists. createTables makes a fresh layout, while upgradeMainSchema adds missing
 * columns, drops retired indexes and reissues the current index statements on an older layout.
 * createOrUpgradeMainSchema picks between the two by whether any main table exists. checkTextSizes
 * and brokenColumnRules test values and stored rows against the column sizes and required flags,
 * and quotedName writes every identifier into the SQL text.
 */
#include "core/storage/schema.h"
#include "core/storage/storagetext.h"

#include "core/app/language.h"
#include "core/app/programfolder.h"
#include "core/storage/dialect.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace tork {
namespace {

// Only text takes a size and required flag; the other builders leave size 0 and required false.
ColumnSpec text(const QString& name, int size, bool required = false) { return {name, ColumnType::Text, size, required}; }
ColumnSpec memo(const QString& name) { return {name, ColumnType::Memo}; }
ColumnSpec yesNo(const QString& name) { return {name, ColumnType::YesNo}; }
ColumnSpec dateTime(const QString& name) { return {name, ColumnType::DateTime}; }
ColumnSpec real(const QString& name) { return {name, ColumnType::Double}; }
ColumnSpec integer(const QString& name) { return {name, ColumnType::Long}; }
ColumnSpec autoNumber(const QString& name) { return {name, ColumnType::AutoNumber}; }

// Appends the stem plus each number from first to last inclusive: stem ME with 1 to 24 gives ME1
// to ME24. Nothing is added when first is greater than last.
void addNumbered(std::vector<ColumnSpec>& columns, const QString& stem, int first, int last,
                 const std::function<ColumnSpec(const QString&)>& make)
{
    for (int i = first; i <= last; ++i) columns.push_back(make(stem + QString::number(i)));
}

TableSpec patientTable()
{
    // One index per sortable column of the patient list, so that any order opens at once. Text
    // columns are ordered without regard to letter case; the plain CustNo index serves the exact
    // look-ups and prefix searches by number.
    const auto caseBlind = [](const char* name, const char* column) {
        // The third field sets caseBlind; uniqueWhereShared stays false unless set afterwards.
        return IndexSpec{QString::fromLatin1(name), {QString::fromLatin1(column)}, true};
    };
    IndexSpec numberIgnoringCase = caseBlind("KaCust_CustNoNoCase", "CustNo");
    // Only this index can become unique, and indexStatement makes it so only where the dialect
    // reports a case-blind number as unique.
    numberIgnoringCase.uniqueWhereShared = true;
    TableSpec table{QStringLiteral("KACUST"),
                    {text("CustNo", 15, true), text("Name", 50), yesNo("Sex"), dateTime("DBirth"), text("Addr", 100),
                     text("Tel", 30), text("Tel2", 30), text("Tel3", 30), text("EMail", 50), memo("Memo"),
                     dateTime("PREMEA"), text("BType", 50), real("Height"), real("Weight"), text("CustCat", 50),
                     text("CustFG", 50), yesNo("PrtFG")},
                    {{"KaCust_CustNo", {"CustNo"}}, numberIgnoringCase, caseBlind("KaCust_NameNoCase", "Name"),
                     {"KaCust_Sex", {"Sex"}}, {"KaCust_DBirth", {"DBirth"}}, {"KaCust_PREMEA", {"PREMEA"}},
                     caseBlind("KaCust_TelNoCase", "Tel"), caseBlind("KaCust_AddrNoCase", "Addr"),
                     caseBlind("KaCust_EMailNoCase", "EMail"), caseBlind("KaCust_Tel2NoCase", "Tel2"),
                     caseBlind("KaCust_Tel3NoCase", "Tel3")}};
    // The letter-case-sensitive indexes of the text columns, which no order uses any more.
    table.retiredIndexes = QStringList{"KaCust_Name", "KaCust_Tel", "KaCust_Addr", "KaCust_EMail", "KaCust_Tel2", "KaCust_Tel3"};
    return table;
}

TableSpec measurementTable()
{
    // The 24 ME columns follow the key fields and come before the memo and flag columns; CREATE
    // TABLE lists the columns in this vector's order.
    std::vector<ColumnSpec> columns{autoNumber("MKEY"), text("CustNo", 15), dateTime("MeDate"), yesNo("MeVota")};
    addNumbered(columns, QStringLiteral("ME"), 1, 24, real);
    columns.insert(columns.end(), {memo("MEMO1"), memo("MEMO2"), text("STD", 200), text("AutoKey", 50), yesNo("PrtFG")});
    // A patient's measurements newest first, and the latest date per patient, come from one index.
    return {QStringLiteral("KADATA"), columns, {{"KaData_CustNoMeDate", {"CustNo", "MeDate"}}}};
}

TableSpec protocolTable(bool withAdviceTexts)
{
    // ProPict is written out in full because no builder makes Picture columns.
    std::vector<ColumnSpec> columns{autoNumber("MKEY"), text("ProNo", 12), text("ProName", 24), memo("ProData"),
                                    {QStringLiteral("ProPict"), ColumnType::Picture}, yesNo("ProScal"), yesNo("PrtFG"),
                                    text("ProFN", 50)};
    const auto text150 = [](const QString& name) { return text(name, 150); };
    addNumbered(columns, QStringLiteral("ProScrp"), 1, 4, text150);
    addNumbered(columns, QStringLiteral("ProPrg"), 1, 4, text150);
    addNumbered(columns, QStringLiteral("ProParm"), 1, 4, text150);
    // protocolTable(false) serves mainDatabaseTables and protocolTable(true) serves
    // systemProtocolDatabaseTables, so the two KAPRO layouts differ only in these eight memo
    // columns.
    if (withAdviceTexts) {
        addNumbered(columns, QStringLiteral("ProMed"), 1, 3, memo);
        addNumbered(columns, QStringLiteral("ProHel"), 1, 5, memo);
    }
    // KaProB is the stored order in which the protocols are read: by number.
    return {QStringLiteral("KAPRO"), columns, {{"KaProB", {"ProNo", "MKEY"}}}};
}

TableSpec conditionTable()
{
    return {QStringLiteral("KAPRDT"),
            {autoNumber("MKEY"), text("ProNo", 12), text("ProSubN", 24), text("ProNote", 50), text("ProAnd", 30),
             text("ProCond", 30), integer("ProAGL"), integer("ProAGH"), real("ProEng"), yesNo("ProFlg"), yesNo("PrtFG")},
            {{"KaPrDt_ProNo", {"ProNo", "MKEY"}}}};
}

TableSpec referenceTable()
{
    // KAMTDB's MKEY is a plain Long, not an AutoNumber, so hasAutoNumber is false and the
    // dialect's row key may be added to the table and its index.
    std::vector<ColumnSpec> columns{integer("MKEY")};
    // Size 0 means no length limit, so checkTextSizes and brokenColumnRules skip these columns.
    const auto anyText = [](const QString& name) { return text(name, 0); };
    addNumbered(columns, QStringLiteral("DtEA"), 1, 5, anyText);
    addNumbered(columns, QStringLiteral("DtPot"), 1, 3, anyText);
    addNumbered(columns, QStringLiteral("DtMA"), 1, 3, memo);
    addNumbered(columns, QStringLiteral("DtMH"), 1, 5, memo);
    addNumbered(columns, QStringLiteral("DtML"), 1, 5, memo);
    columns.push_back({QStringLiteral("DtGpM"), ColumnType::Picture});
    return {QStringLiteral("KAMTDB"), columns, {{"KaMtDb_MKEY", {"MKEY"}}}};
}

bool hasAutoNumber(const TableSpec& table)
{
    // Decides whether a table brings its own key; createStatements and indexStatement add the
    // dialect's row key only when it does not.
    return std::any_of(table.columns.begin(), table.columns.end(), [](const ColumnSpec& c) { return c.type == ColumnType::AutoNumber; });
}

QString indexStatement(const SqlDialect& dialect, const TableSpec& table, const IndexSpec& index)
{
    QStringList columns;
    // Case-blind indexes wrap each quoted column in the dialect's case-blind form; other indexes
    // use the quoted column as it is.
    for (const QString& column : index.columns) columns << (index.caseBlind ? dialect.caseBlind(quotedName(column)) : quotedName(column));
    const bool unique = index.uniqueWhereShared && dialect.caseBlindNumberIsUnique();
    // A list ordered by a column and then by the row key reads its rows straight from the index.
    if (!unique && !hasAutoNumber(table) && dialect.indexesNeedTheRowKey()) columns << QStringLiteral("rowid");
    // IF NOT EXISTS lets upgradeMainSchema reissue every index statement on a database that
    // already has some of them.
    return QString("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quotedName(index.name), quotedName(table.name), columns.join(QStringLiteral(", ")));
}

}  // namespace

QString backupFileName(const QDate& day) { return QStringLiteral("tork_%1_BAK.mdb").arg(day.toString(QStringLiteral("yyyyMMdd"))); }

QString translatedDatabaseFile(const char* name, const QString& language)
{
    // English uses the untranslated file, which the empty result signals.
    if (language.isEmpty() || language == QLatin1String("en")) return {};
    QString file = QString::fromLatin1(name);
    // The language code goes before the last dot: torkKA.mdb with fr becomes torkKA_fr.mdb.
    return file.insert(file.lastIndexOf(u'.'), u'_' + language);
}

QString deliveredDatabaseIn(const QString& dir, const char* name)
{
    const QString translated = translatedDatabaseFile(name, programLanguage());
    if (!translated.isEmpty())
        if (const QString path = findFileIgnoringCase(dir, translated); QFileInfo::exists(path)) return path;
    return findFileIgnoringCase(dir, QString::fromLatin1(name));
}

QString quotedName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // Letters, digits and underscores, not starting with a digit, are written bare.
    if (plain.match(name).hasMatch()) return name;
    // Any other name is wrapped in double quotes, with each inner double quote doubled.
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

const ColumnSpec* TableSpec::column(const QString& wanted) const
{
    // Returns the first match ignoring case, or nullptr when no column has that name.
    for (const ColumnSpec& c : columns)
        if (c.name.compare(wanted, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

QString checkTextSizes(const TableSpec& table, const QStringList& columns, const QVariantList& values)
{
    // Stops at the shorter of the two lists.
    for (int i = 0; i < columns.size() && i < values.size(); ++i) {
        const ColumnSpec* column = table.column(columns[i]);
        const qsizetype length = values[i].toString().size();
        // Unknown columns, non-Text columns and size 0 pass. length counts UTF-16 units, so a
        // 16-character CustNo fails against its size of 15.
        if (column && column->type == ColumnType::Text && column->size > 0 && length > column->size)
            return StorageText::tr("%1 of %2 holds %3 characters; at most %4 fit.").arg(column->name, table.name).arg(length).arg(column->size);
    }
    return {};
}

const std::vector<TableSpec>& mainDatabaseTables()
{
    // Order is KACUST, KADATA, KAPRO, KAPRDT; the migration's per-table counts and rows rely on
    // it.
    static const std::vector<TableSpec> tables{patientTable(), measurementTable(), protocolTable(false), conditionTable()};
    return tables;
}

const std::vector<TableSpec>& referenceDatabaseTables()
{
    static const std::vector<TableSpec> tables{referenceTable()};
    return tables;
}

const std::vector<TableSpec>& systemProtocolDatabaseTables()
{
    static const std::vector<TableSpec> tables{protocolTable(true), conditionTable()};
    return tables;
}

const TableSpec& mainTable(const QString& name)
{
    for (const TableSpec& t : mainDatabaseTables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return t;
    // Falling through is undefined behaviour, so callers must pass the name of a main table.
    Q_UNREACHABLE();
}

QStringList createStatements(const SqlDialect& dialect, const TableSpec& table)
{
    QStringList definitions;
    // A table without an AutoNumber column gets the dialect's row key as its first definition,
    // where the dialect has one.
    if (!hasAutoNumber(table) && !dialect.rowKeyDefinition().isEmpty()) definitions << dialect.rowKeyDefinition();
    for (const ColumnSpec& column : table.columns) definitions << dialect.columnDefinition(column);
    QStringList statements{QString("CREATE TABLE %1 (%2)").arg(quotedName(table.name), definitions.join(QStringLiteral(", ")))};
    // Index statements come after CREATE TABLE, since they refer to the table.
    for (const IndexSpec& index : table.indexes) statements << indexStatement(dialect, table, index);
    return statements;
}

QString createTables(QSqlDatabase& db, const std::vector<TableSpec>& tables)
{
    if (!db.transaction()) return db.lastError().text();
    QSqlQuery query(db);
    for (const TableSpec& table : tables)
        for (const QString& statement : createStatements(SqlDialect::of(db), table))
            if (!query.exec(statement)) {
                const QString error = query.lastError().text();
                // The first failing statement rolls back the transaction, and the error names the
                // table being made.
                db.rollback();
                return StorageText::tr("Table %1 cannot be created: %2").arg(table.name, error);
            }
    if (!db.commit()) return db.lastError().text();
    return {};
}

QStringList storedColumns(QSqlDatabase& db, const QString& table, const QString& schema)
{
    // A failed read and a missing table both end as an empty list here.
    return SqlDialect::of(db).storedColumns(db, table, schema).row().value_or(QStringList());
}

// A table counts as existing when any of its columns can be read.
bool tableExists(QSqlDatabase& db, const QString& table, const QString& schema) { return !storedColumns(db, table, schema).isEmpty(); }

QStringList missingColumns(QSqlDatabase& db, const TableSpec& table, const QString& schema)
{
    const QStringList stored = storedColumns(db, table.name, schema);
    QStringList missing;
    for (const ColumnSpec& column : table.columns)
        if (!stored.contains(column.name, Qt::CaseInsensitive)) missing << column.name;
    return missing;
}

QString upgradeMainSchema(QSqlDatabase& db)
{
    const SqlDialect& dialect = SqlDialect::of(db);
    QStringList statements;
    for (const TableSpec& table : mainDatabaseTables()) {
        // All statements are gathered before any runs, so a missing table or a missing required
        // column refuses the upgrade before anything is changed.
        if (!tableExists(db, table.name)) return StorageText::tr("The table %1 is missing.").arg(table.name);
        for (const QString& name : missingColumns(db, table)) {
            const ColumnSpec* column = table.column(name);
            // A missing AutoNumber or required column is reported as an error instead of being
            // added with ALTER.
            if (column->type == ColumnType::AutoNumber || column->required)
                return StorageText::tr("The table %1 has no column %2.").arg(table.name, name);
            statements << QString("ALTER TABLE %1 ADD COLUMN %2").arg(quotedName(table.name), dialect.columnDefinition(*column));
        }
        // Retired indexes are dropped before the current ones are made; IF EXISTS gives no error
        // where they never existed.
        for (const QString& name : table.retiredIndexes) statements << QStringLiteral("DROP INDEX IF EXISTS ") + quotedName(name);
        for (const IndexSpec& index : table.indexes) statements << indexStatement(dialect, table, index);
    }
    if (!db.transaction()) return db.lastError().text();
    QSqlQuery query(db);
    for (const QString& statement : statements)
        if (!query.exec(statement)) {
            const QString error = query.lastError().text();
            db.rollback();
            return error;
        }
    if (!db.commit()) return db.lastError().text();
    return {};
}

QStringList brokenColumnRules(QSqlDatabase& db, const std::vector<TableSpec>& tables)
{
    QStringList broken;
    for (const TableSpec& table : tables) {
        const QStringList stored = storedColumns(db, table.name);
        for (const ColumnSpec& column : table.columns) {
            // Columns the stored table lacks are skipped and left to the caller, and so are
            // missing tables, whose column list reads as empty.
            if (!stored.contains(column.name, Qt::CaseInsensitive)) continue;
            const QString name = quotedName(column.name);
            const bool sized = column.size > 0 && column.type == ColumnType::Text;
            // Only sized Text columns and required columns have a rule.
            if (!sized && !column.required) continue;
            QStringList conditions;
            if (sized) conditions << QString("length(%1) > %2").arg(name).arg(column.size);
            // CustNo has both rules, so its count tests length(CustNo) > 15 OR CustNo IS NULL.
            if (column.required) conditions << name + QStringLiteral(" IS NULL");
            const Lookup<qint64> rows =
                readCount(db, QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(quotedName(table.name), conditions.join(QStringLiteral(" OR "))));
            // A column whose count fails is reported, and the scan goes on with the other columns.
            if (rows.failed())
                broken << StorageText::tr("%1.%2 cannot be read: %3").arg(table.name, column.name, rows.error());
            else if (*rows > 0)
                broken << StorageText::tr("%1 rows of %2 break the rule of %3 (%4)")
                              .arg(*rows)
                              .arg(table.name, column.name,
                                   sized && column.required ? StorageText::tr("a value of at most %1 characters").arg(column.size)
                                   : sized                  ? StorageText::tr("at most %1 characters").arg(column.size)
                                                            : StorageText::tr("a value"));
        }
    }
    return broken;
}

QString createOrUpgradeMainSchema(QSqlDatabase& db, bool* created)
{
    const auto& tables = mainDatabaseTables();
    // The layout is created only when none of the main tables exists; when some but not all are
    // present, upgradeMainSchema reports the first missing one.
    const bool empty = std::none_of(tables.begin(), tables.end(), [&](const TableSpec& table) { return tableExists(db, table.name); });
    // Set before either path runs, so created is true even when creating the tables then fails.
    if (created) *created = empty;
    return empty ? createTables(db, tables) : upgradeMainSchema(db);
}

}  // namespace tork
