/*
 * Draws share one Mersenne Twister with a fixed starting seed, so runs repeat the same sequence
 * unless reseeded.
 */
#include "toolkit/Random.h"

#include "toolkit/Clock.h"

#include <cmath>
#include <random>

namespace app::random {

namespace {
std::mt19937& generator()
{
    static std::mt19937 g(12345u);
    return g;
}
} // namespace

void seedFromTimeOfDay()
{
    seed(static_cast<unsigned>(std::llround(clock::timeOfDay() * 1000.0)));
}

void seed(unsigned value)
{
    generator().seed(value);
}

double uniform()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator());
}

int wholeNumber(int n)
{
    // With n = 6, a draw of 0.5 gives 3 + 1 = 4.
    const int k = static_cast<int>(std::floor(n * uniform())) + 1;
    // A draw rounded up to 1.0 would otherwise give n + 1.
    return k > n ? n : k;
}

} // namespace app::random
