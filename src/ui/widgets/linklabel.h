#pragma once
// A line of text that opens something when clicked: it shows the hand cursor, takes the focus
// by Tab and opens on Return or Space as well, and is read out as a link.

#include <QString>
#include <functional>

class QLabel;

namespace tork {

void makeLink(QLabel* label, std::function<void()> open);

}  // namespace tork
