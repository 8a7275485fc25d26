#pragma once
// The exchange's messages to a person, in the program's language: ExchangeText::tr("...").

#include <QCoreApplication>

namespace tork {

struct ExchangeText {
    Q_DECLARE_TR_FUNCTIONS(tork::Exchange)
};

}  // namespace tork
