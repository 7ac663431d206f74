#pragma once
// The program's clock: seconds since the program started, in double
// precision, on a clock that never runs backwards (also not at midnight).

namespace app::clock {

double seconds();

// Seconds since midnight, local time; seeds the random numbers.
double timeOfDay();

// Moves every reading by the given number of seconds, so that tests can
// look at a program that has been running for hours.
void setOffsetForTesting(double offsetSeconds);

// The monotonic reading (CLOCK_MONOTONIC, in nanoseconds) at which the clock
// reads the given seconds; the frame wait arms its wake-up timer with it.
long long monotonicNanosecondsAt(double clockSeconds);

} // namespace app::clock
