// The animation of the main window: the start/stop button, pause and
// resume on the model area, the direction options, "Следы", "Очистка",
// resizes while it runs, the angle's turn, the hidden window, the first
// edition's stop, and the frame wait of a program that has run for days.
//
// A click that starts the loop returns only when the loop ends, so every
// later action is a step of a script written before it; each step waits for
// the frames or the state it needs rather than for a time.
#include "Pixels.h"
#include "Session.h"

#include "atom/Form1.h"
#include "atom/Geometry.h"
#include "toolkit/Clock.h"

#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

using namespace app;

namespace {

using pixels::framesSince;
using pixels::colourAt;
using pixels::count;
using pixels::near;

QPoint innerOrbitTop(const DrawingSurface& s)
{
    return s.toPixel({0, 0}) - QPoint(0, static_cast<int>(std::lround(20 * s.pixelsPerUnitX() * 0.8)));
}

} // namespace

class Form1AnimationTest : public QObject {
    Q_OBJECT

    Form1& f() { return session::window<Form1>("Form1"); }
    QWidget* area() { return f().Picture1.widget(); }
    QString s(const char* utf8) { return QString::fromUtf8(utf8); }

    // Starts the loop with `start` and fails if it is still running after
    // a minute, which then stops it; a script's own deadline fails a stuck
    // step long before.
    void run(const std::function<void()>& start)
    {
        const session::Guard guard(60000);
        start();
        QVERIFY2(!guard.fired, "the animation did not stop");
    }
    void startByButton() { run([this] { session::click(f().Command2.widget()); }); }

    // Whether the angle moves over a short while.
    bool moving()
    {
        const double before = f().Угол;
        session::wait(40);
        return f().Угол != before;
    }

private slots:
    void init() { session::start(Edition::Second); }

    // Right after start-up with no element: "Стоп", "Ядро атома", the
    // nucleus with the blue overlay; the stop gives " Пуск" and keeps the
    // last frame and the angle reached.
    void startAndStop()
    {
        QString caption, label;
        QImage frame;
        session::Script script;
        script.then(session::frames(f(), 8), [&] {
            caption = f().Command2.caption();
            label = f().Label1.caption();
            frame = f().Picture1.image();
            session::click(f().Command2.widget());
        });
        startByButton();
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QCOMPARE(caption, s("Стоп"));
        QCOMPARE(label, s("Ядро атома"));
        QCOMPARE(colourAt(frame, f().Picture1.toPixel({0, 0})), colour::Red);
        QVERIFY(near(frame, innerOrbitTop(f().Picture1), colour::Blue));
        QCOMPARE(f().Command2.caption(), s(" Пуск"));
        QCOMPARE(f().КнопкаПуск, True);
        QCOMPARE(f().Продолжать, Flag(0));
        QCOMPARE(f().ОрбитыПоказаны, True);
        QCOMPARE(f().ЯдроПоказано, 1);
        QVERIFY(f().Option13.value());  // the second edition leaves the direction
        QCOMPARE(colourAt(f().Picture1.image(), f().Picture1.toPixel({0, 0})), colour::Red);
        const double reached = f().Угол;
        QVERIFY(reached > 0.05);
        QVERIFY(!moving());
        // a new start goes on from there
        double resumedAt = 0;
        session::Script again;
        again.then(session::frames(f(), 3), [&] {
            resumedAt = f().Угол;
            session::click(f().Command2.widget());
        });
        startByButton();
        QVERIFY2(again.done(), qPrintable(again.failure()));
        QVERIFY(resumedAt > reached);
        QVERIFY(framesSince(reached, resumedAt) < 100);
    }

    // An element chosen before the start names itself from the first frame;
    // the frames show its electrons where the geometry puts them.
    void elementDuringTheAnimation()
    {
        session::click(f().Option12.widget());
        QString label;
        bool electronsInPlace = true;
        session::Script script;
        script.then(session::frames(f(), 2), [&] {
            label = f().Label1.caption();
            const QImage img = f().Picture1.image();
            const atom::Positions p = atom::planarPositions(f().Угол, f().Направление, f().Радиус, f().Сдвиг);
            for (const atom::Point e : p)
                electronsInPlace &= near(img, f().Picture1.toPixel(QPointF(float(e.x), float(e.y))), colour::Red);
            session::click(f().Command2.widget());
        });
        startByButton();
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QCOMPARE(label, s("Неон"));
        QVERIFY(electronsInPlace);
    }

    // A left press pauses: the button still reads "Стоп"; pressing it then
    // gives " Пуск" without any movement, and a second press starts again.
    void pauseThenStop()
    {
        session::Script script;
        script.then(session::frames(f(), 3), [&] { session::press(area(), Qt::LeftButton, {10, 10}); });
        startByButton();
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QCOMPARE(f().Command2.caption(), s("Стоп"));
        QCOMPARE(f().КнопкаПуск, Flag(0));
        QVERIFY(!moving());
        session::click(f().Command2.widget());  // the stop branch: no loop
        QCOMPARE(f().Command2.caption(), s(" Пуск"));
        QVERIFY(!moving());
        session::Script again;
        again.then(session::frames(f(), 2), [&] { session::click(f().Command2.widget()); });
        const double before = f().Угол;
        startByButton();
        QVERIFY2(again.done(), qPrintable(again.failure()));
        QVERIFY(f().Угол != before);
        QCOMPARE(f().Command2.caption(), s(" Пуск"));
        // a left press when idle changes nothing
        session::press(area(), Qt::LeftButton, {10, 10});
        QCOMPARE(f().КнопкаПуск, True);
    }

    // A double click on the idle model area starts the animation without
    // touching the button; one press of it then stops.
    void doubleClickStartsFromIdle()
    {
        QString caption;
        bool running = false;
        session::Script script;
        script.then(session::frames(f(), 3), [&] {
            caption = f().Command2.caption();
            running = f().Продолжать == True && f().КнопкаПуск == 0;
            session::click(f().Command2.widget());
        });
        run([&] { session::doubleClick(area(), {10, 10}); });
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QCOMPARE(caption, s("Пуск"));
        QVERIFY(running);
        QCOMPARE(f().Command2.caption(), s(" Пуск"));
        QVERIFY(!moving());
    }

    // A double click while running pauses and resumes in one loop; a double
    // click when paused resumes. No call from inside the frame wait runs
    // frames of its own.
    void doubleClickWhileRunningAndPaused()
    {
        bool nested = false, stillRunning = false;
        session::Script script;
        script.then(session::frames(f(), 3), [&] {
            const double before = f().Угол;
            session::doubleClick(area(), {10, 10});
            nested |= f().Угол != before;
        });
        script.then(session::frames(f(), 3), [&] {
            stillRunning = f().Продолжать == True;
            session::press(area(), Qt::LeftButton, {10, 10});  // pause
        });
        startByButton();
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QVERIFY(!nested);
        QVERIFY(stillRunning);
        QVERIFY(!moving());
        session::Script resumed;
        resumed.then(session::frames(f(), 3), [&] { session::click(f().Command2.widget()); });
        run([&] { session::doubleClick(area(), {10, 10}); });  // resume from the pause
        QVERIFY2(resumed.done(), qPrintable(resumed.failure()));
        QCOMPARE(f().Command2.caption(), s(" Пуск"));
        QVERIFY(!moving());
    }

    // A resize lays the window out again: while idle it selects "Назад",
    // while paused it changes nothing else, while running it starts no
    // second loop and keeps the direction.
    void resizes()
    {
        session::click(f().Option14.widget());
        f().resizeInner(16000, 9000);
        QApplication::processEvents();
        QVERIFY(f().Option13.value());
        QCOMPARE(f().Направление, 1);
        QCOMPARE(f().БезОрбит, Flag(0));

        bool nested = false, forwards = false;
        int placed = 0;
        session::Script script;
        script.then(session::frames(f(), 3), [&] { session::click(f().Option14.widget()); });
        script.then(session::frames(f(), 3), [&] {
            const double before = f().Угол;
            f().resizeInner(17010, 9510);
            QApplication::processEvents();
            nested |= f().Угол != before;
            placed = f().Command1.left();
            forwards = f().Option14.value();
        });
        script.then(session::frames(f(), 3), [&] { session::press(area(), Qt::LeftButton, {10, 10}); });
        startByButton();
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QVERIFY(!nested);
        QCOMPARE(placed, 17010 - 1500);
        QVERIFY(forwards);
        QCOMPARE(f().Направление, -1);
        // paused: the layout changes nothing else
        f().resizeInner(15060, 8595);
        QApplication::processEvents();
        QVERIFY(f().Option14.value());
        QCOMPARE(f().Command1.left(), 15060 - 1500);
        QVERIFY(!moving());
        // one press of the button ends it all
        session::click(f().Command2.widget());
        QCOMPARE(f().Command2.caption(), s(" Пуск"));
        QVERIFY(!moving());
    }

    // "Вперёд" while running reverses both shells from the next frame and
    // leaves the overlay out; "Назад" brings both back.
    void directionWhileRunning()
    {
        session::click(f().Option12.widget());
        bool overlayBefore = false, overlayForwards = true, overlayBack = false;
        int directionForwards = 0;
        double a1 = 0, a2 = 0;
        session::Script script;
        script.then(session::frames(f(), 3), [&] {
            overlayBefore = near(f().Picture1.image(), innerOrbitTop(f().Picture1), colour::Blue);
            session::click(f().Option14.widget());
        });
        script.then(session::frames(f(), 3), [&] {
            overlayForwards = near(f().Picture1.image(), innerOrbitTop(f().Picture1), colour::Blue);
            directionForwards = f().Направление;
            a1 = f().Угол;
            // the inner electron now at -angle
            const QPoint e = f().Picture1.toPixel(QPointF(float(20 * std::cos(-f().Угол)), float(20 * std::sin(-f().Угол))));
            overlayForwards |= !near(f().Picture1.image(), e, colour::Red);
            session::click(f().Option13.widget());
        });
        script.then(session::frames(f(), 3), [&] {
            overlayBack = near(f().Picture1.image(), innerOrbitTop(f().Picture1), colour::Blue);
            a2 = f().Угол;
            session::click(f().Command2.widget());
        });
        startByButton();
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QVERIFY(overlayBefore);
        QVERIFY(!overlayForwards);
        QCOMPARE(directionForwards, -1);
        QVERIFY(overlayBack);
        QCOMPARE(f().Направление, 1);
        QVERIFY(a2 > a1);  // the angle itself always grows
    }

    // "Очистка" while running: the area stays empty, "Очищено", no element
    // and no direction selected, the button still "Стоп"; its next press
    // stops; the next start writes "Ядро атома" again and keeps the last
    // direction.
    void clearingWhileRunning()
    {
        session::click(f().Option12.widget());
        session::click(f().Option14.widget());
        session::Script script;
        script.then(session::frames(f(), 3), [&] { session::click(f().Command4.widget()); });
        startByButton();
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QCOMPARE(count(f().Picture1.image(), colour::White),
                 f().Picture1.image().width() * f().Picture1.image().height());
        QCOMPARE(f().Label1.caption(), s("Очищено"));
        QCOMPARE(f().Command2.caption(), s("Стоп"));
        QCOMPARE(f().ЯдроПоказано, 0);
        for (OptionButton* o : {&f().Option3, &f().Option7, &f().Option12, &f().Option13, &f().Option14})
            QVERIFY(!o->value());
        session::click(f().Command2.widget());
        QCOMPARE(f().Command2.caption(), s(" Пуск"));

        QString label;
        session::Script again;
        again.then(session::frames(f(), 3), [&] {
            label = f().Label1.caption();
            session::click(f().Command2.widget());
        });
        startByButton();
        QVERIFY2(again.done(), qPrintable(again.failure()));
        QCOMPARE(label, s("Ядро атома"));
        QCOMPARE(f().Направление, -1);  // neither option: the last direction holds
    }

    // Idle and paused, "Очистка" clears and changes no state of the loop.
    void clearingWhenIdle()
    {
        session::click(f().Option12.widget());
        f().Check1.setValue(1);
        session::click(f().Command4.widget());
        QCOMPARE(f().Label1.caption(), s("Очищено"));
        QCOMPARE(f().Check1.value(), 0);
        QCOMPARE(f().КнопкаПуск, True);
        QCOMPARE(f().Command2.caption(), s("Пуск"));
        QCOMPARE(count(f().Picture1.image(), colour::Red), 0);
    }

    // "Следы": nothing is cleared between frames; the stop unticks it but
    // leaves the trails.
    void traces()
    {
        session::click(f().Option12.widget());
        f().Check1.setValue(1);
        int redWhileRunning = 0;
        session::Script script;
        script.then(session::frames(f(), 8), [&] {
            redWhileRunning = count(f().Picture1.image(), colour::Red);
            session::click(f().Command2.widget());
        });
        const int oneFrame = count(f().Picture1.image(), colour::Red);
        startByButton();
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QCOMPARE(f().Check1.value(), 0);
        QVERIFY(redWhileRunning > 3 * oneFrame);
        QVERIFY(count(f().Picture1.image(), colour::Red) >= redWhileRunning);
    }

    // The angle goes from 6.28 back to 0.01, never to 0 or above 6.283;
    // the spacing changes sign every frame.
    void angleWraps()
    {
        f().Угол = 6.26;
        bool inRange = true;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] { inRange &= f().Угол > 0 && f().Угол < 6.283; });
        probe.start(1);
        session::Script script;
        script.then(session::frames(f(), 6), [&] { session::click(f().Command2.widget()); });
        const double spacing = f().Сдвиг;
        startByButton();
        probe.stop();
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QVERIFY(inRange);
        QVERIFY(f().Угол < 1);
        const int frames = framesSince(6.26, f().Угол);
        QVERIFY(frames > 2);
        QCOMPARE(f().Сдвиг, frames % 2 ? -spacing : spacing);
    }

    // Hidden by "Справка", the window goes on animating; shown again it is
    // still running.
    void runsWhileHidden()
    {
        bool hidden = false;
        double a1 = 0, a2 = 0;
        session::Script script;
        script.then(session::frames(f(), 2), [&] { session::click(f().Command7.widget()); });
        script.then(session::holds([&] { return !f().isVisible(); }, "Form1 hidden"), [&] {
            hidden = !f().isVisible();
            a1 = f().Угол;
        });
        script.then(session::frames(f(), 3), [&] {
            a2 = f().Угол;
            forms::show("Form1");
        });
        script.then(session::holds([&] { return f().isVisible(); }, "Form1 shown"),
                    [&] { session::click(f().Command2.widget()); });
        startByButton();
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QVERIFY(hidden);
        QVERIFY(a2 > a1);
        QVERIFY(f().isVisible());
    }

    // The first edition's stop also selects "Вперёд": the next start runs
    // backwards without the overlay, until a resize when idle selects "Назад".
    void firstEditionStopSelectsForward()
    {
        session::start(Edition::First);
        session::click(f().Option12.widget());
        session::Script script;
        script.then(session::frames(f(), 3), [&] { session::click(f().Command2.widget()); });
        startByButton();
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QVERIFY(f().Option14.value());
        QVERIFY(!f().Option13.value());
        QCOMPARE(f().Направление, -1);
        QCOMPARE(f().БезОрбит, True);
        bool overlay = true;
        session::Script again;
        again.then(session::frames(f(), 3), [&] {
            overlay = near(f().Picture1.image(), innerOrbitTop(f().Picture1), colour::Blue);
            session::click(f().Command2.widget());
        });
        startByButton();
        QVERIFY2(again.done(), qPrintable(again.failure()));
        QVERIFY(!overlay);
        f().resizeInner(16000, 9000);
        QApplication::processEvents();
        QVERIFY(f().Option13.value());
        QCOMPARE(f().Направление, 1);
    }

    // "Рисунок" right after a stop redraws the model; only the second press
    // shows the orbit picture. During the animation a press only redraws.
    void orbitPictureAfterAStop()
    {
        session::Script script;
        script.then(session::frames(f(), 2), [&] { session::click(f().Command2.widget()); });
        startByButton();
        QVERIFY2(script.done(), qPrintable(script.failure()));
        session::click(f().Command3.widget());
        QCOMPARE(f().ОрбитыПоказаны, Flag(0));
        QCOMPARE(f().ЦветОрбит, colour::Cyan);
        session::click(f().Command3.widget());
        QCOMPARE(f().ОрбитыПоказаны, True);
        QCOMPARE(f().ЦветОрбит, colour::Blue);
    }

    // What the screen shows is what the model area holds, frame after frame.
    void screenFollowsTheDrawing()
    {
        session::click(f().Option12.widget());
        session::Script script;
        script.then(session::frames(f(), 3), [&] { session::click(f().Command2.widget()); });
        startByButton();
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QApplication::processEvents();
        const QPoint origin = f().Picture1.widget()->mapTo(&f(), QPoint(0, 0));
        const QImage screen = f().screen()->grabWindow(f().winId()).toImage()
                                  .convertToFormat(QImage::Format_RGB32)
                                  .copy(QRect(origin, f().Picture1.image().size()));
        QCOMPARE(screen, f().Picture1.image());
    }

    // A program that has run for eleven days still waits 4.5 ms a frame:
    // the wait's start is kept in double precision.
    void frameWaitAfterDays()
    {
        clock::setOffsetForTesting(1e6);
        double started = 0, from = 0;
        session::Script script;
        script.then([&] {
            started = clock::seconds();
            from = f().Угол;
        });
        // thirty frames span more than 1/16 s, the step of a single-precision
        // clock after eleven days: a wait timed by one lets bursts through
        script.then(session::frames(f(), 30), [&] { session::click(f().Command2.widget()); });
        startByButton();
        const double elapsed = clock::seconds() - started;
        clock::setOffsetForTesting(0);
        QVERIFY2(script.done(), qPrintable(script.failure()));
        const int frames = framesSince(from, f().Угол);
        QVERIFY(frames >= 1);
        QVERIFY2(frames <= elapsed / 0.0045 + 2, qPrintable(QString("%1 frames in %2 s").arg(frames).arg(elapsed)));
    }
};

QTEST_MAIN(Form1AnimationTest)
#include "test_form1_animation.moc"
