// The spectrum demo on the real window: the refresh loop started by "Пуск",
// the lines read from the plate's pixels during a frame wait, the scale,
// the slit, stopping, and loops that go on while hidden or nested.
#include "ScrollBars.h"
#include "Session.h"

#include "spectra/Form3.h"
#include "spectra/Rainbow.h"
#include "toolkit/Clock.h"

#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using namespace app;

namespace {

const QString s(const char* utf8) { return QString::fromUtf8(utf8); }

Colour at(const QImage& img, int x, int y) { return fromQColor(QColor(img.pixel(x, y))); }

Form3& openSpectra()
{
    session::click("Form1", "Command6");
    return session::window<Form3>("Form3");
}

int column(Form3& f, double nm) { return f.Picture1.toPixel({nm, 0}).x(); }
int row(Form3& f, double y) { return f.Picture1.toPixel({500, y}).y(); }

// Starts the demo with "Пуск" and runs each step inside a frame wait, a few
// frames after the step before it; "Стоп" follows the last one. Returns when
// the loop has ended, with what went wrong: nothing when every step ran.
QString runDemo(Form3& f, std::vector<std::function<void()>> steps)
{
    session::Guard guard(60000);
    session::Script script;
    for (auto& step : steps)
        script.then(session::frames(f, 3), step);
    script.then(session::frames(f, 3), [&f] {
        if (f.ПоказИдёт != 0)
            session::click(f.Command3.widget());
    });
    session::click(f.Command3.widget());
    if (!script.done())
        return script.failure();
    if (guard.fired)
        return QStringLiteral("the demo went on after \"Стоп\"");
    return {};
}

// Runs the demo through the steps and fails the test should a step not run.
#define RUN_DEMO(f, ...) \
    do { \
        const QString trouble = runDemo(f, __VA_ARGS__); \
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble)); \
    } while (false)

// The plate with nothing but the scale drawn on it.
QImage scaleAlone(Form3& f)
{
    f.стирание();
    f.Шкала();
    QImage img = f.Picture1.image();
    f.стирание();
    return img;
}

// The emission rows that neither the ruler's ticks nor the scale's numbers reach.
std::vector<int> emissionRows()
{
    std::vector<int> rows{117, 118};
    for (int y = 180; y < 233; ++y)
        rows.push_back(y);
    return rows;
}

bool near(Colour c, double nm, int tolerance)
{
    const auto r = spectra::rainbow::colourAt(nm);
    return std::abs(redOf(c) - r.red) <= tolerance && std::abs(greenOf(c) - r.green) <= tolerance
           && std::abs(blueOf(c) - r.blue) <= tolerance;
}

// The width of the run of pixels in one colour through a column, along a row.
int runWidth(const QImage& img, int x, int y)
{
    const QRgb c = img.pixel(x, y);
    int left = x, right = x;
    while (left > 0 && img.pixel(left - 1, y) == c)
        --left;
    while (right < img.width() - 1 && img.pixel(right + 1, y) == c)
        ++right;
    return right - left + 1;
}

} // namespace

class Form3DemoTest : public QObject {
    Q_OBJECT

private slots:
    void init() { session::start(Edition::Second); }

    void pixelColumnOfAWavelength()
    {
        Form3& f = openSpectra();
        for (double nm : {397.0, 434.0, 486.0, 590.0, 656.0, 762.0})
            QVERIFY(std::abs(column(f, nm) - (nm - 378) * 756 / 392) < 1);
    }

    // "H" at slit 3: five emission lines in the band's colours from the
    // middle down, and five black absorption lines over the band.
    void hydrogenInTheDemo()
    {
        Form3& f = openSpectra();
        session::click(f.Check1.widget());
        QCOMPARE(f.Check1.value(), 1);
        QImage frame;
        QString caption, upper, lower;
        RUN_DEMO(f, {[&] {
            frame = f.Picture1.image();
            caption = f.Command3.caption();
            upper = f.Label3.caption();
            lower = f.Label4.caption();
        }});
        QCOMPARE(caption, s("Стоп"));
        QCOMPARE(upper, s("<= Спектр  поглощения"));
        QCOMPARE(lower, s("<= Спектр  излучения"));
        QCOMPARE(f.Command3.caption(), s("Пуск"));

        const double hydrogen[] = {656, 486, 434, 410, 397};
        const int bandRows = row(f, -40);  // 93: the last row of an absorption line
        QCOMPARE(bandRows, 93);
        for (double nm : hydrogen) {
            const int c = column(f, nm);
            const Colour colour = f.Picture1.pictureColour({nm, -100});
            QVERIFY2(near(colour, nm, 16), qPrintable(QString::number(nm)));
            for (int x = c - 1; x <= c + 1; ++x) {
                for (int y : emissionRows())
                    QCOMPARE(at(frame, x, y), colour);
                for (int y = 0; y <= bandRows; ++y)
                    QCOMPARE(at(frame, x, y), colour::Black);
                // the rainbow shows again just below the absorption line
                QCOMPARE(at(frame, x, bandRows + 2), f.Picture1.pictureColour(f.Picture1.toUser(QPointF(x + 0.5, bandRows + 2.5))));
            }
            // three pixels wide: the neighbours keep the background
            QCOMPARE(at(frame, c - 2, 200), colour::Black);
            QCOMPARE(at(frame, c + 2, 200), colour::Black);
            QVERIFY(at(frame, c + 3, 50) != colour::Black);
        }
    }

    void noGasDrawsOnlyTheScale()
    {
        Form3& f = openSpectra();
        QImage frame;
        RUN_DEMO(f, {[&] { frame = f.Picture1.image(); }});
        const QImage reference = scaleAlone(f);
        QVERIFY(frame == reference);
        // and the scale is really there
        f.стирание();
        QVERIFY(frame != f.Picture1.image());
    }

    // Ticking a gas shows it from the next frame on; unticking removes it.
    void gasTickedAndUntickedDuringTheDemo()
    {
        Form3& f = openSpectra();
        QImage before, ticked, unticked;
        RUN_DEMO(f, {[&] {
                         before = f.Picture1.image();
                         session::click(f.Check1.widget());
                     },
                     [&] {
                         ticked = f.Picture1.image();
                         session::click(f.Check1.widget());
                     },
                     [&] { unticked = f.Picture1.image(); }});
        const int c = column(f, 486);
        const Colour cyan = f.Picture1.pictureColour({486, -100});
        QCOMPARE(at(before, c, 200), colour::Black);
        QCOMPARE(at(ticked, c, 200), cyan);
        QCOMPARE(at(ticked, c, 50), colour::Black);
        QCOMPARE(at(unticked, c, 200), colour::Black);
        QCOMPARE(at(unticked, c, 50), f.Picture1.pictureColour({486, -100}));
        QCOMPARE(f.Check1.value(), 0);
    }

    void slitBarDuringTheDemoAndStopped()
    {
        Form3& f = openSpectra();
        f.Check1.setValue(1);
        QImage narrow, wide;
        QString label;
        RUN_DEMO(f, {[&] {
                         narrow = f.Picture1.image();
                         f.HScroll1.setValue(10);
                         label = f.Label2.caption();
                     },
                     [&] { wide = f.Picture1.image(); }});
        QCOMPARE(label, s("Ширина щели каллиматора  1 мм"));
        for (double nm : {656.0, 486.0, 434.0}) {
            const int c = column(f, nm);
            QCOMPARE(runWidth(narrow, c, 200), 3);
            QCOMPARE(runWidth(wide, c, 200), 10);
            QCOMPARE(runWidth(wide, c, 40), 10);
            // the wide line stays centred on its column
            QCOMPARE(at(wide, c - 4, 200), f.Picture1.pictureColour({nm, -100}));
            QCOMPARE(at(wide, c + 4, 200), f.Picture1.pictureColour({nm, -100}));
        }
        // stopped: only the label and the slit change
        const QImage kept = f.Picture1.image();
        f.HScroll1.setValue(5);
        QCOMPARE(f.Щель, std::int16_t(5));
        QCOMPARE(f.Label2.caption(), s("Ширина щели каллиматора  .5 мм"));
        QVERIFY(f.Picture1.image() == kept);
    }

    // While the pupil drags the slit bar's thumb, the frames follow the
    // hand; the label and the lines do not wait for the thumb to be let go.
    void slitFollowsTheDraggedThumb()
    {
        Form3& f = openSpectra();
        f.Check1.setValue(1);
        QWidget* bar = f.HScroll1.widget();
        const QPoint grab = scrollbars::thumbOf(bar);
        const QPoint end(bar->width() - 2, grab.y());
        QString labelWhileHeld;
        QImage frameWhileHeld;
        std::int16_t slitWhileHeld = 0;
        RUN_DEMO(f, {[&] {
                         QTest::mousePress(bar, Qt::LeftButton, {}, grab);
                         QTest::mouseMove(bar, end);
                     },
                     [&] {
                         labelWhileHeld = f.Label2.caption();
                         slitWhileHeld = f.Щель;
                         frameWhileHeld = f.Picture1.image();
                         QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
                     }});
        QCOMPARE(labelWhileHeld, s("Ширина щели каллиматора  1 мм"));
        QCOMPARE(slitWhileHeld, std::int16_t(10));
        QCOMPARE(runWidth(frameWhileHeld, column(f, 656), 200), 10);
        QCOMPARE(f.HScroll1.value(), 10);
    }

    // "Стоп": the last frame stays, with the scale drawn again over it; a new
    // "Пуск" draws over it and the first clear removes both.
    void stopLeavesTheLastFrame()
    {
        Form3& f = openSpectra();
        f.Check11.setValue(1);
        RUN_DEMO(f, {});
        QCOMPARE(f.Продолжать, Flag(0));
        QCOMPARE(f.ПоказИдёт, Flag(0));
        QCOMPARE(f.Command3.caption(), s("Пуск"));
        const QImage last = f.Picture1.image();
        const int c = column(f, 760);
        QCOMPARE(at(last, c, 200), f.Picture1.pictureColour({760, -100}));
        QCOMPARE(at(last, c, 20), colour::Black);
        // a while later the plate still shows it
        session::wait(30);
        QVERIFY(f.Picture1.image() == last);

        f.Check11.setValue(0);
        f.Check1.setValue(1);
        QImage next;
        RUN_DEMO(f, {[&] { next = f.Picture1.image(); }});
        QCOMPARE(at(next, c, 200), colour::Black);
        QCOMPARE(at(next, column(f, 656), 200), f.Picture1.pictureColour({656, -100}));
    }

    // Ticks every 2 nm, longer every 10 and 50 nm, eight numbers 400 to 750.
    void scaleTicksAndNumbers()
    {
        Form3& f = openSpectra();
        const QImage img = scaleAlone(f);
        const int base = row(f, 5), shortRow = row(f, 24), middleRow = row(f, 32), longRow = row(f, 50);
        for (int x = column(f, 380); x < 756; ++x)
            QCOMPARE(at(img, x, base), colour::White);  // the base line runs to the right edge
        for (int i = 380; i <= 770; i += 2) {
            const int c = std::min(755, column(f, i));
            const bool edge = column(f, i) > 755;  // 770 nm: half of its tick lies off the plate
            QCOMPARE(at(img, c, shortRow), colour::White);
            if (i % 10 == 0) {
                if (!edge)
                    QCOMPARE(at(img, c - 1, middleRow), colour::White);
                QCOMPARE(at(img, c, middleRow), colour::White);
            } else {
                QCOMPARE(at(img, c, middleRow), colour::Black);
                QCOMPARE(at(img, c - 1, shortRow), colour::Black);  // one pixel wide
            }
            if (i % 50 == 0) {
                QCOMPARE(at(img, c - 1, longRow), colour::White);
                QCOMPARE(at(img, c, longRow), colour::White);
            } else {
                QCOMPARE(at(img, c, longRow), colour::Black);
            }
        }
        // eight numbers, each beginning 10 nm left of its tick, nothing else below
        auto whiteIn = [&](int x0, int x1) {
            int n = 0;
            for (int y = row(f, 58); y < 233; ++y)
                for (int x = std::max(0, x0); x < std::min(756, x1); ++x)
                    n += at(img, x, y) == colour::White ? 1 : 0;
            return n;
        };
        QCOMPARE(whiteIn(0, column(f, 390)), 0);
        for (int i = 400; i <= 750; i += 50) {
            const int start = column(f, i - 10);
            QVERIFY2(whiteIn(start, start + 45) > 40, qPrintable(QString::number(i)));
            QCOMPARE(whiteIn(start + 50, column(f, i + 40)), 0);
        }
        // the label dots are black with nothing under them
        for (int i = 400; i <= 750; i += 50)
            QCOMPARE(at(img, column(f, i - 10), row(f, 65)), colour::Black);
    }

    // A label's dot takes the colour the plate shows under its tick at y 150.
    void labelDotTakesALinesColour()
    {
        Form3& f = openSpectra();
        f.Check11.setValue(1);
        QImage frame;
        RUN_DEMO(f, {[&] { frame = f.Picture1.image(); }});
        const QPoint dot = f.Picture1.toPixel({690, 65});
        const Colour line700 = f.Picture1.pictureColour({700, -100});
        QCOMPARE(at(frame, column(f, 700), row(f, 150)), line700);
        QCOMPARE(at(frame, dot.x(), dot.y()), line700);
        const QPoint dot750 = f.Picture1.toPixel({740, 65});
        QCOMPARE(at(frame, dot750.x(), dot750.y()), f.Picture1.pictureColour({750, -100}));
        // no xenon line under 400 nm: that dot stays black
        const QPoint dot400 = f.Picture1.toPixel({390, 65});
        QCOMPARE(at(frame, dot400.x(), dot400.y()), colour::Black);
    }

    // Lines take the picture's colour, not what is drawn over the sample point.
    void drawingOrderAndColourSamples()
    {
        Form3& f = openSpectra();
        f.Check3.setValue(1);
        f.Check4.setValue(1);
        f.HScroll1.setValue(10);
        QImage frame;
        RUN_DEMO(f, {[&] { frame = f.Picture1.image(); }});
        const Colour c590 = f.Picture1.pictureColour({590, -100});
        const Colour c588 = f.Picture1.pictureColour({588, -100});
        QVERIFY(c590 != colour::Black && c588 != colour::Black);
        QVERIFY(near(c590, 590, 16));
        const int x590 = column(f, 590), x588 = column(f, 588);
        QCOMPARE(x590 - x588, 3);  // 3.9 pixels apart
        // the neon line at 590, drawn last there, over sodium's two lines
        for (int x = x590 - 5; x <= x590 + 4; ++x)
            QCOMPARE(at(frame, x, 200), c590);
        // left of it the later sodium line at 588
        QCOMPARE(at(frame, x588 - 5, 200), c588);
        QCOMPARE(at(frame, x590 - 6, 200), c588);
        for (int x = x588 - 5; x <= x590 + 4; ++x)
            QCOMPARE(at(frame, x, 20), colour::Black);
    }

    // "Возврат" during the demo: the loop keeps drawing on the hidden plate,
    // and coming back shows it still running.
    void demoGoesOnWhileHidden()
    {
        Form3& f = openSpectra();
        bool hidden = false, shownAgain = false;
        QImage whileHidden, afterReturn;
        QString caption;
        RUN_DEMO(f, {[&] {
                         session::click(f.Command5.widget());
                         hidden = !f.isVisible() && forms::get(QStringLiteral("Form1")).isVisible();
                         f.Check1.setValue(1);
                     },
                     [&] {
                         whileHidden = f.Picture1.image();
                         session::click("Form1", "Command6");
                         shownAgain = f.isVisible();
                     },
                     [&] {
                         afterReturn = f.Picture1.image();
                         caption = f.Command3.caption();
                     }});
        QVERIFY(hidden);
        QVERIFY(shownAgain);
        QCOMPARE(caption, s("Стоп"));
        const int c = column(f, 434);
        const Colour blue = f.Picture1.pictureColour({434, -100});
        QCOMPARE(at(whileHidden, c, 200), blue);
        QCOMPARE(at(afterReturn, c, 200), blue);
    }

    // "Стоп" and then "Пуск" in the same frame wait: the new demo runs nested
    // inside the ending loop, and one "Стоп" ends both.
    void startInTheLastWaitNestsALoop()
    {
        Form3& f = openSpectra();
        int depthInside = 0;
        QString captionInside;
        session::Guard guard(60000);
        session::Script script;
        script.then(session::frames(f, 3), [&] {
            session::click(f.Command3.widget());  // "Стоп"
            session::click(f.Command3.widget());  // "Пуск" again, in the same wait
        });
        script.then(session::frames(f, 3), [&] {
            depthInside = f.runningLoops;
            captionInside = f.Command3.caption();
            session::click(f.Command3.widget());
        });
        session::click(f.Command3.widget());
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QVERIFY(!guard.fired);
        QCOMPARE(depthInside, 2);
        QCOMPARE(captionInside, s("Стоп"));
        QCOMPARE(f.runningLoops, 0);
        QCOMPARE(f.Command3.caption(), s("Пуск"));
    }

    // "Стоп" and "Пуск" again and again inside the waits: the nesting stops
    // at its bound, the demo goes on in the loop that runs, one "Стоп" ends all.
    void startStopAgainAndAgain()
    {
        Form3& f = openSpectra();
        f.Check1.setValue(1);
        const int rounds = 2 * Form3::MaxNestedLoops + 5;
        int done = 0, deepest = 0;
        QImage last;
        std::function<void()> round = [&] {
            deepest = std::max(deepest, f.runningLoops);
            if (++done < rounds) {
                session::click(f.Command3.widget());  // "Стоп"
                session::after(2, round);
                session::click(f.Command3.widget());  // "Пуск" in the same wait
                return;
            }
            last = f.Picture1.image();
            session::click(f.Command3.widget());
        };
        session::after(2, round);
        session::click(f.Command3.widget());
        QCOMPARE(done, rounds);
        QVERIFY(deepest <= Form3::MaxNestedLoops);
        QVERIFY(deepest >= Form3::MaxNestedLoops - 1);
        QCOMPARE(f.runningLoops, 0);
        QCOMPARE(f.Command3.caption(), s("Пуск"));
        QCOMPARE(at(last, column(f, 656), 200), f.Picture1.pictureColour({656, -100}));
    }

    // Each frame is drawn and then waits at least 5 ms with the events
    // handled: the loop does not spin. However busy the machine, a run lasts
    // at least its drawing time and 5 ms for every frame.
    void framesAreWaitedFor()
    {
        Form3& f = openSpectra();
        const Form3::FrameStatistics before = f.statistics;
        const double start = app::clock::seconds();
        RUN_DEMO(f, {[] {}, [] {}});
        const double run = app::clock::seconds() - start;
        const long long frames = f.statistics.frames - before.frames;
        const double waited = run - (f.statistics.drawingSeconds - before.drawingSeconds);
        QVERIFY2(frames >= 9, qPrintable(QString::number(frames)));
        QVERIFY2(waited >= 0.005 * frames - 1e-6,
                 qPrintable(QString("%1 frames, %2 s outside drawing").arg(frames).arg(waited)));
    }
};

QTEST_MAIN(Form3DemoTest)
#include "test_form3_demo.moc"
