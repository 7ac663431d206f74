// The wavelength and colour probe: a press on the spectrum plate names the
// wavelength and its colour band, paints the text strip in the colour under
// the pointer, draws a mark as wide as the slit and the scale over it.
#include "Pixels.h"
#include "Session.h"

#include "spectra/Form3.h"

#include <QTest>

#include <cmath>

using namespace app;

namespace {

const QString s(const char* utf8) { return QString::fromUtf8(utf8); }

Colour at(const QImage& img, int x, int y) { return fromQColor(QColor(img.pixel(x, y))); }

Form3& openSpectra()
{
    session::click("Form1", "Command6");
    return session::window<Form3>("Form3");
}

// The pixel of the plate that holds a point in the plate's units.
QPoint pixelOf(Form3& f, double x, double y) { return f.Picture1.toPixel({x, y}); }

// A press (and release) of a button on the plate over a point.
void probe(Form3& f, double x, double y, Qt::MouseButton b = Qt::LeftButton,
           Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    const QPoint p = pixelOf(f, x, y);
    QTest::mousePress(f.Picture1.widget(), b, keys, p);
    QTest::mouseRelease(f.Picture1.widget(), b, keys, p);
}

// Where the press lands in the plate's units: the centre of the pixel.
double pressedX(Form3& f, double x) { return f.Picture1.toUser(QPointF(pixelOf(f, x, 0).x() + 0.5, 0)).x(); }

QString instructions(Form3& f) { return f.Инструкция1 + f.Инструкция2; }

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

int brightness(Colour c) { return (redOf(c) + greenOf(c) + blueOf(c)) / 3; }

} // namespace

class Form3ProbeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { session::start(Edition::Second); }

    void resultText_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("result");
        // five blanks, the nanometres, " нм   ", the micrometres, " мкм.  Цвет ", the band
        // 656 lies in the orange band (630 < nm <= 660)
        QTest::newRow("656.3, the worked example")
            << 656.3 << s("      656 нм    .656 мкм.  Цвет  оранжевый");
        QTest::newRow("500.6 drops its fraction")
            << 500.6 << s("      500 нм    .5 мкм.  Цвет  зелёный");
        QTest::newRow("380.3") << 380.3 << s("      380 нм    .38 мкм.  Цвет  фиолетовый");
        QTest::newRow("700.3") << 700.3 << s("      700 нм    .7 мкм.  Цвет  красный");
        QTest::newRow("640.2") << 640.2 << s("      640 нм    .64 мкм.  Цвет  оранжевый");
        QTest::newRow("589.6") << 589.6 << s("      589 нм    .589 мкм.  Цвет  жёлтый");
        QTest::newRow("470.5") << 470.5 << s("      470 нм    .47 мкм.  Цвет  голубой");
        QTest::newRow("430.5") << 430.5 << s("      430 нм    .43 мкм.  Цвет  синий");
        QTest::newRow("378.3, the left edge") << 378.3 << s("      378 нм    .378 мкм.  Цвет  фиолетовый");
        QTest::newRow("769.7, the right edge") << 769.7 << s("      769 нм    .769 мкм.  Цвет  красный");
    }
    void resultText()
    {
        QFETCH(double, x);
        QFETCH(QString, result);
        Form3& f = openSpectra();
        // the press lands on the centre of the pixel, within the same whole nanometre
        QCOMPARE(std::floor(pressedX(f, x)), std::floor(x));
        probe(f, x, 150);
        QCOMPARE(f.Label1.caption(), instructions(f) + result);
        QCOMPARE(f.ДлинаВолны, float(std::floor(x)));
    }

    void everyButtonProbesAlike_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("keys");
        QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::NoModifier);
        QTest::newRow("right") << int(Qt::RightButton) << int(Qt::NoModifier);
        QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::NoModifier);
        QTest::newRow("left with shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier);
    }
    void everyButtonProbesAlike()
    {
        QFETCH(int, button);
        QFETCH(int, keys);
        Form3& f = openSpectra();
        probe(f, 656.3, -100, Qt::MouseButton(button), Qt::KeyboardModifiers(keys));
        QCOMPARE(f.Label1.caption(), instructions(f) + s("      656 нм    .656 мкм.  Цвет  оранжевый"));
        QCOMPARE(f.ЧислоМеток, 1);
    }

    // The strip takes the colour under the pointer, with legible text on it.
    void stripColours()
    {
        Form3& f = openSpectra();
        // the rainbow band: its colour there, and the mark below in that colour
        probe(f, 580.4, -100);
        const Colour yellow = f.Picture1.pictureColour({580.4, -100});
        QCOMPARE(f.Label1.backColour(), yellow);
        QCOMPARE(f.Label1.foreColour(), colour::Black);
        const QPoint mark = pixelOf(f, 580.4, 190);
        QCOMPARE(at(f.Picture1.image(), mark.x(), mark.y()), yellow);

        probe(f, 400.2, -100);  // dark violet
        QCOMPARE(f.Label1.backColour(), f.Picture1.pictureColour({400.2, -100}));
        QCOMPARE(f.Label1.foreColour(), colour::White);

        // the black lower part
        probe(f, 520.5, 180);
        QCOMPARE(f.Label1.backColour(), colour::Black);
        QCOMPARE(f.Label1.foreColour(), colour::White);

        // the printed ruler's white bar, then a white tick of the drawn scale
        f.стирание();
        const double barY = f.Picture1.toUser(QPointF(0, 123.5)).y();
        probe(f, 523.3, barY);
        QVERIFY(brightness(f.Label1.backColour()) >= 245);
        QCOMPARE(f.Label1.foreColour(), colour::Black);
        const double baseLineY = f.Picture1.toUser(QPointF(0, pixelOf(f, 500, 5).y() + 0.5)).y();
        probe(f, 533.3, baseLineY);
        QCOMPARE(f.Label1.backColour(), colour::White);
    }

    // The mark is as wide as the slit bar reads at the press, from y 50 to
    // the bottom, with the scale drawn again over it.
    void markFollowsTheSlitBar_data()
    {
        QTest::addColumn<int>("slit");
        QTest::newRow("1") << 1;
        QTest::newRow("4") << 4;
        QTest::newRow("10") << 10;
    }
    void markFollowsTheSlitBar()
    {
        QFETCH(int, slit);
        Form3& f = openSpectra();
        f.HScroll1.setValue(slit);
        probe(f, 621.3, -100);
        const Colour c = f.Picture1.pictureColour({621.3, -100});
        const QImage img = f.Picture1.image();
        const QPoint p = pixelOf(f, 621.3, 0);
        QCOMPARE(at(img, p.x(), 232), c);
        QCOMPARE(runWidth(img, p.x(), 220), slit);
        QCOMPARE(at(img, p.x(), pixelOf(f, 621.3, 51).y()), c);
        QCOMPARE(at(img, p.x(), pixelOf(f, 621.3, 45).y()), colour::Black);
        QCOMPARE(f.Picture1.drawWidth(), 1);
        // the scale over the mark: the long tick at 650 runs into a mark there
        probe(f, 650.2, -100);
        const QImage over = f.Picture1.image();
        const int tick = pixelOf(f, 650, 0).x();
        QCOMPARE(at(over, tick, pixelOf(f, 650, 53).y()), colour::White);
        QCOMPARE(at(over, tick, pixelOf(f, 650, 60).y()), f.Picture1.pictureColour({650.2, -100}));
        // a mark lies under the scale's base line only where the scale leaves it
        QVERIFY(f.Picture1.image() != img);
    }

    // A black mark from the lower part covers the emission lines under it.
    void blackMarkCoversLines()
    {
        Form3& f = openSpectra();
        f.Check1.setValue(1);
        session::Script script;
        script.then(session::frames(f, 3), [&f] { session::click(f.Command3.widget()); });
        session::click(f.Command3.widget());
        QVERIFY2(script.done(), qPrintable(script.failure()));
        const int line = pixelOf(f, 486, 0).x();
        const Colour cyan = f.Picture1.pictureColour({486, -100});
        QCOMPARE(at(f.Picture1.image(), line, 200), cyan);
        f.HScroll1.setValue(10);
        const double left = f.Picture1.toUser(QPointF(line - 4 + 0.5, 0)).x();
        probe(f, left, 150);
        QCOMPARE(f.Label1.backColour(), colour::Black);
        const QImage img = f.Picture1.image();
        QCOMPARE(at(img, line, 200), colour::Black);
        QCOMPARE(at(img, line + 1, 200), cyan);
        QCOMPARE(at(img, line, pixelOf(f, 486, 40).y()), cyan);  // above the mark
    }

    // During the demo the result stays in the strip and the mark goes with
    // the next clear; with the loop stopped the mark stays.
    void probeDuringTheDemo()
    {
        Form3& f = openSpectra();
        QImage later;
        session::Script script;
        script.then(session::frames(f, 3), [&] { probe(f, 550.3, -100); });
        script.then(session::frames(f, 3), [&] {
            later = f.Picture1.image();
            session::click(f.Command3.widget());
        });
        session::click(f.Command3.widget());
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QCOMPARE(f.Label1.caption(), instructions(f) + s("      550 нм    .55 мкм.  Цвет  зелёный"));
        const QPoint mark = pixelOf(f, 550.3, 190);
        QCOMPARE(at(later, mark.x(), mark.y()), colour::Black);
        probe(f, 550.3, -100);
        session::wait(30);
        QCOMPARE(at(f.Picture1.image(), mark.x(), mark.y()), f.Picture1.pictureColour({550.3, -100}));
    }

    // Every press prints the scale again over itself: its numbers look the
    // same after many presses elsewhere as after the first.
    void scaleNumbersKeepTheirLook()
    {
        Form3& f = openSpectra();
        probe(f, 700.3, 150);
        // "450", printed from the point (440, 65), below the ticks
        const QRect number(pixelOf(f, 440, 65), QSize(40, 24));
        const QImage once = f.Picture1.image().copy(number);
        QVERIFY(pixels::count(once, colour::White) > 20);
        for (int k = 0; k < 20; ++k)
            probe(f, 700.3 + 2 * k, k % 2 ? -100 : 150);
        const QImage again = f.Picture1.image().copy(number);
        const auto look = [](const QImage& img) {
            const int white = pixels::count(img, colour::White);
            const int grey = img.width() * img.height() - white - pixels::count(img, colour::Black);
            return QString("%1 white, %2 other").arg(white).arg(grey);
        };
        QVERIFY2(again == once, qPrintable(look(once) + " once, " + look(again) + " after 20 presses"));
    }

    // However many presses, each gives its text, mark and scale; "Очистить"
    // starts the count again and puts its instructions in front.
    void manyPresses()
    {
        Form3& f = openSpectra();
        for (int k = 0; k < 1000; ++k) {
            const double x = 380.3 + (k % 380);
            probe(f, x, k % 2 ? -100 : 150);
        }
        QCOMPARE(f.ЧислоМеток, 1000);
        QVERIFY(f.ПоложениеМетки.size() >= 1000u && f.ЦветМетки.size() >= 1000u);
        QVERIFY(std::fabs(f.ПоложениеМетки[999] - pressedX(f, 380.3 + 999 % 380)) < 1e-3);
        QCOMPARE(f.ЦветМетки[999], double(f.Picture1.pictureColour({380.3 + 999 % 380, -100})));
        QCOMPARE(f.Label1.caption(), instructions(f) + s("      619 нм    .619 мкм.  Цвет  жёлтый"));

        session::click(f.Command2.widget());
        QCOMPARE(f.ЧислоМеток, 0);
        probe(f, 656.3, -100);
        QCOMPARE(f.ЧислоМеток, 1);
        QCOMPARE(f.ЦветМетки[0], double(f.Picture1.pictureColour({656.3, -100})));
        QCOMPARE(f.Label1.caption(),
                 s("Выберите цвет линий, которые Вы видите в спектре излучения газа. Выберите "
                   "химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите "
                   "'Стоп'. Сравните, сделайте вывод, сделайте копию экрана через Paint. "
                   "Сохраните в своей папке. Нажмите 'Очистка'")
                     + s("      656 нм    .656 мкм.  Цвет  оранжевый"));
    }
};

QTEST_MAIN(Form3ProbeTest)
#include "test_form3_probe.moc"
