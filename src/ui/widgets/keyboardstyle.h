#pragma once
// The program's look with the keys a practitioner expects of a menu bar: Alt pressed and let go
// on its own marks the first entry, the arrows move, Return opens or runs the marked entry and
// Escape leaves; the Alt letters are underlined. Installed once for the whole program.

namespace tork {

void installKeyboardStyle();

}  // namespace tork
