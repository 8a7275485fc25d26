#pragma once
// The rows of a main-layout table as lines of text that read the same from either engine, for
// comparing two databases row for row: every column of the layout, values normalised (a number
// in its shortest exact form, a text quoted, a picture in hex, a missing value as NULL).

#include "core/storage/dialect.h"
#include "core/storage/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace tork::test {

// The rows of TABLE in DB in key order, each as one line; the key first when WITH_KEY.
inline QStringList tableContent(QSqlDatabase db, const TableSpec& table, bool withKey = true)
{
    QStringList columns{SqlDialect::of(db).rowKey(table)};
    for (const ColumnSpec& column : table.columns)
        if (column.type != ColumnType::AutoNumber) columns << quotedName(column.name);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(columns.join(", "), quotedName(table.name))))
        return {QStringLiteral("cannot read %1: ").arg(table.name) + q.lastError().text()};
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = withKey ? 0 : 1; i < columns.size(); ++i) {
            const QVariant v = q.value(i);
            if (v.isNull())
                values << QStringLiteral("NULL");
            else if (v.typeId() == QMetaType::QByteArray)
                values << QStringLiteral("x") + QString::fromLatin1(v.toByteArray().toHex());
            else if (v.typeId() == QMetaType::QString)
                values << u'\'' + v.toString() + u'\'';
            else
                values << QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
        }
        rows << values.join(u'|');
    }
    return rows;
}

// The same for the four main tables, each line led by its table's name, in one text that a
// failed comparison shows line by line.
inline QString mainContent(QSqlDatabase db, bool withKeys = true)
{
    QStringList content;
    for (const TableSpec& table : mainDatabaseTables())
        for (const QString& row : tableContent(db, table, withKeys)) content << table.name + u':' + row;
    return content.join(u'\n');
}

}  // namespace tork::test
