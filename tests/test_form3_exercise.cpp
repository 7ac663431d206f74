// The gas toggles and the gas-mixture exercise on the real window: the
// mixture drawn once and staying, choices armed with "Нажми"/"Проверка" and
// counted, the report and verdicts, the two-step "Очистить", the demo
// mixture toggle, and exercises nested inside one another.
#include "Session.h"

#include "spectra/Form3.h"
#include "spectra/LineTables.h"
#include "spectra/Mixtures.h"

#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using namespace app;

namespace {

const QString s(const char* utf8) { return QString::fromUtf8(utf8); }

Colour at(const QImage& img, int x, int y) { return fromQColor(QColor(img.pixel(x, y))); }

const QString Verdict = QString::fromUtf8("Нажмите 'Очистить' и Сравните с Вашим выбором ");

Form3& openSpectra(int mixture)
{
    session::click("Form1", "Command6");
    Form3& f = session::window<Form3>("Form3");
    f.drawMixtureNumber = [mixture] { return mixture; };
    return f;
}

// Starts the exercise with "Смесь газов" and runs each step inside a frame
// wait, a few frames after the step before it. The steps end the exercise
// themselves; should they not, "Очистить" ends it. Returns when the
// exercise's handler returns, with what went wrong: nothing when every step ran.
QString runExercise(Form3& f, std::vector<std::function<void()>> steps)
{
    session::Guard guard(60000);
    session::Script script;
    std::size_t ran = 0;
    for (auto& step : steps)
        script.then(session::frames(f, 3), [&ran, step] {
            ++ran;
            step();
        });
    script.then(session::frames(f, 3), [&f] {
        if (f.Продолжать != 0)
            session::click(f.Command2.widget());
    });
    session::click(f.Command1.widget());
    // The closing "Очистить" is only there should the steps leave the
    // exercise running; every step of the test's own must have run.
    if (ran < steps.size())
        return QStringLiteral("after %1 of %2 steps: ").arg(ran).arg(steps.size()) + script.failure();
    if (guard.fired)
        return QStringLiteral("the exercise went on after \"Очистить\"");
    return {};
}

// Runs the exercise through the steps and fails the test should a step not run.
#define RUN_EXERCISE(f, ...) \
    do { \
        const QString trouble = runExercise(f, __VA_ARGS__); \
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble)); \
    } while (false)

std::vector<CheckBox*> allToggles(Form3& f)
{
    return {&f.Check1, &f.Check2, &f.Check3, &f.Check4, &f.Check5, &f.Check6,
            &f.Check7, &f.Check8, &f.Check9, &f.Check10, &f.Check11};
}

int column(Form3& f, double nm) { return f.Picture1.toPixel({nm, 0}).x(); }

// Every emission line of a gas shows on the plate in its colour.
bool linesShown(Form3& f, const QImage& img, int gas)
{
    for (int nm : spectra::lineTable(gas))
        if (at(img, column(f, nm), 200) != f.Picture1.pictureColour({double(nm), -100}))
            return false;
    return true;
}

// None of the lines of a gas shows: the lower part is black at all of them.
bool linesAbsent(const Form3& f, const QImage& img, int gas)
{
    for (int nm : spectra::lineTable(gas))
        if (at(img, f.Picture1.toPixel({double(nm), 0}).x(), 200) != colour::Black)
            return false;
    return true;
}

// No line at this wavelength: the lower part is black there.
bool lineAbsent(const Form3& f, const QImage& img, double nm)
{
    return at(img, f.Picture1.toPixel({nm, 0}).x(), 200) == colour::Black;
}

// The rainbow band exactly as the picture has it: no absorption line drawn.
bool bandWhole(Form3& f, const QImage& img)
{
    for (int y = 0; y <= 96; y += 3)
        for (int x = 0; x < 756; ++x)
            if (at(img, x, y) != f.Picture1.pictureColour(f.Picture1.toUser(QPointF(x + 0.5, y + 0.5))))
                return false;
    return true;
}

bool allUnticked(Form3& f)
{
    for (CheckBox* c : allToggles(f))
        if (c->value() != 0)
            return false;
    return true;
}

} // namespace

class Form3ExerciseTest : public QObject {
    Q_OBJECT

private slots:
    void init() { session::start(Edition::Second); }

    // Each mixture: its gases' emission lines drawn in the first frame and
    // staying, the toggles released, the rainbow whole; its name at the end.
    void everyMixture_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= spectra::MixtureCount; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void everyMixture()
    {
        QFETCH(int, number);
        Form3& f = openSpectra(number);
        const spectra::Mixture& m = spectra::mixture(number);
        QImage first, later;
        bool released = false;
        QString label3, label1;
        RUN_EXERCISE(f, {[&] {
                             first = f.Picture1.image();
                             released = allUnticked(f);
                             label3 = f.Label3.caption();
                             label1 = f.Label1.caption();
                         },
                         [&] {
                             later = f.Picture1.image();
                             session::click(f.Command2.widget());
                         }});
        QVERIFY(released);
        QVERIFY(label3.isEmpty());
        QVERIFY(label1.startsWith(s("Выберите кнопку 'Нажми', затем те газы, спектры которых есть в этой смеси газов.")));
        QVERIFY(label1.endsWith(s("после окончания выбора, нажмите 'Очистить'")));
        for (int gas : m.toggles) {
            QVERIFY2(linesShown(f, first, gas), qPrintable(QString::number(gas)));
            QVERIFY(linesShown(f, later, gas));
        }
        for (int gas = 1; gas <= spectra::ToggleCount; ++gas) {
            bool inMixture = false;
            for (int g : m.toggles)
                inMixture = inMixture || g == gas;
            // lines of the other gases show only where they share a wavelength
            if (!inMixture && gas == 4)
                QVERIFY(!linesShown(f, later, gas));
        }
        QVERIFY(bandWhole(f, later));
        QCOMPARE(f.НомерСмеси, float(number));
        QCOMPARE(f.ЧислоГазов, float(m.gases));
        QCOMPARE(f.Label3.caption(), s("Спектры газов ") + s(m.name));
        QCOMPARE(f.Label3.backColour(), colour::White);
        QVERIFY(f.Command4.visible());
        QCOMPARE(f.Command4.caption(), s("Нажми"));
        QVERIFY(allUnticked(f));
    }

    // Mixture 3 (H, Ar, Ca): choices armed one at a time, the report and the
    // verdicts, the count going back to 0 on a complete check while the list
    // stays, the two presses of "Очистить".
    void courseOfAnExercise()
    {
        Form3& f = openSpectra(3);
        struct Seen {
            QString label3, label4, choices;
            int count = 0;
        };
        std::vector<Seen> seen;
        auto note = [&] { seen.push_back({f.Label3.caption(), f.Label4.caption(), f.ВыборУченика, f.ЧислоВыборов}); };
        QImage afterChoices;
        RUN_EXERCISE(f, {
            [&] {
                session::click(f.Command4.widget());  // "Нажми": arms the first choice
                note();                                // 0
                session::click(f.Check2.widget());     // He, counted
                session::click(f.Check5.widget());     // Hg, not armed: drawn, not counted
                note();                                // 1
            },
            [&] {
                afterChoices = f.Picture1.image();
                session::click(f.Command4.widget());
                note();                                // 2
                session::click(f.Check1.widget());
                session::click(f.Command4.widget());
                note();                                // 3
                session::click(f.Check6.widget());
                session::click(f.Command4.widget());  // three of three: the compare message
                note();                                // 4
                session::click(f.Check7.widget());     // still armed: counted again
                session::click(f.Command4.widget());
                note();                                // 5
            },
            [&] {
                session::click(f.Command2.widget());   // "Очистить", first press
                note();                                // 6
            },
        });
        QCOMPARE(seen.size(), 7u);
        QCOMPARE(seen[0].label3, s("cd1= 3 n= 0"));
        QCOMPARE(seen[0].label4, s("Ещё!"));
        QCOMPARE(seen[1].count, 1);
        QCOMPARE(seen[1].choices, s(" He"));
        QVERIFY(linesShown(f, afterChoices, 2));  // He and Hg drawn over the mixture
        QVERIFY(linesShown(f, afterChoices, 5));
        QVERIFY(linesShown(f, afterChoices, 7));
        QCOMPARE(seen[2].label3, s("cd1= 3 n= 1"));
        QCOMPARE(seen[2].label4, s("Ещё!"));
        QCOMPARE(seen[3].label3, s("cd1= 3 n= 2"));
        QCOMPARE(seen[4].label3, s("cd1= 3 n= 3"));
        QCOMPARE(seen[4].label4, Verdict + s(" He H Ar"));
        QCOMPARE(seen[4].count, 0);
        QCOMPARE(seen[4].choices, s(" He H Ar"));
        QCOMPARE(seen[5].label3, s("cd1= 3 n= 1"));
        QCOMPARE(seen[5].label4, s("Ещё!"));
        QCOMPARE(seen[5].choices, s(" He H Ar Ca"));
        // the frame's release of H, ticked while a choice was armed, counted H once more
        QCOMPARE(seen[6].choices, s(" He H Ar Ca H"));

        // the exercise has ended: its name, the verdict kept, the lines kept
        QCOMPARE(f.Label3.caption(), s("Спектры газов H Ar Ca"));
        QCOMPARE(f.Label4.caption(), s("Ещё!"));
        QVERIFY(f.ВыборУченика.isEmpty());
        QCOMPARE(f.ЧислоВыборов, 0);
        QCOMPARE(f.Command2.caption(), s("Ещё раз"));
        QCOMPARE(f.Command3.caption(), s("Пуск"));
        QCOMPARE(f.РежимСмеси, True);
        QCOMPARE(f.ЖдётОчистки, True);
        QCOMPARE(f.ВыборРазрешён, Flag(0));
        QCOMPARE(f.Label1.backColour(), colour::White);
        QCOMPARE(f.Label1.caption(),
                 s("Выберите цвет линий, которые Вы видите в спектре излучения газа. Выберите "
                   "химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите "
                   "'Стоп'. Сравните, сделайте вывод, сделайте копию экрана через Paint. "
                   "Сохраните в своей папке. Нажмите 'Очистка'"));
        QVERIFY(linesShown(f, f.Picture1.image(), 1));

        // "Ещё раз": the plate cleared, the scale drawn, the verdict gone
        session::click(f.Command2.widget());
        QCOMPARE(f.Command2.caption(), s("Очистить"));
        QVERIFY(f.Label4.caption().isEmpty());
        QCOMPARE(f.ЖдётОчистки, Flag(0));
        QVERIFY(linesAbsent(f, f.Picture1.image(), 1));
        const QPoint tick = f.Picture1.toPixel({500, 20});
        QCOMPARE(at(f.Picture1.image(), tick.x(), tick.y()), colour::White);
    }

    // With more gases in the mixture than choices the report says "Ещё!";
    // with as many or more, the compare message; the check arms a choice.
    void reportAgainstTheMixtureSize()
    {
        Form3& f = openSpectra(7);  // Na, Kr: two gases
        QStringList verdicts;
        RUN_EXERCISE(f, {[&] {
            session::click(f.Command4.widget());
            verdicts << f.Label4.caption();
            session::click(f.Check4.widget());
            session::click(f.Command4.widget());
            verdicts << f.Label4.caption();
            session::click(f.Check4.widget());  // the same gas twice counts twice
            session::click(f.Command4.widget());
            verdicts << f.Label4.caption() << f.Label3.caption();
            session::click(f.Check11.widget());
            session::click(f.Check11.widget());  // the second, unarmed click counts nothing
            session::click(f.Command4.widget());
            verdicts << f.Label3.caption();
            session::click(f.Command2.widget());
        }});
        QCOMPARE(verdicts.size(), 5);
        QCOMPARE(verdicts[0], s("Ещё!"));
        QCOMPARE(verdicts[1], s("Ещё!"));
        QCOMPARE(verdicts[2], Verdict + s(" Ne Ne"));
        QCOMPARE(verdicts[3], s("cd1= 2 n= 2"));
        QCOMPARE(verdicts[4], s("cd1= 2 n= 1"));
        QCOMPARE(f.Label3.caption(), s("Спектры газов Na Kr"));
    }

    // "Пуск" ends an exercise, although it reads "Пуск"; the next press
    // starts the demo.
    void startButtonEndsAnExercise()
    {
        Form3& f = openSpectra(2);
        QString label1;
        RUN_EXERCISE(f, {[&] {
            label1 = f.Label1.caption();
            session::click(f.Command3.widget());
        }});
        QCOMPARE(f.Label3.caption(), s("Спектры газов Na Hg Kr"));
        QCOMPARE(f.Command3.caption(), s("Пуск"));
        QCOMPARE(f.РежимСмеси, Flag(0));
        QCOMPARE(f.Продолжать, Flag(0));
        QCOMPARE(f.ЖдётОчистки, Flag(0));
        QCOMPARE(f.Command2.caption(), s("Очистить"));
        QCOMPARE(f.Label1.caption(), label1);
        QVERIFY(linesShown(f, f.Picture1.image(), 9));  // not cleared

        QString caption;
        session::Script script;
        script.then(session::frames(f, 3), [&] {
            caption = f.Command3.caption();
            session::click(f.Command3.widget());
        });
        session::click(f.Command3.widget());
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QCOMPARE(caption, s("Стоп"));
    }

    // The demo mixture toggle ticks H, He and Na; in an exercise with a
    // choice armed it counts H alone and its block of neon lines is drawn.
    void demoMixtureToggle()
    {
        Form3& f = openSpectra(7);
        session::click(f.Check10.widget());
        QCOMPARE(f.Check1.value(), 1);
        QCOMPARE(f.Check2.value(), 1);
        QCOMPARE(f.Check3.value(), 1);
        QCOMPARE(f.Label3.caption(), s(" H He Na"));
        QCOMPARE(f.ИмяСмеси, s(" H + He + Na"));
        session::click(f.Check10.widget());
        QCOMPARE(f.Check1.value() + f.Check2.value() + f.Check3.value(), 0);
        QVERIFY(f.Label3.caption().isEmpty());

        QString choices, label3BeforeFrame, label3AfterFrame;
        QImage frame;
        RUN_EXERCISE(f, {[&] {
                             session::click(f.Command4.widget());
                             session::click(f.Check10.widget());
                             choices = f.ВыборУченика;
                             label3BeforeFrame = f.Label3.caption();
                         },
                         [&] {
                             frame = f.Picture1.image();
                             label3AfterFrame = f.Label3.caption();
                             session::click(f.Command2.widget());
                         }});
        QCOMPARE(choices, s(" H"));
        QCOMPARE(label3BeforeFrame, s(" H He Na"));
        QVERIFY(label3AfterFrame.isEmpty());
        for (int gas : {1, 2, 3, 4})
            QVERIFY2(linesShown(f, frame, gas), qPrintable(QString::number(gas)));
        QVERIFY(bandWhole(f, frame));
        // two blanks between the words of the name
        QCOMPARE(f.Label3.caption(), s("Спектры газов  H + He + Na"));
    }

    // "Очистить" twice during an exercise: the first ends it, the second
    // clears its drawing; a new exercise after a first press ends at once
    // with the next press, which clears.
    void clearingInTwoSteps()
    {
        Form3& f = openSpectra(4);
        RUN_EXERCISE(f, {[&] { session::click(f.Command2.widget()); }});
        QCOMPARE(f.Command2.caption(), s("Ещё раз"));
        QVERIFY(linesShown(f, f.Picture1.image(), 8));

        f.drawMixtureNumber = [] { return 6; };
        QImage during;
        RUN_EXERCISE(f, {[&] {
            during = f.Picture1.image();
            session::click(f.Command2.widget());
        }});
        QVERIFY(linesShown(f, during, 6));
        QVERIFY(lineAbsent(f, during, 720));  // the set-up cleared the last exercise's calcium
        QCOMPARE(f.Command2.caption(), s("Очистить"));
        QVERIFY(linesAbsent(f, f.Picture1.image(), 6));
        QCOMPARE(f.Label3.caption(), s("Спектры газов H Hg Ar"));
    }

    // A second "Смесь газов" inside an exercise runs nested; one "Очистить"
    // ends both, each closing with the newer mixture's name.
    void nestedExerciseEndedByOneClear()
    {
        Form3& f = openSpectra(2);
        int loops = 0, exercises = 0;
        QImage inner;
        session::Guard guard(60000);
        session::Script script;
        script.then(session::frames(f, 3), [&] {
            f.drawMixtureNumber = [] { return 5; };
            session::click(f.Command1.widget());
        });
        script.then(session::frames(f, 3), [&] {
            loops = f.runningLoops;
            exercises = f.runningExercises;
            inner = f.Picture1.image();
            session::click(f.Command2.widget());
        });
        session::click(f.Command1.widget());
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QVERIFY(!guard.fired);
        QCOMPARE(loops, 2);
        QCOMPARE(exercises, 2);
        QVERIFY(linesShown(f, inner, 7));      // mixture 5: Na, Kr, Ca
        QVERIFY(lineAbsent(f, inner, 672));    // mixture 2's mercury went with the clear
        QCOMPARE(f.runningLoops, 0);
        QCOMPARE(f.Label3.caption(), s("Спектры газов Na Ca Kr"));
        QCOMPARE(f.Продолжать, Flag(0));
    }

    // A pupil pressing "Смесь газов" again and again: loops nest only so
    // deep, the loop that runs draws each new mixture, and one "Очистить"
    // ends everything.
    void manyPressesInARow()
    {
        Form3& f = openSpectra(1);
        int draws = 0, last = 0;
        f.drawMixtureNumber = [&] { return last = draws++ % 10 + 1; };
        const int presses = 3 * Form3::MaxNestedLoops + 7;
        int done = 0, deepest = 0;
        QImage final;
        session::Guard guard(60000);
        session::Script script;
        std::function<void()> press = [&] {
            deepest = std::max(deepest, f.runningLoops);
            if (++done < presses) {
                session::after(2, press);
                session::click(f.Command1.widget());
                return;
            }
            // the loop that runs draws the last mixture in its next frames
            script.then(session::frames(f, 3), [&] {
                final = f.Picture1.image();
                session::click(f.Command2.widget());
            });
        };
        session::after(2, press);
        session::click(f.Command1.widget());
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QVERIFY(!guard.fired);
        QCOMPARE(draws, presses);
        QVERIFY(deepest <= Form3::MaxNestedLoops);
        QVERIFY(deepest >= Form3::MaxNestedLoops - 1);
        QCOMPARE(f.runningLoops, 0);
        QCOMPARE(f.runningExercises, 0);
        const spectra::Mixture& m = spectra::mixture(last);
        QCOMPARE(f.Label3.caption(), s("Спектры газов ") + s(m.name));
        for (int gas : m.toggles)
            QVERIFY(linesShown(f, final, gas));
        QVERIFY(bandWhole(f, final));
        QVERIFY(allUnticked(f));
    }

    // Set-up details: a toggle left ticked with a choice armed is counted by
    // the set-up's own untick, and the count carries into the exercise;
    // the last verdict stays until the next check.
    void setUpCarriesEarlierChoices()
    {
        Form3& f = openSpectra(10);
        RUN_EXERCISE(f, {[&] {
            session::click(f.Command4.widget());
            session::click(f.Check3.widget());
            session::click(f.Command4.widget());
            session::click(f.Command2.widget());
        }});
        QCOMPARE(f.Label4.caption(), s("Ещё!"));
        session::click(f.Command2.widget());  // "Ещё раз"
        // outside an exercise: a gas ticked, then a choice armed
        session::click(f.Check9.widget());
        session::click(f.Command4.widget());
        session::click(f.Command4.widget());
        const QString verdict = f.Label4.caption();
        QString report;
        RUN_EXERCISE(f, {[&] {
            report = f.Label3.caption();
            session::click(f.Command4.widget());
            report = f.Label3.caption();
            session::click(f.Command2.widget());
        }});
        QCOMPARE(verdict, s("Ещё!"));
        QCOMPARE(report, s("cd1= 3 n= 1"));  // Kr counted by the set-up's untick
    }
};

QTEST_MAIN(Form3ExerciseTest)
#include "test_form3_exercise.moc"
