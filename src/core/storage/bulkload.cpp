#include "core/storage/bulkload.h"

#include "core/storage/dialect.h"

#include <libpq-fe.h>

#include <charconv>

namespace tork {
namespace {

// Rows are sent in pieces of about this size: few calls, little memory.
constexpr qsizetype kSendSize = 1 << 18;

QString serverMessage(PGconn* connection) { return QString::fromUtf8(PQerrorMessage(connection)).trimmed(); }

}  // namespace

ServerBulkLoad::ServerBulkLoad(const QSqlDatabase& db, const QString& table, const QStringList& columns) : connection_(serverHandle(db))
{
    if (!connection_) {
        error_ = QStringLiteral("the connection to the database server is not open");
        return;
    }
    const QByteArray sql = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(QStringLiteral(", "))).toUtf8();
    PGresult* result = PQexec(connection_, sql.constData());
    if (PQresultStatus(result) == PGRES_COPY_IN) {
        open_ = true;
    } else {
        error_ = result ? QString::fromUtf8(PQresultErrorMessage(result)).trimmed() : serverMessage(connection_);
    }
    PQclear(result);
    pending_.reserve(kSendSize + 4096);
}

ServerBulkLoad::~ServerBulkLoad()
{
    if (!open_) return;
    PQputCopyEnd(connection_, "the rows were called off");
    (void)takeResult();   // the server's refusal, expected
}

void ServerBulkLoad::appendValue(QByteArray& line, const QVariant& value)
{
    if (value.isNull()) {
        line.append("\\N");
        return;
    }
    switch (value.typeId()) {
    // A truth value goes into a number column as 1 or 0, as an INSERT writes it.
    case QMetaType::Bool: line.append(value.toBool() ? '1' : '0'); return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: line.append(QByteArray::number(value.toLongLong())); return;
    case QMetaType::Double: {
        // The shortest text that reads back as the same number.
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, value.toDouble());
        line.append(text, written.ptr - text);
        return;
    }
    case QMetaType::QByteArray:
        // Bytes in the server's hexadecimal form, its backslash doubled for the text format.
        line.append("\\\\x").append(value.toByteArray().toHex());
        return;
    default: break;
    }
    for (const char c : value.toString().toUtf8()) {
        switch (c) {
        case '\\': line.append("\\\\"); break;
        case '\t': line.append("\\t"); break;
        case '\n': line.append("\\n"); break;
        case '\r': line.append("\\r"); break;
        default: line.append(c); break;
        }
    }
}

bool ServerBulkLoad::add(const QVariantList& values)
{
    if (!open_) return false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) pending_.append('\t');
        appendValue(pending_, values[i]);
    }
    pending_.append('\n');
    return pending_.size() < kSendSize || send();
}

bool ServerBulkLoad::send()
{
    if (pending_.isEmpty()) return true;
    if (PQputCopyData(connection_, pending_.constData(), int(pending_.size())) != 1) {
        error_ = serverMessage(connection_);
        open_ = false;
        return false;
    }
    pending_.resize(0);
    return true;
}

QString ServerBulkLoad::finish()
{
    if (!open_) return error_;
    if (!send()) return error_;
    open_ = false;
    if (PQputCopyEnd(connection_, nullptr) != 1) {
        error_ = serverMessage(connection_);
        return error_;
    }
    error_ = takeResult();
    return error_;
}

// The outcome of the ended load, with every result the connection holds taken, so that it is
// ready for the next statement.
QString ServerBulkLoad::takeResult()
{
    QString error;
    while (PGresult* result = PQgetResult(connection_)) {
        if (PQresultStatus(result) != PGRES_COMMAND_OK && error.isEmpty()) error = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        PQclear(result);
    }
    return error;
}

}  // namespace tork
