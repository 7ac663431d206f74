#pragma once
// The fixed bank of the knowledge test: five questions about the atom, five
// answer options each, and the right answer of each question. Texts are
// UTF-8. Questions and options are numbered from 1, as the pupil sees them.
//
// The bank keeps its two repeated options: "10" twice in question 4 (both
// right) and "4" twice in question 5 (neither right).

namespace quiz::bank {

inline constexpr int Questions = 5;
inline constexpr int Options = 5;

// Question q (1 to 5), beginning with its number and a blank.
const char* question(int q);
// Option k (1 to 5) of question q.
const char* option(int q, int k);
// The right answer of question q, as text.
const char* rightAnswer(int q);

} // namespace quiz::bank
