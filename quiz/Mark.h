#pragma once
// The mark of the knowledge test on the five-point school scale, from the
// counts of right and wrong answers.

#include <optional>

namespace quiz {

struct Mark {
    int wrong = 0;             // the wrong count the result line shows
    std::optional<int> mark;   // 2 to 5; unset while no mark was ever given
};

// Applies the mark rules in their order, each on what the earlier ones left;
// when none of them gives a mark, the previous one stands.
//
// The quotients are 5 / (right + 2 * wrong) and 5 / (right + 3 * wrong).
// "Назад" can drive the wrong count below 0 and so make a denominator 0:
// such a quotient cannot be formed, and the rules that read it give no
// mark, just as a negative quotient gives none.
Mark markFor(int right, int wrong, std::optional<int> previous);

} // namespace quiz
