// Long and heavy use of the loops, as a restless class would give them: a
// thousand presses of "Смесь газов" ended by one "Очистить", a thousand
// probes on the spectrum plate with the demo running and stopped, a thousand
// resizes of the main window while it animates, the atom and spectra loops
// nested inside each other's waits and stopped in either order, and the
// frame waits of a program that has been running for ten hours.
//
// A click that starts a loop returns only when the loop ends, so every later
// action is a step of a script written before it; a step that follows one
// whose action may start a loop is added before that action runs. Each step
// waits for the frames or the state it needs, never for a time, so that a
// busy machine only makes the test slower.
#include "Pixels.h"
#include "Session.h"

#include "atom/Form1.h"
#include "atom/Form6.h"
#include "spectra/ColourBands.h"
#include "spectra/Form3.h"
#include "spectra/Mixtures.h"
#include "toolkit/Clock.h"
#include "toolkit/NumberText.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace app;

namespace {

using pixels::framesSince;

const QString s(const char* utf8) { return QString::fromUtf8(utf8); }

Form1& main1() { return session::window<Form1>("Form1"); }
Form3& spectra3() { return session::window<Form3>("Form3"); }
Form6& volume6() { return session::window<Form6>("Form6"); }

ModelWindow& atomWindow(const QString& name)
{
    if (name == QLatin1String("Form6"))
        return volume6();
    return main1();
}

// What the probe writes after the instructions for a press at x nanometres.
QString probeResult(double x)
{
    const double nm = std::floor(std::fabs(x));
    return s("     ") + numberToText(nm) + s(" нм   ") + numberToText(nm / 1000) + s(" мкм.  Цвет ")
           + s(spectra::colourBandName(static_cast<int>(nm)));
}

// A press and release of the left button on the plate over a point, which
// the plate receives at the centre of that pixel.
double probe(Form3& f, double x, double y)
{
    const QPoint p = f.Picture1.toPixel({x, y});
    QTest::mousePress(f.Picture1.widget(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(f.Picture1.widget(), Qt::LeftButton, Qt::NoModifier, p);
    return f.Picture1.toUser(QPointF(p.x() + 0.5, p.y() + 0.5)).x();
}

using session::Guard;

// Counts the times the event pump woke up from a sleep: a frame wait that
// spins instead of sleeping wakes thousands of times in a fraction of a second.
// `each` runs at every wake-up.
class WakeUps {
public:
    explicit WakeUps(std::function<void()> each = {})
    {
        connection = QObject::connect(QAbstractEventDispatcher::instance(),
                                      &QAbstractEventDispatcher::awake, [this, each] {
                                          ++count;
                                          if (each)
                                              each();
                                      });
    }
    ~WakeUps() { QObject::disconnect(connection); }
    long long count = 0;

private:
    QMetaObject::Connection connection;
};

} // namespace

class StressTest : public QObject {
    Q_OBJECT

    // The main window's way to the spectra window and back, and the volume
    // view's way to and from the main window.
    static void goToSpectra()
    {
        if (forms::existing("Form6") && volume6().isVisible())
            session::click(volume6().Command1.widget());  // "Выход"
        session::click(main1().Command6.widget());         // "Спектры"
    }
    static void goToAtom(const QString& name)
    {
        if (spectra3().isVisible())
            session::click(spectra3().Command5.widget());  // "Возврат"
        if (name == QLatin1String("Form6"))
            session::click(main1().Command8->widget());    // "Объём"
    }

    // The spectra window still answers: a probe names its wavelength, "Пуск"
    // starts the demo, which draws frames and reads "Стоп", and one press
    // ends it.
    void spectraAnswers()
    {
        Form3& f = spectra3();
        QVERIFY(f.isVisible());
        const double x = probe(f, 589.6, 150);
        QVERIFY(f.Label1.caption().endsWith(probeResult(x)));
        const long long before = f.statistics.frames;
        QString caption;
        session::Script script;
        script.then(session::frames(f, 2), [&] {
            caption = f.Command3.caption();
            session::click(f.Command3.widget());
        });
        const Guard guard(60000);
        session::click(f.Command3.widget());
        QVERIFY(!guard.fired);
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QCOMPARE(caption, s("Стоп"));
        QCOMPARE(f.Command3.caption(), s("Пуск"));
        QVERIFY(f.statistics.frames > before);
        QCOMPARE(f.runningLoops, 0);
    }

    // An atom window still answers: "Пуск" animates and one press stops it.
    void atomAnswers(ModelWindow& w)
    {
        QVERIFY(w.isVisible());
        const double from = w.Угол;
        QString caption;
        session::Script script;
        script.then(session::frames(w, 2), [&] {
            caption = w.Command2.caption();
            session::click(w.Command2.widget());
        });
        const Guard guard(60000);
        session::click(w.Command2.widget());
        QVERIFY(!guard.fired);
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QCOMPARE(caption, s("Стоп"));
        QCOMPARE(w.Command2.caption(), s(" Пуск"));
        QVERIFY(framesSince(from, w.Угол) > 0);
        const double stopped = w.Угол;
        session::wait(30);
        QCOMPARE(w.Угол, stopped);
    }

private slots:
    void init() { session::start(Edition::Second); }
    void cleanup() { clock::setOffsetForTesting(0); }

    // A thousand presses of "Смесь газов", each inside the running
    // exercise's frame wait: the exercises nest as deep as the window lets
    // them, and the loop that runs carries each further mixture on. One
    // "Очистить" ends them all, every press returns, and the window answers.
    void thousandMixturePresses()
    {
        session::click(main1().Command6.widget());
        Form3& f = spectra3();
        f.drawMixtureNumber = [] { return 3; };  // H, Ar, Ca
        const int presses = 1000;
        int pressed = 0, returned = 0, deepest = 0, outsideAnExercise = 0;
        int returnedBeforeClear = -1, loopsAtClear = -1;
        QImage atClear;
        session::Script script;
        std::function<void()> press = [&] {
            deepest = std::max(deepest, f.runningLoops);
            if (f.Продолжать != True || f.runningExercises == 0)
                ++outsideAnExercise;
            if (++pressed < presses) {
                script.then(press);
            } else {
                // the clear comes once the running loop has drawn the last mixture
                script.then(session::frames(f, 2), [&] {
                    returnedBeforeClear = returned;
                    loopsAtClear = f.runningLoops;
                    atClear = f.Picture1.image();
                    session::click(f.Command2.widget());  // "Очистить"
                });
            }
            session::click(f.Command1.widget());
            ++returned;
        };
        script.then(press);
        const Guard guard(120000);
        session::click(f.Command1.widget());
        ++returned;

        QVERIFY2(!guard.fired, "the exercises did not end");
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QCOMPARE(pressed, presses);
        QCOMPARE(outsideAnExercise, 0);
        QCOMPARE(returned, presses + 1);
        QVERIFY(deepest <= Form3::MaxNestedLoops);
        QVERIFY(deepest >= Form3::MaxNestedLoops - 1);
        QCOMPARE(loopsAtClear, deepest);
        // the presses beyond the deepest loop returned at once, the others with the clear
        QCOMPARE(returnedBeforeClear, presses + 1 - loopsAtClear);
        QCOMPARE(f.runningLoops, 0);
        QCOMPARE(f.runningExercises, 0);
        QCOMPARE(f.Продолжать, Flag(0));
        QCOMPARE(f.ПоказИдёт, Flag(0));
        QCOMPARE(f.Label3.caption(), s("Спектры газов H Ar Ca"));
        QCOMPARE(f.Command2.caption(), s("Ещё раз"));
        QCOMPARE(f.Command3.caption(), s("Пуск"));
        QVERIFY(f.ВыборУченика.isEmpty());
        QCOMPARE(f.ЧислоВыборов, 0);
        // the mixture's calcium line stays after the clear ended the loops
        const QPoint ca = f.Picture1.toPixel({720, 150});
        const Colour caColour = f.Picture1.pictureColour({720, -100});
        QCOMPARE(pixels::colourAt(atClear, ca), caColour);
        QCOMPARE(f.Picture1.pixel({720, 150}), caColour);

        spectraAnswers();
    }

    // A thousand probes on the plate, in runs of one to nine presses, with
    // the demo running and stopped by turns: every press writes its reading
    // into the text strip at once and keeps a mark in the record; the strip
    // shows the last reading, and the window answers.
    void thousandProbes()
    {
        session::click(main1().Command6.widget());
        Form3& f = spectra3();
        f.Check1.setValue(1);  // the hydrogen lines in every demo frame
        QRandomGenerator random(1003);
        const int presses = 1000;
        int done = 0, wrongReadings = 0, wrongMarks = 0, duringDemo = 0, demos = 0;
        double lastX = 0;
        Colour lastColour = -1;
        auto pressOnce = [&] {
            const double x = 378.5 + random.bounded(391.0);
            const double y = -199 + random.bounded(398.0);
            const double pressed = probe(f, x, y);
            ++done;
            lastX = pressed;
            lastColour = f.Label1.backColour();
            if (!f.Label1.caption().endsWith(probeResult(pressed))
                || f.ДлинаВолны != float(std::floor(pressed)))
                ++wrongReadings;
            if (f.ЧислоМеток != done || f.ПоложениеМетки.size() < std::size_t(done)
                || f.ПоложениеМетки[done - 1] != float(pressed))
                ++wrongMarks;
        };
        const Guard guard(120000);
        bool running = false;
        while (done < presses && !guard.fired) {
            const int run = std::min(1 + (demos + done) % 9, presses - done);
            if (!running) {
                for (int k = 0; k < run; ++k)
                    pressOnce();
            } else {
                ++demos;
                session::Script script;
                script.then([&, run] {
                    for (int k = 0; k < run; ++k) {
                        if (f.ПоказИдёт == True)
                            ++duringDemo;
                        pressOnce();
                    }
                    session::click(f.Command3.widget());  // "Стоп"
                });
                session::click(f.Command3.widget());  // "Пуск"
                QVERIFY2(script.done(), qPrintable(script.failure()));
            }
            running = !running;
        }
        QVERIFY2(!guard.fired, "the demo did not stop");
        QCOMPARE(done, presses);
        QVERIFY(demos >= 100);
        QVERIFY(duringDemo >= 400);
        QCOMPARE(wrongReadings, 0);
        QCOMPARE(wrongMarks, 0);
        QCOMPARE(f.Label1.caption(), f.Инструкция1 + f.Инструкция2 + probeResult(lastX));
        QCOMPARE(f.Label1.backColour(), lastColour);
        QCOMPARE(f.runningLoops, 0);
        QCOMPARE(f.Command3.caption(), s("Пуск"));

        spectraAnswers();
    }

    // A thousand resizes of the main window while it animates, to random
    // sizes down to a single pixel and round the smallest the layout takes:
    // no resize runs a frame or a loop of its own, so one press of the
    // button ends the animation; at the final size the layout is right and
    // the model is drawn in the middle of the model area.
    void thousandResizesWhileAnimating()
    {
        Form1& f = main1();
        session::click(f.Option8.widget());  // "6 Углерод"
        QRandomGenerator random(2718);
        const int resizes = 1000;
        const int finalWidth = 16500, finalHeight = 9300;
        const int frameWidth = f.outerWidth() - f.innerWidth();
        const int frameHeight = f.outerHeight() - f.innerHeight();
        int done = 0, depth = 0, deepest = 0, framesInsideAResize = 0, emptyAreas = 0;
        bool runningThroughout = true;
        // The frames between one resize and the next, added up: a sum of
        // short spans, each far less than a turn of the angle.
        int framesBetweenResizes = 0;
        double previousAngle = 0;
        session::Script script;
        std::function<void()> resizeOnce = [&] {
            ++depth;
            deepest = std::max(deepest, depth);
            runningThroughout &= f.Продолжать == True;
            const double before = f.Угол;
            if (done > 0)
                framesBetweenResizes += framesSince(previousAngle, before);
            switch (done % 4) {
            case 0:  // tiny, in pixels
                f.resize(1 + random.bounded(60), 1 + random.bounded(60));
                break;
            case 1:  // round the smallest outer size the layout takes, an empty model area
                f.resizeInner(4200 - frameWidth + 15 * (random.bounded(7) - 3),
                              600 - frameHeight + 15 * (random.bounded(7) - 3));
                break;
            default:
                f.resizeInner(4200 + random.bounded(16000), 600 + random.bounded(12000));
                break;
            }
            if (++done == resizes)
                f.resizeInner(finalWidth, finalHeight);
            QApplication::processEvents();
            framesInsideAResize += f.Угол != before;
            emptyAreas += f.Picture1.widget()->width() == 0 || f.Picture1.widget()->height() == 0;
            previousAngle = f.Угол;
            --depth;
            if (done < resizes)
                script.then(resizeOnce);
            else  // the one stop, once a frame has been drawn at the final size
                script.then(session::frames(f, 2), [&] { session::click(f.Command2.widget()); });
        };
        script.then(session::frames(f, 2), resizeOnce);
        const Guard guard(120000);
        session::click(f.Command2.widget());
        QVERIFY2(!guard.fired, "the animation did not stop");
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QCOMPARE(done, resizes);
        QVERIFY(runningThroughout);
        QCOMPARE(deepest, 1);
        QCOMPARE(framesInsideAResize, 0);
        QVERIFY(emptyAreas > 0);  // some sizes left the model area with nothing to draw on
        QVERIFY(framesBetweenResizes > 0);  // the animation went on between the resizes
        QCOMPARE(f.Command2.caption(), s(" Пуск"));
        QCOMPARE(f.Продолжать, Flag(0));
        QCOMPARE(f.КнопкаПуск, True);
        const double stopped = f.Угол;
        session::wait(40);
        QCOMPARE(f.Угол, stopped);

        // the layout at the final size
        QCOMPARE(f.innerWidth(), finalWidth);
        QCOMPARE(f.innerHeight(), finalHeight);
        const int w = f.innerWidth(), h = f.innerHeight();
        QCOMPARE(f.Command1.left(), w - 1500);
        QCOMPARE(f.Command1.top(), h - 750);
        QCOMPARE(f.Command2.left(), w - 1500);
        QCOMPARE(f.Command2.top(), h - 1500);
        QCOMPARE(f.Command3.top(), h - 2200);
        QCOMPARE(f.Command4.top(), h - 6000);
        QCOMPARE(f.Check1.left(), w - 1700);
        QCOMPARE(f.Check1.top(), h - 3000);
        QCOMPARE(f.Option3.left(), w - 3800);
        QCOMPARE(f.Option3.top(), h - 2500);
        QCOMPARE(f.Option12.top(), h - 2500 - 4500);
        QCOMPARE(f.Frame1.left(), w - 1800);
        QCOMPARE(f.Label1.top(), h - 8300);
        QCOMPARE(f.Command6.left(), w - 1500);
        QCOMPARE(f.Command6.top(), h - 5300);
        QCOMPARE(f.Image3.top(), h - 750);
        QCOMPARE(f.Picture1.left(), 50);
        QCOMPARE(f.Picture1.top(), 50);
        QCOMPARE(f.Picture1.width(), f.outerWidth() - 4200);
        QCOMPARE(f.Picture1.height(), f.outerHeight() - 600);
        const QImage img = f.Picture1.image();
        QCOMPARE(img.size(), f.Picture1.widget()->size());
        const QPoint centre = f.Picture1.toPixel({0, 0});
        QVERIFY(std::abs(centre.x() - img.width() / 2) <= 1);
        QVERIFY(std::abs(centre.y() - img.height() / 2) <= 1);
        QCOMPARE(pixels::colourAt(img, centre), colour::Red);  // the last frame's nucleus

        atomAnswers(f);
    }

    // An animation loop and the spectra refresh loop nested inside each
    // other's frame waits, the pupil going from window to window by their
    // buttons: the inner loop holds the outer one in its wait; stopping the
    // inner one first lets the outer one go on, stopping the outer one first
    // leaves the inner running until it is stopped too. Every click returns,
    // inner before outer, and both windows answer afterwards.
    void loopsNestedAcrossWindows_data()
    {
        QTest::addColumn<QString>("atom");
        QTest::addColumn<bool>("atomOutside");
        QTest::addColumn<bool>("innerFirst");
        for (const char* atom : {"Form1", "Form6"}) {
            for (bool atomOutside : {true, false}) {
                for (bool innerFirst : {true, false}) {
                    const QString name = QString("%1 %2, %3 stopped first")
                                             .arg(QString::fromUtf8(atom),
                                                  atomOutside ? "outside spectra" : "inside spectra",
                                                  innerFirst ? "inner" : "outer");
                    QTest::newRow(qPrintable(name)) << QString::fromUtf8(atom) << atomOutside << innerFirst;
                }
            }
        }
    }
    void loopsNestedAcrossWindows()
    {
        QFETCH(QString, atom);
        QFETCH(bool, atomOutside);
        QFETCH(bool, innerFirst);
        session::click(main1().Option12.widget());  // "10 Неон"
        goToSpectra();                               // creates the spectra window
        spectra3().Check4.setValue(1);               // neon in every demo frame
        goToAtom(atom);
        ModelWindow& a = atomWindow(atom);
        Form3& f = spectra3();

        // Progress of each loop: the angle's frames, the refresh loop's frames.
        auto atomProgress = [&a] { return a.Угол; };
        auto spectraProgress = [&f] { return double(f.statistics.frames); };
        auto atomStartStop = [&a] { session::click(a.Command2.widget()); };
        auto spectraStartStop = [&f] { session::click(f.Command3.widget()); };
        auto toAtom = [atom] { goToAtom(atom); };
        auto toSpectra = [] { goToSpectra(); };

        const auto outerProgress = atomOutside ? std::function<double()>(atomProgress) : spectraProgress;
        const auto innerProgress = atomOutside ? std::function<double()>(spectraProgress) : atomProgress;
        const auto outerStartStop = atomOutside ? std::function<void()>(atomStartStop) : spectraStartStop;
        const auto innerStartStop = atomOutside ? std::function<void()>(spectraStartStop) : atomStartStop;
        const auto toOuter = atomOutside ? std::function<void()>(toAtom) : toSpectra;
        const auto toInner = atomOutside ? std::function<void()>(toSpectra) : toAtom;
        auto moved = [atomOutside](bool outer, double from, double to) {
            const bool atomLoop = outer == atomOutside;
            return atomLoop ? framesSince(from, to) > 0 : to > from;
        };
        // What a step waits for: more frames of either loop.
        auto outerFrames = [&](int n) {
            return atomOutside ? session::frames(a, n) : session::frames(f, n);
        };
        auto innerFrames = [&](int n) {
            return atomOutside ? session::frames(f, n) : session::frames(a, n);
        };

        if (!atomOutside)
            toOuter();
        bool innerReturned = false, outerReturned = false, innerBeforeOuter = false;
        bool innerReturnedAfterFirstStop = false, bothRunning = false;
        double o1 = 0, o2 = 0, o3 = 0, o4 = 0, i1 = 0, i2 = 0, i3 = 0, i4 = 0;
        session::Script script;
        script.then(outerFrames(2), [&] { toInner(); })
            .then([&] {
                innerStartStop();  // the inner loop, inside the outer one's wait
                innerReturned = true;
                innerBeforeOuter = !outerReturned;
            })
            .then(innerFrames(2), [&] {
                o1 = outerProgress();
                i1 = innerProgress();
                bothRunning = a.Продолжать == True && f.Продолжать == True && f.runningLoops == 1;
            })
            .then(innerFrames(2), [&] {
                o2 = outerProgress();
                i2 = innerProgress();
                if (innerFirst) {
                    innerStartStop();
                } else {
                    toOuter();
                    outerStartStop();
                }
            })
            // stopped first, the inner loop ends and its click returns; the
            // stopped outer one stays held while the inner one draws on
            .then(innerFirst ? session::holds([&] { return innerReturned; },
                                              QStringLiteral("the inner loop's click to return"))
                             : innerFrames(2),
                  [&] {
                      innerReturnedAfterFirstStop = innerReturned;
                      o3 = outerProgress();
                      i3 = innerProgress();
                  })
            .then(innerFirst ? outerFrames(2) : innerFrames(2), [&] {
                o4 = outerProgress();
                i4 = innerProgress();
                if (innerFirst) {
                    toOuter();
                    outerStartStop();
                } else {
                    toInner();
                    innerStartStop();
                }
            });
        const Guard guard(60000);
        outerStartStop();
        outerReturned = true;

        QVERIFY2(!guard.fired, "the loops did not end");
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QVERIFY(innerReturned);
        QVERIFY(innerBeforeOuter);
        QVERIFY(bothRunning);
        QVERIFY(moved(false, i1, i2));  // the inner loop runs
        QCOMPARE(o2, o1);               // and holds the outer one in its wait
        if (innerFirst) {
            QVERIFY(innerReturnedAfterFirstStop);
            QVERIFY(moved(true, o3, o4));  // the outer loop goes on
        } else {
            QVERIFY(!innerReturnedAfterFirstStop);
            QVERIFY(moved(false, i3, i4));  // the inner one still runs
            QCOMPARE(o4, o2);              // the stopped outer one draws nothing more
        }
        QCOMPARE(a.Продолжать, Flag(0));
        QCOMPARE(f.Продолжать, Flag(0));
        QCOMPARE(f.runningLoops, 0);
        QCOMPARE(a.Command2.caption(), s(" Пуск"));
        QCOMPARE(f.Command3.caption(), s("Пуск"));

        if (!spectra3().isVisible())
            goToSpectra();
        spectraAnswers();
        if (QTest::currentTestFailed())
            return;
        goToAtom(atom);
        atomAnswers(a);
    }

    // A program that has been running for ten hours still waits the whole
    // frame wait, 4.5 ms in the atom windows and 5 ms in the spectra window,
    // and sleeps while it waits: over a run of frames the frames are no more
    // than the time they took allows, nor absurdly few, and the event pump
    // does not wake without end.
    //
    // While the frames are counted nothing but a look a quarter of a second
    // apart wakes the pump, so that a wait that slept through its own end
    // would draw a frame a quarter of a second at best.
    void frameWaitsAfterTenHours_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("wait");
        QTest::newRow("main window") << s("Form1") << 0.0045;
        QTest::newRow("volume view") << s("Form6") << 0.0045;
        QTest::newRow("spectra") << s("Form3") << 0.005;
    }
    void frameWaitsAfterTenHours()
    {
        QFETCH(QString, window);
        QFETCH(double, wait);
        const bool spectra = window == QLatin1String("Form3");
        if (spectra)
            goToSpectra();
        else
            goToAtom(window);
        clock::setOffsetForTesting(10 * 3600.0);

        // at least this many frames over at least this many seconds
        const int enough = 40;
        const double span = 0.2;
        // The spectra window counts its frames; an atom window's are added
        // up from its angle at every wake-up of the pump, so that even a
        // wait that spun through many turns would not count short.
        double atomFrames = 0, angleSeen = 0;
        auto readAngle = [&] {
            const double now = atomWindow(window).Угол;
            atomFrames += framesSince(angleSeen, now);
            angleSeen = now;
        };
        auto frames = [&]() -> double {
            if (spectra)
                return double(spectra3().statistics.frames);
            readAngle();
            return atomFrames;
        };
        auto button = [&]() -> QWidget* {
            return spectra ? spectra3().Command3.widget() : atomWindow(window).Command2.widget();
        };
        double t0 = 0, t1 = 0, f0 = 0, f1 = 0, byQt = 0;
        long long wakeUps = -1;
        std::unique_ptr<WakeUps> counting;
        QElapsedTimer sinceStart;
        QTimer look;
        look.setInterval(250);
        connect(&look, &QTimer::timeout, [&] {
            // so few frames in three seconds fail the bound below however many follow
            const bool timeUp = clock::seconds() - t0 > 3;
            if (!timeUp && (frames() - f0 < enough || sinceStart.elapsed() < span * 1000))
                return;
            look.stop();
            t1 = clock::seconds();
            byQt = sinceStart.nsecsElapsed() / 1e9;
            f1 = frames();
            wakeUps = counting->count;
            counting.reset();
            session::click(button());
        });
        session::Script script;
        const auto running = spectra ? session::frames(spectra3(), 2) : session::frames(atomWindow(window), 2);
        script.then(running, [&] {
            sinceStart.start();
            t0 = clock::seconds();
            if (!spectra)
                angleSeen = atomWindow(window).Угол;
            f0 = frames();
            counting = std::make_unique<WakeUps>([&] {
                if (!spectra)
                    readAngle();
            });
            look.start();
        });
        const Guard guard(60000);
        session::click(button());
        clock::setOffsetForTesting(0);
        QVERIFY2(!guard.fired, "the loop did not stop");
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QVERIFY(t0 >= 10 * 3600.0);
        const double measured = t1 - t0;
        QVERIFY(measured >= byQt * 0.9);  // the clock keeps time after ten hours
        const double counted = f1 - f0;
        const QString account = QString("%1 frames, %2 wake-ups in %3 s")
                                    .arg(counted).arg(wakeUps).arg(measured);
        // not absurdly slow either: a frame within ten waits
        QVERIFY2(counted >= measured / wait / 10, qPrintable(account));
        QVERIFY2(counted <= measured / wait + 3, qPrintable(account));
        QVERIFY2(wakeUps <= 50 * (measured / wait) + 100, qPrintable(account));
    }
};

QTEST_MAIN(StressTest)
#include "test_stress.moc"
