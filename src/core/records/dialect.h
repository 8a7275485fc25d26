#pragma once
// The few places where the SQL of the main database depends on the engine behind it. The
// records code asks this object instead of writing an engine's words itself, so that another
// engine needs another answer here and nowhere else.

#include <QString>

namespace tork {

class SqlDialect {
public:
    // EXPRESSION compared and ordered without regard to letter case (ASCII letters fold), as
    // people read a list of names: "de Vries" before "Zimmer". An index on the same expression
    // serves that order.
    QString caseBlind(const QString& expression) const;
    // A text that sorts after every text beginning with PREFIX, in the plain and in the
    // case-blind order, for "col >= prefix AND col < bound".
    QString prefixUpperBound(const QString& prefix) const;
};

// The dialect of the main database.
const SqlDialect& sqlDialect();

}  // namespace tork
