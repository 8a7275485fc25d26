#pragma once
// The charts' titles, captions and labels in the program's language.

#include <QCoreApplication>

namespace tork::charts {

struct ChartText {
    Q_DECLARE_TR_FUNCTIONS(tork::Charts)
};

}  // namespace tork::charts
