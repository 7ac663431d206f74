#pragma once
// Random numbers seeded from the time of day.

namespace app::random {

void seedFromTimeOfDay();
void seed(unsigned value);

// A uniform number in [0, 1).
double uniform();

// A whole number from 1 to n: the integer part of n times a uniform number, plus one.
int wholeNumber(int n);

} // namespace app::random
