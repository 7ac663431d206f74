/*
 * Counts seconds from a steady reading taken during static initialisation, adds an offset that
 * tests can set, and turns such a count back into raw nanoseconds.
 */
#include "toolkit/Clock.h"

#include <QTime>

#include <chrono>

namespace app::clock {

namespace {
using Steady = std::chrono::steady_clock;
const Steady::time_point programStart = Steady::now();
double offset = 0.0;
} // namespace

double seconds()
{
    return std::chrono::duration<double>(Steady::now() - programStart).count() + offset;
}

double timeOfDay()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void setOffsetForTesting(double offsetSeconds)
{
    offset = offsetSeconds;
}

long long monotonicNanosecondsAt(double clockSeconds)
{
    const auto start = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           programStart.time_since_epoch()).count();
    // Takes off the offset seconds() added: with an offset of 36000, 36002.5 gives start +
    // 2500000000.
    return start + static_cast<long long>((clockSeconds - offset) * 1e9);
}

} // namespace app::clock
