#include "quiz/Mark.h"

namespace quiz {

namespace {

std::optional<double> fiveOver(int denominator)
{
    if (denominator == 0)
        return std::nullopt;
    return 5.0 / denominator;
}

} // namespace

Mark markFor(int right, int wrong, std::optional<int> previous)
{
    const int P = right;
    int W = wrong;
    std::optional<int> M = previous;

    // No right answer counts as five wrong ones.
    if (P == 0)
        W = 5;
    const std::optional<double> A = fiveOver(P + 2 * W);
    // Three times the wrong count here, not two.
    const std::optional<double> B = fiveOver(P + 3 * W);
    if (A && *A > 0.9)
        M = 5;
    if (A && *A >= 0.75 && *A <= 0.9)
        M = 4;
    if (A && *A >= 0.5 && *A < 0.75)
        M = 3;
    if (A && B && *B < 0.5 && *A >= 0)
        M = 2;
    if (P == 0) {
        W = 5;
        M = 2;
    }
    return {W, M};
}

} // namespace quiz
