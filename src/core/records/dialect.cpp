#include "core/records/dialect.h"

namespace tork {

QString SqlDialect::caseBlind(const QString& expression) const { return expression + QStringLiteral(" COLLATE NOCASE"); }

QString SqlDialect::prefixUpperBound(const QString& prefix) const
{
    // Text compares by its UTF-8 bytes (folded or not); no character sorts after the highest code point.
    const char32_t highest = 0x10FFFF;
    return prefix + QString::fromUcs4(&highest, 1);
}

const SqlDialect& sqlDialect()
{
    static const SqlDialect dialect;
    return dialect;
}

}  // namespace tork
