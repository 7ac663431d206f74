/*
 * Holds fixed wavelength arrays and one table that ties each to a symbol and a slot; three lookups
 * read that table by toggle number. A row's position is its toggle number, so rows cannot be
 * reordered.
 */
#include "spectra/LineTables.h"

#include <array>

namespace spectra {

namespace {

constexpr int hydrogen[] = {656, 486, 434, 410, 397};
constexpr int helium[] = {740, 630, 565, 515, 505, 470, 430};
constexpr int sodium[] = {590, 588};
constexpr int neon[] = {723, 718, 691, 651, 641, 638, 635, 625, 623, 613, 593,
                        590, 578, 543, 540, 535, 491, 488, 478, 458, 455};
constexpr int mercury[] = {672, 624, 612, 577, 575, 545, 495, 490, 438, 405, 410};
constexpr int argon[] = {705, 698, 575, 552, 470, 425, 420, 418, 414, 404};
constexpr int calcium[] = {720, 646, 618, 615, 590, 560, 557, 535,
                           523, 490, 450, 448, 446, 444, 432, 425};
constexpr int magnesium[] = {625, 618, 580, 577, 545, 495, 490, 438, 408, 404};
constexpr int krypton[] = {762, 604, 582, 557, 570, 567, 460, 457, 442, 440, 430};
// The longest list, 25 lines; Form3 stores one colour per line in an array of 50, which caps every
// list.
constexpr int xenon[] = {760, 750, 742, 730, 725, 716, 706, 702, 700, 698, 678, 672, 628,
                         620, 618, 610, 595, 575, 552, 502, 488, 478, 477, 470, 462};

struct Toggle {
    std::span<const int> lines;
    const char* symbol;
    // Parts from the toggle number after the demo row: xenon is toggle 11 but slot 10.
    int slot;
};

// The demo mixture draws the neon wavelengths in its own place; its
// hydrogen, helium and sodium come through their own toggles.
const std::array<Toggle, ToggleCount> toggles{{
    {hydrogen, " H", 1},
    {helium, " He", 2},
    {sodium, " Na", 3},
    {neon, " Ne", 4},
    {mercury, " Hg", 5},
    {argon, " Ar", 6},
    {calcium, " Ca", 7},
    {magnesium, " Mg", 8},
    {krypton, " Kr", 9},
    {neon, nullptr, 0},
    {xenon, " Xe", 10},
}};

} // namespace

std::span<const int> lineTable(int toggle)
{
    // Toggle 0 gives -1, which wraps to a huge index, so at() throws std::out_of_range, as it does
    // for 12.
    return toggles.at(toggle - 1).lines;
}

const char* gasSymbol(int toggle)
{
    return toggles.at(toggle - 1).symbol;
}

int symbolSlot(int toggle)
{
    return toggles.at(toggle - 1).slot;
}

} // namespace spectra
