#pragma once
// The ten gas mixtures of the gas-mixture exercise.

#include <vector>

namespace spectra {

inline constexpr int MixtureCount = 10;

struct Mixture {
    std::vector<int> toggles;  // the gas toggles ticked, in this order (numbers as in LineTables.h)
    int gases;                 // how many gases the mixture holds
    const char* name;          // shown when the exercise ends (UTF-8)
};

// The mixture with the number 1 to 10.
const Mixture& mixture(int number);

// Seeds the random numbers from the time of day and draws a mixture number
// from 1 to 10, as "Смесь газов" does.
int drawMixtureNumber();

} // namespace spectra
