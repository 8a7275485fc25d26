/*
 * Converts millimetres to printer dots with half-even rounding and turns colours into capped greys
 * for monochrome printing.
 */
#include "drawing/common/paper.h"

#include "core/app/formats.h"

#include <algorithm>

namespace tork {

int mmToDots(int dotsPerInch, double mm) { return int(roundHalfEven(dotsPerInch * mm / 25.4)); }

QColor printColour(const QColor& colour, bool colourPrint)
{
    if (colourPrint) return colour;
    // Pure red (255, 0, 0) averages to 85, while white averages to 255 and is capped at 112.
    const int grey = std::min((colour.red() + colour.green() + colour.blue()) / 3, 112);
    return QColor(grey, grey, grey);
}

}  // namespace tork
