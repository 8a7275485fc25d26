#pragma once
// Conventions of everything put on paper: millimetres to printer dots, and the colour rule of
// monochrome printing.

#include <QColor>

namespace tork {

// dotsPerInch x mm / 25.4, to the nearest dot. The horizontal resolution serves vertical
// distances too.
int mmToDots(int dotsPerInch, double mm);

// The colour rule: unchanged in colour printing; in monochrome the grey (g, g, g) with
// g = min((R + G + B) div 3, 112), so black stays black and every light colour prints as
// the same middle grey.
QColor printColour(const QColor& colour, bool colourPrint);

}  // namespace tork
