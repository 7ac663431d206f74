#include "quiz/Form2.h"

#include "quiz/Mark.h"
#include "quiz/QuestionBank.h"
#include "toolkit/NumberText.h"
#include "toolkit/Registry.h"

using namespace app;

namespace {
const QString s(const char* utf8) { return QString::fromUtf8(utf8); }
} // namespace

Form2::Form2()
    : Form("Form2", s("Form2"), 1920, 2040, 12945, 8595),
      Label1(this, "Label1", s("Label1"), {0, 0, 12975, 2175}, 12),
      Frame1(this, "Frame1", s("Вопросы"), {120, 2400, 5175, 6135}, 9.75),
      Option1(Frame1, "Option1", s("Option1"), {120, 480, 4935, 615}, 9.75),
      Option2(Frame1, "Option2", s("Option2"), {120, 1320, 4935, 615}, 9.75),
      Option3(Frame1, "Option3", s("Option3"), {120, 2280, 4815, 615}, 9.75),
      Option4(Frame1, "Option4", s("Option4"), {120, 3240, 4935, 615}, 9.75),
      Option5(Frame1, "Option5", s("Option5"), {120, 4200, 4935, 615}, 9.75),
      Frame2(this, "Frame2", s("Ответы"), {5400, 2400, 4575, 6135}, 9.75),
      Check1(Frame2, "Check1", s("Check1"), {360, 600, 3135, 495}, 9.75),
      Check2(Frame2, "Check2", s("Check2"), {360, 1440, 3255, 495}, 9.75),
      Check3(Frame2, "Check3", s("Check3"), {360, 2280, 3615, 735}, 9.75),
      Check4(Frame2, "Check4", s("Check4"), {360, 3360, 3615, 615}, 9.75),
      Check5(Frame2, "Check5", s("Check5"), {360, 4320, 3615, 495}, 9.75),
      Frame3(this, "Frame3", s("Frame3"), {10920, 2520, 1935, 1335}, 9.75),
      Option6(Frame3, "Option6", s("Option6"), {120, 240, 1695, 375}, 9.75),
      Option7(Frame3, "Option7", s("Option7"), {120, 840, 1575, 375}, 9.75),
      Command1(this, "Command1", s("Итог"), {11040, 4080, 1695, 495}, 9.75),
      Command3(this, "Command3", s("Вперёд"), {10080, 4920, 2655, 495}, 9.75),
      Command2(this, "Command2", s("Назад"), {11160, 5880, 1575, 495}, 9.75),
      Command4(this, "Command4", s("Выход"), {11160, 6600, 1575, 375}, 9.75)
{
    Label1.setBackColour(colour::White);
    // The longer questions take two lines of their option's height.
    for (OptionButton* o : options())
        o->setWordWrap(true);

    Option6.onClick([this] { Option6_Click(); });
    const auto answerOptions = options();
    for (int k = 1; k <= 5; ++k)
        answerOptions[k - 1]->onClick([this, k] { Option_Click(k); });
    Option7.onClick([this] { Option7_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Command4.onClick([this] { Command4_Click(); });
}

std::array<OptionButton*, 5> Form2::options()
{
    return {&Option1, &Option2, &Option3, &Option4, &Option5};
}

std::array<CheckBox*, 5> Form2::checks()
{
    return {&Check1, &Check2, &Check3, &Check4, &Check5};
}

// Clearing an option raises nothing, so no answer is judged here.
void Form2::clearOptions()
{
    for (OptionButton* o : options())
        o->setValue(false);
}

void Form2::Form_Load()
{
    ЧислоВерных = 0;
    ЧислоОшибок = 0;
    НомерВопроса = 0;
    Выбранный = QString();
    Frame1.setVisible(false);
    clearOptions();
    Option6.setValue(false);
    Option7.setValue(false);
    Command2.setVisible(false);
    Frame2.setVisible(false);
    Command1.setVisible(false);
    Command3.setVisible(false);
}

void Form2::ВопросыОтветы()
{
    for (int q = 1; q <= quiz::bank::Questions; ++q) {
        Вопрос[q] = s(quiz::bank::question(q));
        for (int k = 1; k <= quiz::bank::Options; ++k)
            Ответ[q][k] = s(quiz::bank::option(q, k));
        ПравОтвет[q] = s(quiz::bank::rightAnswer(q));
    }
}

// The learning display: the questions beside their right answers.
void Form2::Обучение()
{
    Frame2.setVisible(true);
    ВопросыОтветы();
    const auto questionOptions = options();
    for (int k = 1; k <= 5; ++k)
        questionOptions[k - 1]->setCaption(Вопрос[k]);
    ВопросНаЭкране = 0;
    Check1.setCaption(s("Мальверт"));
    Check2.setCaption(s("1898"));
    Check3.setCaption(s("3"));
    Check4.setCaption(s("10"));
    Check5.setCaption(s("2"));
}

// The learning mode.
void Form2::Option6_Click()
{
    РежимОбучения = True;
    Command1.setVisible(false);
    Command3.setVisible(false);
    Frame1.setVisible(true);
    Frame2.setVisible(true);
    Обучение();
}

// Option1 to Option5: a question in the learning mode, an answer in the test.
void Form2::Option_Click(int k)
{
    if (РежимОбучения == 0) {
        Выбор();
        return;
    }
    const auto answerChecks = checks();
    answerChecks[k - 1]->setValue(1);
    for (int other = 1; other <= 5; ++other)
        if (other != k)
            answerChecks[other - 1]->setValue(0);
    Label1.setCaption(Вопрос[k] + s("  ") + answerChecks[k - 1]->caption());
}

// The test mode. Counts and question number carry on where they stood.
void Form2::Option7_Click()
{
    РежимОбучения = 0;
    Command1.setVisible(true);
    Command3.setVisible(true);
    Frame2.setVisible(false);
    Frame1.setVisible(false);
    for (CheckBox* c : checks())
        c->setValue(0);
    clearOptions();
    const auto answerOptions = options();
    for (int k = 1; k <= 5; ++k)
        answerOptions[k - 1]->setCaption(QString::number(k));
    ВопросНаЭкране = 0;
    Label1.setCaption(s("Нажмите кнопку 'Вперёд'"));
}

// "Вперёд": the next question.
void Form2::Command3_Click()
{
    Command1.setVisible(false);
    Frame1.setVisible(true);
    ВопросыОтветы();
    НомерВопроса = НомерВопроса + 1;
    Command2.setVisible(НомерВопроса >= 2);
    Frame1.setVisible(true);
    clearOptions();
    Command3.setCaption(НомерВопроса < 5 ? s("Следующий вопрос") : s("Вперёд"));
    Вывод();
}

// The question НомерВопроса with its options, or the end message past the last.
void Form2::Вывод()
{
    if (НомерВопроса > 5) {
        Command1.setVisible(true);
        Label1.setCaption(s("Всё. Нажмите Итог"));
        return;
    }
    Label1.setForeColour(colour::Black);
    Label1.setCaption(Вопрос[НомерВопроса]);
    const auto answerOptions = options();
    for (int k = 1; k <= 5; ++k) {
        ТекОтвет[k] = Ответ[НомерВопроса][k];
        answerOptions[k - 1]->setCaption(ТекОтвет[k]);
    }
    ВопросНаЭкране = НомерВопроса;
}

// The answer check. The text is compared exactly, so either "10" of
// question 4 is right and neither "4" of question 5 is.
void Form2::Выбор()
{
    for (OptionButton* o : options())
        if (o->value())
            Выбранный = o->caption();

    // Past the last question, or after a mark, the options still show the
    // answers of the question last asked, and the choice is judged against
    // that question; options that show no question's answers hold no right one.
    const int asked = НомерВопроса >= 1 && НомерВопроса <= 5 ? НомерВопроса : ВопросНаЭкране;
    if (asked >= 1 && asked <= 5 && Выбранный == ПравОтвет[asked]) {
        ЧислоВерных = ЧислоВерных + 1;
        Label1.setCaption(s("Верно"));
    } else {
        ЧислоОшибок = ЧислоОшибок + 1;
        Label1.setCaption(s("Ошибка"));
    }
    Frame1.setVisible(false);
}

// "Назад": back one question, one answer taken out of the counts.
void Form2::Command2_Click()
{
    НомерВопроса = НомерВопроса - 1;
    if (НомерВопроса <= 1)
        Command2.setVisible(false);
    Frame1.setVisible(true);
    if (Label1.caption() == s("Верно"))
        ЧислоВерных = ЧислоВерных - 1;
    else
        ЧислоОшибок = ЧислоОшибок - 1;
    clearOptions();
    if (НомерВопроса < 0) {
        НомерВопроса = 1;
        return;
    }
    Вывод();
}

// "Итог": the mark with both counts, in red; the next test starts afresh.
void Form2::Command1_Click()
{
    const int P = ЧислоВерных;
    const quiz::Mark result = quiz::markFor(P, ЧислоОшибок, Оценка);
    ЧислоОшибок = result.wrong;
    Оценка = result.mark;
    // An unset mark leaves its place in the line empty.
    const QString mark = Оценка ? numberToText(*Оценка) : QString();
    Label1.setForeColour(colour::Red);
    Label1.setCaption(s("Правильных ответов - ") + numberToText(P) + s("; Ошибок - ")
                      + numberToText(ЧислоОшибок) + s("; Оценка - ") + mark
                      + s("; Вперёд (Повторить) или Выход?"));
    ЧислоВерных = 0;
    ЧислоОшибок = 0;
    НомерВопроса = 0;
}

// "Выход": back to the main window.
void Form2::Command4_Click()
{
    Command1.setVisible(false);
    Command3.setVisible(false);
    НомерВопроса = 0;
    Option6.setValue(false);
    Option7.setValue(false);
    Frame1.setVisible(false);
    Frame2.setVisible(false);
    forms::hide("Form2");
    forms::show("Form1");
}

// A click on the window's background leaves the quiz; the main window,
// which stayed visible behind it, is left as it is.
void Form2::Form_Click()
{
    Command1.setVisible(false);
    Command3.setVisible(false);
    Option6.setValue(false);
    Option7.setValue(false);
    Frame1.setVisible(false);
    Frame2.setVisible(false);
    НомерВопроса = 0;
    forms::hide("Form2");
}

// Closing through the title bar leaves as "Выход" does, so that the test
// is reset for the next visit and the main window comes back.
void Form2::Form_Close()
{
    Command4_Click();
}
