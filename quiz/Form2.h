#pragma once
// The knowledge quiz: the question bank, the learning mode that lists the
// questions with their right answers, and the test mode that asks them one
// at a time, counts right and wrong answers and gives a mark.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QString>

#include <array>
#include <optional>

class Form2 : public app::Form {
public:
    Form2();

    void Form_Load() override;
    void Form_Click() override;
    void Form_Close() override;

    // Controls, in their design order.
    app::Label Label1;  // the message strip
    app::Frame Frame1;  // "Вопросы"
    app::OptionButton Option1;
    app::OptionButton Option2;
    app::OptionButton Option3;
    app::OptionButton Option4;
    app::OptionButton Option5;
    app::Frame Frame2;  // "Ответы"
    app::CheckBox Check1;
    app::CheckBox Check2;
    app::CheckBox Check3;
    app::CheckBox Check4;
    app::CheckBox Check5;
    app::Frame Frame3;
    app::OptionButton Option6;  // learning mode
    app::OptionButton Option7;  // test mode
    app::CommandButton Command1;  // "Итог"
    app::CommandButton Command3;  // "Вперёд" / "Следующий вопрос"
    app::CommandButton Command2;  // "Назад"
    app::CommandButton Command4;  // "Выход"

    // State. Questions and options are numbered from 1; element 0 is unused.
    std::array<QString, 6> Вопрос;
    std::array<std::array<QString, 6>, 6> Ответ;  // by question, then option
    std::array<QString, 6> ПравОтвет;
    std::array<QString, 6> ТекОтвет;
    QString Выбранный;
    int ЧислоВерных = 0;
    int ЧислоОшибок = 0;
    int НомерВопроса = 0;
    std::optional<int> Оценка;  // unset until the first mark
    app::Flag РежимОбучения = 0;
    // The question whose answers the option buttons show, 0 while they show
    // none; an answer picked after the last question is judged against it.
    int ВопросНаЭкране = 0;

private:
    std::array<app::OptionButton*, 5> options();
    std::array<app::CheckBox*, 5> checks();
    void clearOptions();

    void ВопросыОтветы();
    void Обучение();
    void Option6_Click();
    void Option_Click(int k);
    void Option7_Click();
    void Command3_Click();
    void Вывод();
    void Выбор();
    void Command2_Click();
    void Command1_Click();
    void Command4_Click();
};
