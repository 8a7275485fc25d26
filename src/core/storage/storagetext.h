#pragma once
// The database layer's messages to a person, in the program's language: StorageText::tr("...").

#include <QCoreApplication>

namespace tork {

struct StorageText {
    Q_DECLARE_TR_FUNCTIONS(tork::Storage)
};

}  // namespace tork
