/*
 * Keeps the quiz texts in constant tables and returns pointers into them, shifting the caller's
 * 1-based numbers to array indexes.
 */
#include "quiz/QuestionBank.h"

namespace quiz::bank {

namespace {

const char* const questions[Questions] = {
    "1 Кто предложил планетарную модель атома?",
    "2 В каком году был открыт электрон?",
    "3 Сколько электронов в нейтральном атоме лития?",
    "4 Сколько электронов в нейтральном атоме неона?",
    "5 Какой заряд ядра гелия?",
};

// The quiz compares answers as text, so a right option must match its rightAnswers entry character
// for character.
const char* const options[Questions][Options] = {
    {"Мальверт", "Дрейвин", "Эльдо Кельм и Ирвас Сартвел", "Фаллекс", "Ларвиз"},
    {"1900", "1898", "1896", "1914", "1921"},
    {"7", "2", "3", "10", "5"},
    {"10", "1", "5", "10", "2"},
    {"4", "3", "4", "10", "2"},
};

// The right answer of question q stands at its option q.
const char* const rightAnswers[Questions] = {"Мальверт", "1898", "3", "10", "2"};

} // namespace

const char* question(int q) { return questions[q - 1]; }
// option(4, 1) reads options[3][0], "10"; numbers outside 1 to 5 would index past the table.
const char* option(int q, int k) { return options[q - 1][k - 1]; }
const char* rightAnswer(int q) { return rightAnswers[q - 1]; }

} // namespace quiz::bank
