#pragma once
// The line tables of the spectra laboratory: the wavelengths, in whole
// nanometres and in drawing order, of the lines of each gas toggle, and the
// symbol that each gas toggle records.
//
// Toggles are numbered as the window's check boxes: 1 "H", 2 "He", 3 "Na",
// 4 "Ne", 5 "Hg", 6 "Ar", 7 "Ca", 8 "Mg", 9 "Kr", 10 the demo mixture
// "Смесь газов", 11 "Xe".

#include <span>

namespace spectra {

inline constexpr int ToggleCount = 11;
inline constexpr int DemoMixtureToggle = 10;

// The lines of a toggle (1 to 11), in the order they are drawn.
std::span<const int> lineTable(int toggle);

// The symbol a gas toggle records, with its leading blank (" H" ... " Xe"),
// or nullptr for the demo mixture.
const char* gasSymbol(int toggle);

// The place of a gas toggle's symbol among the ten (1 to 10; "Xe" is 10),
// or 0 for the demo mixture.
int symbolSlot(int toggle);

} // namespace spectra
