// The quiz window: its start, the learning mode, the test with its verdicts,
// counts and mark, and the ways out of it.
#include "Session.h"

#include "quiz/Form2.h"

#include <QImage>
#include <QTest>

using namespace app;

namespace {

// Literals in this source are UTF-8 bytes, so Russian text goes through fromUtf8 before it is
// compared with a caption, which is a QString.
const QString s(const char* utf8) { return QString::fromUtf8(utf8); }

// The window is looked up anew at each call. A case may call session::start() half way, as
// spectraHidesTheQuiz does, after which the former Form2 no longer exists, so a reference kept
// across that call would be stale.
Form2& quiz() { return session::window<Form2>("Form2"); }
// The result of existing() is used without a null test, so Form1 must have been created already;
// init() sees to that by clicking a button on it.
bool mainWindowVisible() { return forms::existing(QStringLiteral("Form1"))->isVisible(); }
QString strip() { return quiz().Label1.caption(); }

void press(const char* name) { session::click("Form2", name); }

// Option buttons and check boxes are clicked on their mark, as a pupil does.
void pick(const QString& name)
{
    QWidget* w = session::control("Form2", name.toUtf8().constData());
    // A failing QVERIFY2 returns from this helper only: the failure is recorded under the
    // control's name and the click is skipped, but the calling case runs on.
    QVERIFY2(w->isVisible(), qPrintable(name));
    session::click(w, QPoint(8, w->height() / 2));
}
void pickOption(int k) { pick(QStringLiteral("Option%1").arg(k)); }

// Maps the number used in the control names, 1 to 5, to the control itself. The index is not
// checked, so k must stay in that range.
OptionButton& option(int k)
{
    OptionButton* o[] = {&quiz().Option1, &quiz().Option2, &quiz().Option3, &quiz().Option4,
                         &quiz().Option5};
    return *o[k - 1];
}
// The check box counterpart of option(), with the same range of 1 to 5.
CheckBox& check(int k)
{
    CheckBox* c[] = {&quiz().Check1, &quiz().Check2, &quiz().Check3, &quiz().Check4,
                     &quiz().Check5};
    return *c[k - 1];
}

// The numbers of the ticked check boxes, as digits: 4 for only the fourth.
int ticked()
{
    // Each ticked box appends its number as a decimal digit, lowest first. With boxes 2 and 5
    // ticked, which goes 0, 2, 25; with none ticked it stays 0. One comparison therefore checks
    // all five boxes.
    int which = 0;
    for (int k = 1; k <= 5; ++k)
        if (check(k).value() != 0)
            which = which * 10 + k;
    return which;
}
// Looks at the selection marks only, whether or not the frame holding the options is on show.
bool anyOptionSelected()
{
    for (int k = 1; k <= 5; ++k)
        if (option(k).value())
            return true;
    return false;
}

// The numbers are passed as text with their sign place included: " 5" for five, "-1" for minus
// one, and "" for a mark that was not given. That is why a positive count shows two spaces after
// the dash.
QString resultLine(const char* right, const char* wrong, const char* mark)
{
    return s("Правильных ответов - ") + s(right) + s("; Ошибок - ") + s(wrong)
           + s("; Оценка - ") + s(mark) + s("; Вперёд (Повторить) или Выход?");
}

// The option number of the right answer and of a wrong one, by question.
const int rightOption[] = {0, 1, 2, 3, 4, 5};
// Entry 0 is a filler so that question numbers index both tables directly. For question 4 the
// wrong choice has to be option 2, because options 1 and 4 both read "10" and both are judged
// right.
const int wrongOption[] = {0, 2, 1, 1, 2, 1};

// From the test mode: answers questions 1 to 5, right where `rights` holds
// a 1 and wrong where it holds a 0, then passes the last question.
void answerAll(const QList<int>& rights)
{
    // "Вперёд" has to come before each pick, since it brings up the question and shows the options
    // again after an answer has hidden them. The count starts from question number 0, and `rights`
    // must hold five entries.
    for (int q = 1; q <= 5; ++q) {
        press("Command3");
        pickOption(rights[q - 1] ? rightOption[q] : wrongOption[q]);
    }
    // This sixth press moves past question 5 to the end message, where "Итог" is offered.
    press("Command3");
}

// Counts strongly red pixels in what the widget really paints, so a case can tell a colour that is
// drawn from one that is merely stored as a property.
int redPixels(QWidget* w)
{
    const QImage img = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The limits leave out black text and the pale pixels at the smoothed edges of red
            // letters, so the count is lower than the full area of the text.
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                ++n;
        }
    return n;
}

} // namespace

// The "rights" column in marks_data carries this type through Qt's meta-type system, by which
// addColumn and QFETCH recognise it.
Q_DECLARE_METATYPE(QList<int>)

class Form2Test : public QObject {
    Q_OBJECT
private slots:
    // Every case starts the program afresh and opens the quiz with "Тест".
    void init()
    {
        // The quiz keeps its counts when it is merely hidden, so a case needs a new session, not
        // just a new click on "Тест", to start from zero.
        session::start();
        session::click("Form1", "Command5");
    }

    // Until a mode is chosen the strip, the mode frame and both mode options show their control
    // names as captions, and the question frames and test buttons stay hidden.
    void freshWindow()
    {
        QVERIFY(quiz().isVisible());
        QVERIFY(mainWindowVisible());
        QCOMPARE(quiz().caption(), s("Form2"));
        QCOMPARE(strip(), s("Label1"));
        QCOMPARE(quiz().Frame3.caption(), s("Frame3"));
        QCOMPARE(quiz().Option6.caption(), s("Option6"));
        QCOMPARE(quiz().Option7.caption(), s("Option7"));
        QCOMPARE(quiz().Command4.caption(), s("Выход"));
        QVERIFY(quiz().Frame3.widget()->isVisible());
        QVERIFY(quiz().Command4.widget()->isVisible());
        QVERIFY(!quiz().Frame1.visible());
        QVERIFY(!quiz().Frame2.visible());
        QVERIFY(!quiz().Command1.visible());
        QVERIFY(!quiz().Command3.visible());
        QVERIFY(!quiz().Command2.visible());
        QVERIFY(!quiz().Option6.value());
        QVERIFY(!quiz().Option7.value());
    }

    // "Спектры" hides the quiz, creating and loading it if it never opened.
    void spectraHidesTheQuiz()
    {
        session::click("Form1", "Command6");
        QVERIFY(!quiz().isVisible());

        // init() has already opened the quiz, so a second start is needed to reach the state in
        // which Form2 does not exist yet.
        session::start();
        QVERIFY(!forms::existing(QStringLiteral("Form2")));
        session::click("Form1", "Command6");
        QVERIFY(forms::existing(QStringLiteral("Form2")));
        QVERIFY(!quiz().isVisible());
        QCOMPARE(strip(), s("Label1"));
        QVERIFY(!quiz().Command1.visible());
    }

    // Choosing the mode fills both frames but ticks nothing and leaves the strip as it was; an
    // answer appears only after a question is clicked.
    void learningMode()
    {
        pick("Option6");
        QVERIFY(quiz().Frame1.widget()->isVisible());
        QVERIFY(quiz().Frame2.widget()->isVisible());
        QVERIFY(!quiz().Command1.visible());
        QVERIFY(!quiz().Command3.visible());
        QCOMPARE(strip(), s("Label1"));
        QCOMPARE(option(1).caption(), s("1 Кто предложил планетарную модель атома?"));
        QCOMPARE(option(2).caption(), s("2 В каком году был открыт электрон?"));
        QCOMPARE(option(3).caption(), s("3 Сколько электронов в нейтральном атоме лития?"));
        QCOMPARE(option(4).caption(), s("4 Сколько электронов в нейтральном атоме неона?"));
        QCOMPARE(option(5).caption(), s("5 Какой заряд ядра гелия?"));
        const char* answers[] = {"Мальверт", "1898", "3", "10", "2"};
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(check(k).caption(), s(answers[k - 1]));
        QCOMPARE(ticked(), 0);
    }

    // A question click ticks its answer alone, also over ticks set by hand.
    void learningLine_data()
    {
        // Qt Test runs learningLine once for each row below, with init() before each one. In every
        // expected line two spaces separate the question from its answer.
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("line");
        QTest::newRow("1") << 1 << s("1 Кто предложил планетарную модель атома?  Мальверт");
        QTest::newRow("2") << 2 << s("2 В каком году был открыт электрон?  1898");
        QTest::newRow("3") << 3 << s("3 Сколько электронов в нейтральном атоме лития?  3");
        QTest::newRow("4") << 4 << s("4 Сколько электронов в нейтральном атоме неона?  10");
        QTest::newRow("5") << 5 << s("5 Какой заряд ядра гелия?  2");
    }
    void learningLine()
    {
        QFETCH(int, question);
        QFETCH(QString, line);
        pick("Option6");
        pick("Check2");
        pick("Check5");
        // Proves that the ticks set by hand are there before the question click, so that the next
        // comparison shows them being cleared. For question 2 the tick already set has to survive
        // while the one on box 5 goes.
        QCOMPARE(ticked(), 25);
        pickOption(question);
        QCOMPARE(ticked(), question);
        QCOMPARE(strip(), line);
        QVERIFY(option(question).value());
        // In the learning mode the questions stay on show after a click, whereas in the test a
        // pick hides this frame (see verdicts).
        QVERIFY(quiz().Frame1.widget()->isVisible());
        QCOMPARE(quiz().Label1.foreColour(), colour::Black);
    }

    // The longer questions go on to a second line, which answers a click too.
    void longQuestionsWrapped()
    {
        pick("Option6");
        QWidget* w = quiz().Option4.widget();
        const QImage img = w->grab().toImage();
        int inkBelowOneLine = 0;
        // Only the bottom quarter of the control is searched for dark pixels, a strip that text on
        // a single centred line would not reach.
        for (int y = img.height() * 3 / 4; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 100)
                    ++inkBelowOneLine;
        QVERIFY(inkBelowOneLine > 20);
        // The click lands near the lower right corner, far from the mark, to show that the whole
        // area of the option responds.
        session::click(w, QPoint(w->width() - 10, w->height() - 4));
        QVERIFY(quiz().Option4.value());
        QCOMPARE(strip(), s("4 Сколько электронов в нейтральном атоме неона?  10"));
    }

    // A mark leaves the strip red, and the learning line then shows in red.
    void learningLineAfterAMark()
    {
        pick("Option7");
        press("Command1");
        QCOMPARE(quiz().Label1.foreColour(), colour::Red);
        const QString result = strip();
        pick("Option6");
        // Switching modes does not clear the strip: the result line stays until a question is
        // clicked. That click then replaces the text but not the colour.
        QCOMPARE(strip(), result);
        pickOption(1);
        QCOMPARE(strip(), s("1 Кто предложил планетарную модель атома?  Мальверт"));
        QCOMPARE(quiz().Label1.foreColour(), colour::Red);
    }

    void testMode()
    {
        // The learning mode is used first so that there is a tick and a selected question to
        // clear; otherwise the checks for an empty state below would prove little.
        pick("Option6");
        pickOption(4);
        pick("Option7");
        QVERIFY(quiz().Command1.widget()->isVisible());
        QVERIFY(quiz().Command3.widget()->isVisible());
        QVERIFY(!quiz().Frame1.visible());
        QVERIFY(!quiz().Frame2.visible());
        QVERIFY(!quiz().Command2.visible());
        QCOMPARE(ticked(), 0);
        QVERIFY(!anyOptionSelected());
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(option(k).caption(), QString::number(k));
        QCOMPARE(strip(), s("Нажмите кнопку 'Вперёд'"));
        QCOMPARE(quiz().Command3.caption(), s("Вперёд"));
    }

    // Each question comes with its five options as stored, repeats included.
    void questionsAsAsked()
    {
        // Row 0 is empty so that q indexes the table directly. The repeats, "10" in question 4 and
        // "4" in question 5, are part of the expected data and must not be tidied away.
        const char* options[6][5] = {
            {},
            {"Мальверт", "Дрейвин", "Эльдо Кельм и Ирвас Сартвел", "Фаллекс", "Ларвиз"},
            {"1900", "1898", "1896", "1914", "1921"},
            {"7", "2", "3", "10", "5"},
            {"10", "1", "5", "10", "2"},
            {"4", "3", "4", "10", "2"},
        };
        pick("Option7");
        for (int q = 1; q <= 5; ++q) {
            press("Command3");
            QCOMPARE(quiz().НомерВопроса, q);
            QCOMPARE(strip(), quiz().Вопрос[q]);
            // The line before compares the strip with the window's own array, which would also
            // pass if the array were out of order. This check ties the text to the question number
            // independently.
            QVERIFY(strip().startsWith(QString::number(q) + QLatin1Char(' ')));
            QCOMPARE(quiz().Label1.foreColour(), colour::Black);
            QVERIFY(quiz().Frame1.widget()->isVisible());
            QVERIFY(!quiz().Command1.visible());
            QVERIFY(!anyOptionSelected());
            for (int k = 1; k <= 5; ++k)
                QCOMPARE(option(k).caption(), s(options[q][k - 1]));
        }
    }

    // "Вперёд" names the next question until the last; "Назад" leaves it.
    void buttonCaptions()
    {
        pick("Option7");
        const char* after[] = {"Следующий вопрос", "Следующий вопрос", "Следующий вопрос",
                               "Следующий вопрос", "Вперёд", "Вперёд"};
        // Presses 1 to 5 show the questions and press 6 the end message. The caption turns back to
        // "Вперёд" on question 5, as no question follows it, and "Назад" appears from question 2
        // on.
        for (int n = 1; n <= 6; ++n) {
            press("Command3");
            QCOMPARE(quiz().Command3.caption(), s(after[n - 1]));
            QCOMPARE(quiz().Command2.visible(), n >= 2);
        }
        press("Command2");
        QCOMPARE(strip(), quiz().Вопрос[5]);
        QCOMPARE(quiz().Command3.caption(), s("Вперёд"));
        QVERIFY(quiz().Command1.visible());  // kept from the end message
        // Going back does not restore "Следующий вопрос": the caption stays "Вперёд" even at
        // question 1, where "Назад" disappears again.
        for (int n = 4; n >= 1; --n) {
            press("Command2");
            QCOMPARE(quiz().НомерВопроса, n);
            QCOMPARE(quiz().Command3.caption(), s("Вперёд"));
            QCOMPARE(quiz().Command2.visible(), n >= 2);
        }
    }

    void verdicts_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("right");
        QTest::newRow("question 1, the long name") << 1 << 3 << false;
        QTest::newRow("question 2, 1898") << 2 << 2 << true;
        QTest::newRow("question 3, 10") << 3 << 4 << false;
        QTest::newRow("question 3, 3") << 3 << 3 << true;
        // Both options reading "10" are accepted for question 4, so the position of the option
        // does not decide the verdict. The two rows for question 5 make the same point for a
        // repeated wrong answer.
        QTest::newRow("question 4, first 10") << 4 << 1 << true;
        QTest::newRow("question 4, second 10") << 4 << 4 << true;
        QTest::newRow("question 5, first 4") << 5 << 1 << false;
        QTest::newRow("question 5, second 4") << 5 << 3 << false;
        QTest::newRow("question 5, 10") << 5 << 4 << false;
        QTest::newRow("question 5, 2") << 5 << 5 << true;
    }
    void verdicts()
    {
        QFETCH(int, question);
        QFETCH(int, option);
        QFETCH(bool, right);
        pick("Option7");
        for (int q = 1; q <= question; ++q)
            press("Command3");
        // The leading :: is needed because the fetched variable `option` hides the helper of that
        // name. The caption is read before the click, so the comparison does not depend on what
        // the click does to the options.
        const QString chosen = ::option(option).caption();
        pickOption(option);
        QCOMPARE(quiz().Выбранный, chosen);
        QCOMPARE(strip(), right ? s("Верно") : s("Ошибка"));
        QCOMPARE(quiz().ЧислоВерных, right ? 1 : 0);
        QCOMPARE(quiz().ЧислоОшибок, right ? 0 : 1);
        // A pick hides the options, so a question cannot be answered twice in a row; the next
        // "Вперёд" brings them back.
        QVERIFY(!quiz().Frame1.visible());
    }

    // A complete test, one answer a question, then "Итог".
    void marks_data()
    {
        QTest::addColumn<QList<int>>("rights");
        QTest::addColumn<QString>("line");
        QTest::newRow("five right") << QList<int>{1, 1, 1, 1, 1} << resultLine(" 5", " 0", " 5");
        QTest::newRow("four right") << QList<int>{1, 1, 0, 1, 1} << resultLine(" 4", " 1", " 4");
        QTest::newRow("three right") << QList<int>{0, 1, 1, 0, 1} << resultLine(" 3", " 2", " 3");
        QTest::newRow("two right") << QList<int>{1, 0, 0, 1, 0} << resultLine(" 2", " 3", " 2");
        // The mark does not fall below 2 in this table: two, one and no right answers all give 2.
        QTest::newRow("one right") << QList<int>{0, 0, 0, 0, 1} << resultLine(" 1", " 4", " 2");
        QTest::newRow("none right") << QList<int>{0, 0, 0, 0, 0} << resultLine(" 0", " 5", " 2");
    }
    void marks()
    {
        QFETCH(QList<int>, rights);
        QFETCH(QString, line);
        pick("Option7");
        answerAll(rights);
        QCOMPARE(strip(), s("Всё. Нажмите Итог"));
        QVERIFY(quiz().Command1.widget()->isVisible());
        press("Command1");
        QCOMPARE(strip(), line);
        QCOMPARE(quiz().Label1.foreColour(), colour::Red);
        // The mark uses up the test: both counts and the question number return to 0 while the
        // strip still shows the result, so the counts must be read from the strip.
        QCOMPARE(quiz().ЧислоВерных, 0);
        QCOMPARE(quiz().ЧислоОшибок, 0);
        QCOMPARE(quiz().НомерВопроса, 0);
        QVERIFY(quiz().Command1.widget()->isVisible());
        // "Вперёд" starts again at question 1, in black.
        press("Command3");
        QCOMPARE(strip(), quiz().Вопрос[1]);
        QCOMPARE(quiz().Label1.foreColour(), colour::Black);
    }

    // The result line as the pupil reads it, and in red on the strip.
    void resultLineSpelledOut()
    {
        pick("Option7");
        answerAll({1, 1, 1, 1, 1});
        // Taken at the end message, before the mark, this zero shows that the red pixels counted
        // at the end come from the result line.
        QCOMPARE(redPixels(quiz().Label1.widget()), 0);
        press("Command1");
        const QString expected =
            s("Правильных ответов -  5; Ошибок -  0; Оценка -  5; Вперёд (Повторить) или Выход?");
        const QString shown = strip();
        // The lengths are compared first because the loop indexes both strings by the expected
        // size. Going character by character then names the exact place of a difference, such as a
        // missing space.
        QCOMPARE(shown.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(shown[i] == expected[i], qPrintable(QStringLiteral("character %1").arg(i)));
        QVERIFY(redPixels(quiz().Label1.widget()) > 200);
    }

    // "Итог" before any answer, and again straight after.
    void markWithoutAnswers()
    {
        pick("Option7");
        // With no question asked the line still reports five mistakes. The repeat gives the same
        // line, since the first mark leaves nothing behind that would change the second.
        press("Command1");
        QCOMPARE(strip(), resultLine(" 0", " 5", " 2"));
        press("Command1");
        QCOMPARE(strip(), resultLine(" 0", " 5", " 2"));
    }

    // A test left with "Выход" keeps its counts into the next visit.
    void answersAcrossVisits_data()
    {
        QTest::addColumn<int>("firstVisit");
        QTest::addColumn<QString>("line");
        // One right answer from the first visit and five from the second make 6; in the next row
        // five and five make 10. Both marks are below 5 although no mistake was made.
        QTest::newRow("six right") << 1 << resultLine(" 6", " 0", " 4");
        QTest::newRow("ten right") << 5 << resultLine(" 10", " 0", " 3");
    }
    void answersAcrossVisits()
    {
        QFETCH(int, firstVisit);
        QFETCH(QString, line);
        pick("Option7");
        for (int q = 1; q <= firstVisit; ++q) {
            press("Command3");
            pickOption(rightOption[q]);
        }
        // "Выход" sets the question number back to 0, which lets answerAll() begin at question 1
        // on the second visit; only the counts carry over.
        press("Command4");
        session::click("Form1", "Command5");
        pick("Option7");
        answerAll({1, 1, 1, 1, 1});
        press("Command1");
        QCOMPARE(strip(), line);
    }

    // "Вперёд", "Вперёд", "Назад" with no answer takes a wrong answer out.
    void wrongCountBelowZero()
    {
        pick("Option7");
        press("Command3");
        press("Command3");
        press("Command2");
        QCOMPARE(quiz().НомерВопроса, 1);
        // Going from question 2 back to 1 lowers the wrong count although nothing was answered, so
        // it goes from 0 to -1. It is not held at zero.
        QCOMPARE(quiz().ЧислоОшибок, -1);
        QCOMPARE(strip(), quiz().Вопрос[1]);
        QVERIFY(!quiz().Command2.visible());
        pickOption(1);
        for (int q = 2; q <= 5; ++q) {
            press("Command3");
            pickOption(rightOption[q]);
        }
        press("Command3");
        press("Command1");
        // All five questions are then answered right, giving 5 and -1; the negative count is
        // printed in the sign place and the mark is still 5.
        QCOMPARE(strip(), resultLine(" 5", "-1", " 5"));
    }

    // Two right answers and a wrong count of -1 leave 5 / (2 - 2) unformed:
    // no mark is given, the last one stands (none: an empty place), and the
    // window goes on working.
    void zeroDenominator_data()
    {
        QTest::addColumn<bool>("markedBefore");
        QTest::addColumn<QString>("line");
        QTest::newRow("first mark") << false << resultLine(" 2", "-1", "");
        // The earlier "Итог" without answers gives a mark of 2, and that value reappears here
        // because no new one is formed.
        QTest::newRow("after a mark") << true << resultLine(" 2", "-1", " 2");
    }
    void zeroDenominator()
    {
        QFETCH(bool, markedBefore);
        QFETCH(QString, line);
        pick("Option7");
        if (markedBefore)
            press("Command1");
        // Forward twice and back once brings the wrong count to -1 at question 1. Right answers to
        // questions 1 and 2 then make the right count 2.
        press("Command3");
        press("Command3");
        press("Command2");
        pickOption(rightOption[1]);
        press("Command3");
        pickOption(rightOption[2]);
        // Four presses pass questions 3, 4 and 5 unanswered and reach the end message. Skipping
        // forward changes neither count, so they remain 2 and -1.
        for (int q = 3; q <= 6; ++q)
            press("Command3");
        press("Command1");
        QCOMPARE(strip(), line);
        QCOMPARE(quiz().Label1.foreColour(), colour::Red);

        press("Command3");
        QCOMPARE(strip(), quiz().Вопрос[1]);
        pickOption(rightOption[1]);
        QCOMPARE(strip(), s("Верно"));
        QCOMPARE(quiz().ЧислоВерных, 1);
    }

    // Options picked while no question is on display are judged against
    // the question whose answers they show.
    void answerWithNoQuestionShown_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("right");
        QTest::newRow("end message, 2 of question 5") << s("end") << 5 << true;
        QTest::newRow("end message, 4 of question 5") << s("end") << 1 << false;
        QTest::newRow("after a mark, 2 of question 5") << s("mark") << 5 << true;
        QTest::newRow("after a mark, 10 of question 5") << s("mark") << 4 << false;
        // Here the options show only their own numbers. Option 2 then reads "2", the same text as
        // the right answer to question 5, and is still judged wrong.
        QTest::newRow("options numbered, 2") << s("numbered") << 2 << false;
        QTest::newRow("options numbered, 5") << s("numbered") << 5 << false;
    }
    void answerWithNoQuestionShown()
    {
        QFETCH(QString, when);
        QFETCH(int, option);
        QFETCH(bool, right);
        pick("Option7");
        answerAll({1, 1, 1, 1, 1});
        int rightBefore = 5, wrongBefore = 0;
        if (when == s("mark")) {
            press("Command2");  // back to question 5, "Итог" still shown
            press("Command1");
            // "Итог" clears the counts, so the expected values start from 0 again, while the
            // options of question 5 stay on display.
            rightBefore = 0;
            QCOMPARE(quiz().НомерВопроса, 0);
        } else if (when == s("numbered")) {
            pick("Option7");
            press("Command3");
            // Choosing the test mode again does not reset the question number: it stood at 6 for
            // the end message, and "Вперёд" takes it to 7, where the numbered captions are left
            // alone.
            QCOMPARE(quiz().НомерВопроса, 7);
            QCOMPARE(::option(5).caption(), s("5"));
        }
        QVERIFY(quiz().Frame1.widget()->isVisible());
        QVERIFY(!anyOptionSelected());
        pickOption(option);
        QCOMPARE(strip(), right ? s("Верно") : s("Ошибка"));
        QCOMPARE(quiz().ЧислоВерных, rightBefore + (right ? 1 : 0));
        QCOMPARE(quiz().ЧислоОшибок, wrongBefore + (right ? 0 : 1));
        QVERIFY(!quiz().Frame1.visible());
    }

    // "Выход" resets the question and the buttons but keeps "Назад", the
    // counts, the mode flag and the strip.
    void exit()
    {
        pick("Option7");
        press("Command3");
        press("Command3");
        pickOption(rightOption[2]);
        press("Command4");
        QVERIFY(!quiz().isVisible());
        QVERIFY(mainWindowVisible());
        QVERIFY(!quiz().Command1.visible());
        QVERIFY(!quiz().Command3.visible());
        QVERIFY(!quiz().Frame1.visible());
        QVERIFY(!quiz().Frame2.visible());
        QVERIFY(!quiz().Option6.value());
        QVERIFY(!quiz().Option7.value());
        QCOMPARE(quiz().НомерВопроса, 0);
        // visible() gives the control's own flag, which is still set although the window is
        // hidden. widget()->isVisible() would be false here, as Qt counts hidden parents too; it
        // is used further down, once the window is open again.
        QVERIFY(quiz().Command2.visible());
        QCOMPARE(quiz().ЧислоВерных, 1);
        QCOMPARE(strip(), s("Верно"));

        // Next visit: "Назад" with no mode chosen shows the last options
        // at question 1, takes the right answer out and shows no question.
        session::click("Form1", "Command5");
        QVERIFY(quiz().Command2.widget()->isVisible());
        press("Command2");
        // The number goes from 0 to 1, yet the options are still those of question 2, which was
        // the last one shown. The single right answer is taken out, so the count drops from 1 to
        // 0.
        QCOMPARE(quiz().НомерВопроса, 1);
        QVERIFY(quiz().Frame1.widget()->isVisible());
        QCOMPARE(option(2).caption(), s("1898"));
        QCOMPARE(quiz().ЧислоВерных, 0);
        QCOMPARE(quiz().ЧислоОшибок, 0);
        QCOMPARE(strip(), s("Верно"));
        QVERIFY(!quiz().Command2.visible());
    }

    // A click on the background hides the quiz and leaves the main window be.
    void backgroundClick()
    {
        pick("Option6");
        pickOption(3);
        pick("Option7");
        press("Command3");
        // This leaves one mistake on record, so that the later checks can show the count surviving
        // the background click.
        pickOption(wrongOption[1]);
        // Clicks on the strip or the mode frame are theirs, not the window's.
        session::click(quiz().Label1.widget());
        session::click(quiz().Frame3.widget(), QPoint(100, 50));
        QVERIFY(quiz().isVisible());

        // The point must lie on bare window; a spot covered by a control would send the click
        // there instead, so a change of layout may require another point.
        session::click(&quiz(), QPoint(700, 520));
        QVERIFY(!quiz().isVisible());
        QVERIFY(mainWindowVisible());
        QVERIFY(!quiz().Command1.visible());
        QVERIFY(!quiz().Command3.visible());
        QVERIFY(!quiz().Frame1.visible());
        QVERIFY(!quiz().Frame2.visible());
        QVERIFY(!quiz().Option6.value());
        QVERIFY(!quiz().Option7.value());
        QCOMPARE(quiz().НомерВопроса, 0);
        QCOMPARE(quiz().ЧислоОшибок, 1);

        // The test carries on from question 1 with its count.
        session::click("Form1", "Command5");
        pick("Option7");
        press("Command3");
        QCOMPARE(strip(), quiz().Вопрос[1]);
        QCOMPARE(quiz().ЧислоОшибок, 1);
    }

    // Closing through the title bar leaves as "Выход" does.
    void titleBarClose()
    {
        pick("Option7");
        press("Command3");
        // "Тест" leaves the main window open, so it is hidden first; otherwise its being visible
        // afterwards would not show that closing the quiz brings it back.
        forms::hide(QStringLiteral("Form1"));
        quiz().close();
        QVERIFY(!quiz().isVisible());
        QVERIFY(mainWindowVisible());
        QCOMPARE(quiz().НомерВопроса, 0);
        QVERIFY(!quiz().Command1.visible());
        QVERIFY(!quiz().Command3.visible());
        QVERIFY(!quiz().Option7.value());
        // Closing the quiz only returns to the main window and does not count as an end of the
        // program.
        QCOMPARE(session::endings(), 0);
    }
};

QTEST_MAIN(Form2Test)
#include "test_form2.moc"
