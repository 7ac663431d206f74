// The planar model in the main window: the element options, the redraw
// with its overlay, the right-button toggle, "Следы", the orbit picture
// "Рисунок" and the axes; read from the captions and the model area's pixels.
#include "Pixels.h"
#include "Session.h"

#include "atom/Form1.h"
#include "atom/Geometry.h"

#include <QTest>

#include <cmath>

using namespace app;

namespace {

using pixels::ellipseRight;
using pixels::ellipseTop;
using pixels::colourAt;
using pixels::count;
using pixels::near;

QPoint pixelOf(const DrawingSurface& s, atom::Point p)
{
    return s.toPixel(QPointF(static_cast<float>(p.x), static_cast<float>(p.y)));
}

// No red pixel farther than `radius` pixels from the centre.
bool redOnlyWithin(const DrawingSurface& s, int radius)
{
    const QImage img = s.image();
    const QPoint c = s.toPixel({0, 0});
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (colourAt(img, {x, y}) == colour::Red && std::hypot(x - c.x(), y - c.y()) > radius)
                return false;
    return true;
}

OptionButton& element(Form1& f, int z)
{
    OptionButton* options[] = {&f.Option3, &f.Option4, &f.Option5, &f.Option6, &f.Option7,
                               &f.Option8, &f.Option9, &f.Option10, &f.Option11, &f.Option12};
    return *options[z - 1];
}

atom::Positions positionsNow(const Form1& f)
{
    return atom::planarPositions(f.Угол, f.Направление, f.Радиус, f.Сдвиг);
}

// Every electron of the element is a red dot where the geometry puts it
// (an orbit drawn after it may cross its centre); the others are missing.
void checkElectrons(const Form1& f, int z)
{
    const QImage img = f.Picture1.image();
    const atom::Positions at = positionsNow(f);
    for (int e = 0; e < 10; ++e) {
        const QPoint p = pixelOf(f.Picture1, at[atom::drawingOrder[e]]);
        if (e < z)
            QVERIFY2(near(img, p, colour::Red), qPrintable(QString("electron %1").arg(e)));
        else
            QVERIFY2(!near(img, p, colour::Red, 2), qPrintable(QString("electron %1").arg(e)));
    }
}

} // namespace

class Form1ModelTest : public QObject {
    Q_OBJECT

    Form1& f() { return session::window<Form1>("Form1"); }
    void press(Qt::MouseButton b) { session::press(f().Picture1.widget(), b, QPoint(20, 20)); }

private slots:
    void init() { session::start(Edition::Second); }

    // With no element a redraw shows the nucleus and both blue orbits and
    // leaves the caption label alone.
    void redrawWithoutElement()
    {
        session::click(f().Command3.widget());  // the orbit picture
        session::click(f().Command3.widget());  // the model again
        const QImage img = f().Picture1.image();
        const QPoint c = f().Picture1.toPixel({0, 0});
        QCOMPARE(colourAt(img, c), colour::Red);
        QVERIFY(redOnlyWithin(f().Picture1, 11));
        QVERIFY(near(img, ellipseTop(f().Picture1, 20, 0.8), colour::Blue));
        QVERIFY(near(img, ellipseRight(f().Picture1, 20, 0.8), colour::Blue));
        QVERIFY(near(img, ellipseTop(f().Picture1, 85, 0.78), colour::Blue));
        QVERIFY(near(img, ellipseRight(f().Picture1, 85, 0.78), colour::Blue));
        QCOMPARE(count(img, colour::Cyan), 0);
        QCOMPARE(f().Label1.caption(), QStringLiteral("Label1"));
        QCOMPARE(f().ОрбитыПоказаны, Flag(0));
    }

    void elementOptions_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("name");
        const char* names[] = {"Водород", "Гелий", "Литий", "Бериллий", "Бор",
                               "Углерод", "Азот", "Кислород", "Фтор", "Неон"};
        for (int z = 1; z <= 10; ++z)
            QTest::newRow(names[z - 1]) << z << QString::fromUtf8(names[z - 1]);
    }
    // The element's name, its electrons, its cyan orbits over the blue
    // overlay, and a white pixel at the nucleus's centre.
    void elementOptions()
    {
        QFETCH(int, z);
        QFETCH(QString, name);
        session::click(element(f(), z).widget());
        QVERIFY(element(f(), z).value());
        QCOMPARE(f().Label1.caption(), name);
        checkElectrons(f(), z);
        const QImage img = f().Picture1.image();
        const QPoint c = f().Picture1.toPixel({0, 0});
        QCOMPARE(colourAt(img, c), colour::White);
        QCOMPARE(colourAt(img, c + QPoint(3, 0)), colour::Red);
        QVERIFY(near(img, ellipseTop(f().Picture1, 20, 0.8), colour::Cyan));
        QVERIFY(!near(img, ellipseTop(f().Picture1, 20, 0.8), colour::Blue));
        // hydrogen and helium have no outer orbit of either kind
        QCOMPARE(near(img, ellipseTop(f().Picture1, 85, 0.78), colour::Cyan), z > 2);
        QVERIFY(!near(img, ellipseTop(f().Picture1, 85, 0.78), colour::Blue));
        QCOMPARE(f().ОрбитыПоказаны, True);
        QCOMPARE(f().ЦветОрбит, colour::Cyan);
    }

    // Several redraws with nothing changed give the same picture.
    void redrawsRepeat()
    {
        session::click(f().Option12.widget());
        press(Qt::RightButton);
        const QImage first = f().Picture1.image();
        for (int i = 0; i < 3; ++i) {
            press(Qt::RightButton);
            QCOMPARE(f().Picture1.image(), first);
            QCOMPARE(f().ОрбитыПоказаны, True);
        }
    }

    // "Назад", no traces, a redraw behind: the right button clears and
    // redraws, the cyan element orbits give way to the blue overlay.
    void rightPressAfterARedraw()
    {
        session::click(f().Option12.widget());
        press(Qt::RightButton);
        QCOMPARE(f().ОрбитыПоказаны, True);
        const QImage img = f().Picture1.image();
        QCOMPARE(count(img, colour::Cyan) > 0, true);  // the electron dots' outlines
        QVERIFY(near(img, ellipseTop(f().Picture1, 20, 0.8), colour::Blue));
        QVERIFY(near(img, ellipseTop(f().Picture1, 85, 0.78), colour::Blue));
        QVERIFY(!near(img, ellipseTop(f().Picture1, 85, 0.78), colour::Cyan));
        QCOMPARE(colourAt(img, f().Picture1.toPixel({0, 0})), colour::Red);
        checkElectrons(f(), 10);
    }

    // A click in the empty part of an option's rectangle chooses it; with
    // "Вперёд" two quick presses of the right button turn the overlay on
    // and off again, as two slow ones do.
    void clickBesideTheCaptionAndAQuickRightPair()
    {
        QWidget* forward = f().Option14.widget();
        session::click(forward, QPoint(forward->width() - 3, forward->height() / 2));
        QCOMPARE(f().БезОрбит, True);
        QWidget* neon = f().Option12.widget();
        session::click(neon, QPoint(neon->width() - 3, neon->height() / 2));
        QVERIFY(f().Option12.value());
        QCOMPARE(f().Label1.caption(), QString::fromUtf8("Неон"));
        QCOMPARE(f().ОрбитыПоказаны, Flag(0));

        QWidget* area = f().Picture1.widget();
        QTest::mousePress(area, Qt::RightButton, {}, QPoint(20, 20));
        QTest::mouseRelease(area, Qt::RightButton, {}, QPoint(20, 20));
        QCOMPARE(f().ОрбитыПоказаны, True);
        // the second press comes as the platform's double click
        QTest::mouseDClick(area, Qt::RightButton, {}, QPoint(20, 20));
        QTest::mouseRelease(area, Qt::RightButton, {}, QPoint(20, 20));
        QCOMPARE(f().ОрбитыПоказаны, Flag(0));
        QVERIFY(!near(f().Picture1.image(), ellipseTop(f().Picture1, 85, 0.78), colour::Blue));
        checkElectrons(f(), 10);
    }

    // After "Рисунок" has put the model back (flag 0) the right button only
    // draws the overlay over it, with its white point on the nucleus.
    void rightPressWhenTheFlagIsOff()
    {
        session::click(f().Option12.widget());
        session::click(f().Command3.widget());  // flag -1: redraws the model
        QCOMPARE(f().ОрбитыПоказаны, Flag(0));
        const QPoint c = f().Picture1.toPixel({0, 0});
        QCOMPARE(colourAt(f().Picture1.image(), c), colour::Red);
        press(Qt::RightButton);
        QCOMPARE(f().ОрбитыПоказаны, True);
        QCOMPARE(colourAt(f().Picture1.image(), c), colour::White);
        checkElectrons(f(), 10);
    }

    // With "Вперёд" the redraws leave the overlay out and the flag alone;
    // the right button toggles the overlay on and off.
    void forwardLeavesTheOverlayOut()
    {
        session::click(f().Option14.widget());
        QCOMPARE(f().БезОрбит, True);
        QCOMPARE(f().Направление, -1);
        session::click(f().Option12.widget());
        QCOMPARE(f().ОрбитыПоказаны, Flag(0));
        QVERIFY(!near(f().Picture1.image(), ellipseTop(f().Picture1, 85, 0.78), colour::Blue));
        press(Qt::RightButton);  // on: drawn over the picture
        QCOMPARE(f().ОрбитыПоказаны, True);
        QVERIFY(near(f().Picture1.image(), ellipseTop(f().Picture1, 85, 0.78), colour::Blue));
        checkElectrons(f(), 10);
        press(Qt::RightButton);  // off: the model alone
        QCOMPARE(f().ОрбитыПоказаны, Flag(0));
        const QImage img = f().Picture1.image();
        QVERIFY(!near(img, ellipseTop(f().Picture1, 85, 0.78), colour::Blue));
        QVERIFY(!near(img, ellipseTop(f().Picture1, 85, 0.78), colour::Cyan));
        checkElectrons(f(), 10);
    }

    // "Следы" ticked: each redraw adds to what is shown; turning the overlay
    // off clears the traces and draws the model once.
    void tracesAddUp()
    {
        f().Check1.setValue(1);
        session::click(f().Option12.widget());
        const atom::Positions before = positionsNow(f());
        f().Угол = 1.0;
        session::click(f().Option12.widget());  // the same option again redraws
        const QImage both = f().Picture1.image();
        for (int e = 0; e < 10; ++e)
            QVERIFY(near(both, pixelOf(f().Picture1, before[e]), colour::Red));
        checkElectrons(f(), 10);
        QCOMPARE(f().ОрбитыПоказаны, Flag(0));  // untouched by the redraws
        press(Qt::RightButton);  // on, over the traces
        QVERIFY(near(f().Picture1.image(), pixelOf(f().Picture1, before[0]), colour::Red));
        press(Qt::RightButton);  // off: cleared, the model once
        const QImage once = f().Picture1.image();
        for (int e = 0; e < 10; ++e)
            QVERIFY(!near(once, pixelOf(f().Picture1, before[e]), colour::Red, 2));
        checkElectrons(f(), 10);
    }

    // The first "Рисунок": the area cleared, a red nucleus with a white
    // centre, eight blue ellipses crossed in pairs; the caption unchanged.
    void orbitPicture()
    {
        session::click(f().Option5.widget());
        session::click(f().Command3.widget());  // flag -1 after the element: the model
        session::click(f().Command3.widget());  // the orbit picture
        QCOMPARE(f().ОрбитыПоказаны, True);
        const QImage img = f().Picture1.image();
        const QPoint c = f().Picture1.toPixel({0, 0});
        QCOMPARE(colourAt(img, c), colour::White);
        QCOMPARE(colourAt(img, c + QPoint(3, 0)), colour::Red);
        QVERIFY(redOnlyWithin(f().Picture1, 11));
        const struct { double radius, aspect; } ellipses[] = {
            {90, 2.2}, {40, 0.2}, {90, 0.2}, {40, 2.2}, {80, 0.2}, {30, 2.2}, {80, 2.2}, {30, 0.2},
        };
        // the tall ellipse of radius 90 reaches beyond the top and bottom
        int cut = 0;
        for (const auto& e : ellipses) {
            QVERIFY(near(img, ellipseRight(f().Picture1, e.radius, e.aspect), colour::Blue));
            const QPoint top = ellipseTop(f().Picture1, e.radius, e.aspect);
            if (top.y() >= 0)
                QVERIFY(near(img, top, colour::Blue));
            else
                ++cut;
        }
        QCOMPARE(cut, 1);
        // nothing of the model: no electron and no orbit of the shells
        QVERIFY(!near(img, ellipseTop(f().Picture1, 85, 0.78), colour::Blue, 0));
        QCOMPARE(count(img, colour::Cyan), 0);
        QCOMPARE(f().Label1.caption(), QString::fromUtf8("Литий"));
        QCOMPARE(f().ЦветОрбит, colour::Blue);
        QCOMPARE(f().Picture1.fillStyle(), int(DrawingSurface::Transparent));
        QCOMPARE(f().Picture1.fillColour(), colour::Black);
    }

    // "Рисунок" alternates with the flag: after start-up the picture first,
    // then the model with its overlay, then the picture again.
    void orbitPictureAlternates()
    {
        const QPoint flatTip = ellipseRight(f().Picture1, 90, 0.2);
        session::click(f().Command3.widget());
        QVERIFY(near(f().Picture1.image(), flatTip, colour::Blue));
        QCOMPARE(f().ОрбитыПоказаны, True);
        session::click(f().Command3.widget());
        QVERIFY(!near(f().Picture1.image(), flatTip, colour::Blue));
        QVERIFY(near(f().Picture1.image(), ellipseTop(f().Picture1, 85, 0.78), colour::Blue));
        QCOMPARE(f().ОрбитыПоказаны, Flag(0));
        session::click(f().Command3.widget());
        QVERIFY(near(f().Picture1.image(), flatTip, colour::Blue));
        QCOMPARE(f().ОрбитыПоказаны, True);
    }

    // With "Следы" ticked the press that redraws draws the model over the
    // orbit picture.
    void orbitPictureUnderTraces()
    {
        f().Check1.setValue(1);
        session::click(f().Option12.widget());
        session::click(f().Command3.widget());  // flag 0: the picture
        session::click(f().Command3.widget());  // the model over it
        const QImage img = f().Picture1.image();
        QVERIFY(near(img, ellipseRight(f().Picture1, 90, 0.2), colour::Blue));
        checkElectrons(f(), 10);
    }

    // A double click on the window's background draws the axes over what is
    // shown: 101 ticks on each axis, the longer ones at multiples of 10,
    // the numbers -100 to 100 without 0.
    void axes()
    {
        session::click(f().Option12.widget());
        const QPoint background(toPixels(f().Picture1.left() + f().Picture1.width()) + 8, 300);
        QVERIFY(!f().childAt(background));
        session::doubleClick(&f(), background);
        QCOMPARE(f().Picture1.fontSize(), 10.0);
        const DrawingSurface& s = f().Picture1;
        const QImage img = s.image();
        checkElectrons(f(), 10);
        const QPoint unit(std::lround(s.pixelsPerUnitX()), std::lround(-s.pixelsPerUnitY()));
        int xTicks = 0, yTicks = 0;
        for (int i = -100; i <= 100; i += 2) {
            // x axis: the tick rises 2 units, at multiples of 10 by 5
            const QPoint x0 = s.toPixel({double(i), 0});
            xTicks += colourAt(img, x0 - QPoint(0, unit.y())) == colour::Black;
            if (i % 10 == 0)
                QVERIFY2(colourAt(img, x0 - QPoint(0, 4 * unit.y())) == colour::Black, qPrintable(QString::number(i)));
            else
                QVERIFY2(colourAt(img, x0 - QPoint(0, 4 * unit.y())) != colour::Black, qPrintable(QString::number(i)));
            // y axis: the tick goes 2 units to the left, at multiples of 10 by 5
            const QPoint y0 = s.toPixel({0, double(i)});
            yTicks += colourAt(img, y0 - QPoint(unit.x(), 0)) == colour::Black;
            if (i % 10 == 0)
                QVERIFY2(colourAt(img, y0 - QPoint(4 * unit.x(), 0)) == colour::Black, qPrintable(QString::number(i)));
        }
        QCOMPARE(xTicks, 101);
        QCOMPARE(yTicks, 101);
        // the numbers hang below the x axis from 5 units left of their tick
        // and stand left of the y axis; nothing is printed at 0
        const auto inked = [&](QPointF topLeft, double width, double height) {
            const QPoint a = s.toPixel(topLeft);
            const QPoint b = s.toPixel(topLeft + QPointF(width, -height));
            for (int y = a.y(); y <= b.y(); ++y)
                for (int x = a.x(); x <= b.x(); ++x) {
                    const Colour c = colourAt(img, {x, y});
                    if (c != colour::White && c != colour::Red && c != colour::Cyan)
                        return true;
                }
            return false;
        };
        for (int i : {-100, -50, -10, 10, 30, 100}) {
            QVERIFY2(inked({i - 5.0, -3.5}, 6, 3), qPrintable(QString::number(i)));
            QVERIFY2(inked({-10, i + 2.5}, 6, 3), qPrintable(QString::number(i)));
        }
        QVERIFY(!inked({-4.8, -3.5}, 2.2, 2));  // where " 0 " would stand on the x axis
        QVERIFY(!inked({-7.6, 2.0}, 1.1, 1.6));  // and on the y axis, between two ticks
    }
};

QTEST_MAIN(Form1ModelTest)
#include "test_form1_model.moc"
