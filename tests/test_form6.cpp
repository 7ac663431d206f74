// The volume view: its window and layout, the volume model with its worked
// example, the overlay toggle without an overlay, its orbit picture, the way
// back to the main window, resizes, its stop that selects "Вперёд", and its
// loop nested in the main window's.
#include "Pixels.h"
#include "Session.h"

#include "atom/Form1.h"
#include "atom/Form6.h"

#include <QTest>

#include <cmath>
#include <functional>

using namespace app;

namespace {

using pixels::ellipseRight;
using pixels::ellipseTop;
using pixels::framesSince;
using pixels::colourAt;
using pixels::count;
using pixels::near;

} // namespace

class Form6Test : public QObject {
    Q_OBJECT

    Form1& main() { return session::window<Form1>("Form1"); }
    Form6& v() { return session::window<Form6>("Form6"); }
    QString s(const char* utf8) { return QString::fromUtf8(utf8); }
    void open() { session::click(main().Command8->widget()); }
    void press(Qt::MouseButton b) { session::press(v().Picture1.widget(), b, QPoint(20, 20)); }

    // Starts a loop with `start` and fails if one still runs after a
    // minute, which then stops it; a script's own deadline fails a stuck
    // step long before.
    void run(const std::function<void()>& start)
    {
        const session::Guard guard(60000);
        start();
        QVERIFY2(!guard.fired, "the animation did not stop");
    }

private slots:
    void init()
    {
        session::start(Edition::Second);
        open();
    }

    // The first "Объём" creates, loads and lays out the volume view and
    // hides the main window.
    void firstOpening()
    {
        QVERIFY(v().isVisible());
        QVERIFY(!main().isVisible());
        QCOMPARE(v().caption(), s("Form6"));
        QCOMPARE(v().Label1.caption(), s("Label1"));
        QCOMPARE(v().Command2.caption(), s("Пуск"));
        QVERIFY(v().Option13.value());
        QVERIFY(!v().Option14.value());
        QCOMPARE(v().Option13.caption(), s("Назад"));
        QCOMPARE(v().Option14.caption(), s("Вперёд"));
        QCOMPARE(v().Check1.value(), 0);
        for (int k = 0; k < 10; ++k)
            QVERIFY(!v().findChild<QWidget*>(QString("Option%1").arg(k + 3))->property("checked").toBool());
        QCOMPARE(v().Ось1, 1);
        QCOMPARE(v().Ось2, 2);
        QCOMPARE(v().КнопкаПуск, True);
        QCOMPARE(v().Угол, 0.01);
        QCOMPARE(v().Сдвиг, 0.8);
        QCOMPARE(count(v().Picture1.image(), colour::White),
                 v().Picture1.image().width() * v().Picture1.image().height());
        // the model-area controls only, at their own design sizes
        for (const char* name : {"Command5", "Command6", "Command7", "Command8", "Image3", "Image4", "Frame2"})
            QVERIFY(!v().findChild<QWidget*>(QString::fromLatin1(name)));
        QCOMPARE(v().Command4.width(), 1455);
        QCOMPARE(v().Command4.height(), 375);
        QCOMPARE(v().Check1.width(), 1095);
        QCOMPARE(v().Check1.height(), 255);
        QCOMPARE(v().Command2.widget()->font().pixelSize(), main().Command3.widget()->font().pixelSize());
        QVERIFY(v().Command2.widget()->font().pixelSize() < main().Command2.widget()->font().pixelSize());
    }

    void layoutFromItsOwnSize()
    {
        const int mainLeft = main().Command1.left();
        v().resizeInner(18000, 9900);
        QApplication::processEvents();
        const int sw = v().innerWidth(), sh = v().innerHeight();
        struct Expect { Control* c; int right; int bottom; };
        const Expect table[] = {
            {&v().Command1, 1500, 750}, {&v().Command2, 1500, 1500}, {&v().Command3, 1500, 2200},
            {&v().Command4, 1500, 6000}, {&v().Check1, 1700, 3000}, {&v().Option3, 3800, 2500},
            {&v().Option8, 3800, 5000}, {&v().Option12, 3800, 7000}, {&v().Frame1, 1800, 4800},
            {&v().Label1, 3800, 8300},
        };
        for (const Expect& e : table) {
            QCOMPARE(e.c->left(), sw - e.right);
            QCOMPARE(e.c->top(), sh - e.bottom);
        }
        QCOMPARE(v().Picture1.left(), 50);
        QCOMPARE(v().Picture1.width(), v().outerWidth() - 4200);
        QCOMPARE(v().Picture1.height(), v().outerHeight() - 600);
        QCOMPARE(v().Picture1.toPixel({-110, 110}), QPoint(0, 0));
        QCOMPARE(main().Command1.left(), mainLeft);
        // the main window's resize moves nothing here
        forms::show("Form1");
        main().resizeInner(16005, 9000);
        QApplication::processEvents();
        QCOMPARE(v().Command1.left(), sw - 1500);
    }

    // The ten positions at the load values, as dots where they lie inside
    // the model area; position 2 lies beyond its right edge.
    void workedExample()
    {
        session::click(v().Option12.widget());
        QCOMPARE(v().Label1.caption(), s("Неон"));
        const QImage img = v().Picture1.image();
        const QPointF inside[] = {
            {39.998, 0.200}, {-19.999, -0.396}, {0.900, 44.998}, {-3.076, -89.790},
            {-99.524, 4.873}, {33.403, -74.411}, {79.672, 37.922}, {-41.982, -71.065},
            {-37.409, 93.821},
        };
        for (QPointF p : inside)
            QVERIFY2(near(img, v().Picture1.toPixel(p), colour::Red), qPrintable(QString("%1, %2").arg(p.x()).arg(p.y())));
        QVERIFY(!img.rect().contains(v().Picture1.toPixel({119.908, -2.352})));
        // the element-click orbits are the planar ones, not the paths
        QVERIFY(near(img, ellipseTop(v().Picture1, 20, 0.8), colour::Cyan));
        QVERIFY(near(img, ellipseTop(v().Picture1, 85, 0.78), colour::Cyan));
        QCOMPARE(v().Ось1, 1);
        QCOMPARE(v().Ось2, 2);
        // with the spacing at -0.8 position 6 moves to the other side
        v().Сдвиг = -0.8;
        session::click(v().Option12.widget());
        const QImage minus = v().Picture1.image();
        QVERIFY(near(minus, v().Picture1.toPixel({99.699, 3.877}), colour::Red));
        QVERIFY(!near(minus, v().Picture1.toPixel({-99.524, 4.873}), colour::Red, 2));
        QVERIFY(near(minus, v().Picture1.toPixel({39.998, 0.200}), colour::Red));
        QVERIFY(near(minus, v().Picture1.toPixel({0.900, 44.998}), colour::Red));
    }

    // With no element a redraw draws the nucleus alone and no orbit of any
    // kind; the caption label keeps its text.
    void noElementNoOrbit()
    {
        session::click(v().Command3.widget());  // the orbit picture
        session::click(v().Command3.widget());  // a redraw
        const QImage img = v().Picture1.image();
        QCOMPARE(count(img, colour::Blue), 0);
        QCOMPARE(count(img, colour::Cyan), 0);
        QCOMPARE(colourAt(img, v().Picture1.toPixel({0, 0})), colour::Red);
        QVERIFY(count(img, colour::Red) > 0);
        QCOMPARE(v().Label1.caption(), s("Label1"));
    }

    // "Назад", no traces: after a redraw the right button redraws the
    // model without the element orbits; after "Рисунок" has put the model
    // back (flag 0) it changes nothing on the screen.
    void rightPressBackwards()
    {
        session::click(v().Option12.widget());
        QCOMPARE(v().ОрбитыПоказаны, True);
        press(Qt::RightButton);
        QCOMPARE(v().ОрбитыПоказаны, True);
        const QImage redrawn = v().Picture1.image();
        QVERIFY(!near(redrawn, ellipseTop(v().Picture1, 85, 0.78), colour::Cyan));
        QVERIFY(near(redrawn, v().Picture1.toPixel({0.900, 44.998}), colour::Red));
        session::click(v().Command3.widget());  // redraws, flag 0
        QCOMPARE(v().ОрбитыПоказаны, Flag(0));
        const QImage before = v().Picture1.image();
        press(Qt::RightButton);
        QCOMPARE(v().ОрбитыПоказаны, True);
        QCOMPARE(v().Picture1.image(), before);
    }

    // "Вперёд": the press that sets the flag changes nothing; the next one
    // clears, redraws and leaves it at 0.
    void rightPressForwards()
    {
        session::click(v().Option14.widget());
        session::click(v().Option12.widget());
        QCOMPARE(v().ОрбитыПоказаны, Flag(0));
        const QImage withOrbits = v().Picture1.image();
        press(Qt::RightButton);
        QCOMPARE(v().ОрбитыПоказаны, True);
        QCOMPARE(v().Picture1.image(), withOrbits);
        press(Qt::RightButton);
        QCOMPARE(v().ОрбитыПоказаны, Flag(0));
        QVERIFY(!near(v().Picture1.image(), ellipseTop(v().Picture1, 85, 0.78), colour::Cyan));
        QVERIFY(near(v().Picture1.image(), v().Picture1.toPixel({-3.076, -89.790}), colour::Red));
    }

    // "Следы": a redraw adds dots; the press that turns the flag to 0 clears
    // the traces and draws the model once.
    void rightPressWithTraces()
    {
        v().Check1.setValue(1);
        session::click(v().Option12.widget());
        v().Угол = 1.0;
        session::click(v().Option12.widget());
        QVERIFY(near(v().Picture1.image(), v().Picture1.toPixel({0.900, 44.998}), colour::Red));
        press(Qt::RightButton);  // 0 to -1
        press(Qt::RightButton);  // -1 to 0: cleared
        QVERIFY(!near(v().Picture1.image(), v().Picture1.toPixel({0.900, 44.998}), colour::Red, 2));
        const atom::Positions now = atom::volumePositions(1.0, 1, 20, 0.8, 1, 2);
        QVERIFY(near(v().Picture1.image(), v().Picture1.toPixel(QPointF(float(now[2].x), float(now[2].y))), colour::Red));
    }

    // "Рисунок" after a redraw first redraws; the second press shows the
    // nucleus and ten blue ellipses along the paths, 9 and 10 cut off.
    void orbitPicture()
    {
        session::click(v().Option12.widget());
        session::click(v().Command3.widget());
        QCOMPARE(v().ОрбитыПоказаны, Flag(0));
        QVERIFY(!near(v().Picture1.image(), ellipseTop(v().Picture1, 85, 0.78), colour::Cyan));
        session::click(v().Command3.widget());
        QCOMPARE(v().ОрбитыПоказаны, True);
        const DrawingSurface& a = v().Picture1;
        const QImage img = a.image();
        QCOMPARE(colourAt(img, a.toPixel({0, 0})), colour::White);
        QCOMPARE(colourAt(img, a.toPixel({0, 0}) + QPoint(3, 0)), colour::Red);
        QCOMPARE(count(img, colour::Cyan), 0);
        const double radii[] = {40, 30, 70, 90, 78, 100, 86, 110, 92, 120};
        const double aspects[] = {1 / 2.5, 2 / 1.3, 2 / 1.3, 1 / 2.6, 2 / 1.3,
                                  1 / 2.6, 2 / 1.3, 1 / 2.6, 2 / 1.3, 1 / 2.6};
        // ellipse 10 reaches beyond the sides, ellipse 9 beyond the top
        QVERIFY(!img.rect().contains(ellipseRight(a, radii[9], aspects[9])));
        QVERIFY(img.rect().contains(ellipseTop(a, radii[9], aspects[9])));
        QVERIFY(!img.rect().contains(ellipseTop(a, radii[8], aspects[8])));
        QVERIFY(img.rect().contains(ellipseRight(a, radii[8], aspects[8])));
        for (int i = 0; i < 10; ++i) {
            const QPoint right = ellipseRight(a, radii[i], aspects[i]);
            const QPoint top = ellipseTop(a, radii[i], aspects[i]);
            if (img.rect().contains(right))
                QVERIFY2(near(img, right, colour::Blue), qPrintable(QString::number(i + 1)));
            if (img.rect().contains(top))
                QVERIFY2(near(img, top, colour::Blue), qPrintable(QString::number(i + 1)));
        }
        // the wide ellipses end where their electrons' paths end
        for (double x : {40.0, 90.0, 100.0})
            QVERIFY(near(img, a.toPixel({x, 0}), colour::Blue));
        QCOMPARE(v().Label1.caption(), s("Неон"));
    }

    // "Выход" shows the main window unchanged and hides the volume view,
    // which keeps everything; "Объём" shows it again without a load or a
    // layout (which would select "Назад").
    void stateKeptAcrossTheWayBack()
    {
        session::click(main().Option8.widget());
        forms::hide("Form1");
        session::click(v().Option12.widget());
        session::click(v().Option14.widget());
        v().Check1.setValue(1);
        v().Угол = 2.5;
        session::click(v().Command1.widget());
        QVERIFY(main().isVisible());
        QVERIFY(!v().isVisible());
        QVERIFY(main().Option8.value());
        QCOMPARE(main().Label1.caption(), s("Углерод"));
        open();
        QVERIFY(v().isVisible());
        QVERIFY(!main().isVisible());
        QVERIFY(v().Option12.value());
        QVERIFY(v().Option14.value());
        QCOMPARE(v().Check1.value(), 1);
        QCOMPARE(v().Угол, 2.5);
        QCOMPARE(v().Label1.caption(), s("Неон"));
        QCOMPARE(v().Направление, -1);
        // the title bar's close leads back too
        v().close();
        QVERIFY(main().isVisible());
        QVERIFY(!v().isVisible());
    }

    // The stop by the start/stop button selects "Вперёд": direction -1 and
    // no call of the overlay toggle from then on.
    void stopSelectsForward()
    {
        session::click(v().Option12.widget());
        session::Script script;
        script.then(session::frames(v(), 3), [&] { session::click(v().Command2.widget()); });
        run([&] { session::click(v().Command2.widget()); });
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QCOMPARE(v().Command2.caption(), s(" Пуск"));
        QVERIFY(v().Option14.value());
        QVERIFY(!v().Option13.value());
        QCOMPARE(v().Направление, -1);
        QCOMPARE(v().БезОрбит, True);
        QCOMPARE(v().ОрбитыПоказаны, True);
        press(Qt::RightButton);  // the flag to 0 clears and redraws once
        QCOMPARE(v().ОрбитыПоказаны, Flag(0));
        session::click(v().Option12.widget());
        QCOMPARE(v().ОрбитыПоказаны, Flag(0));  // redraws leave it alone now
        QVERIFY(main().Option13.value());        // nothing changes in the main window
    }

    // A resize while idle selects "Назад"; while paused it only lays out;
    // while running it starts no second loop.
    void resizes()
    {
        session::click(v().Option14.widget());
        v().resizeInner(16005, 9000);
        QApplication::processEvents();
        QVERIFY(v().Option13.value());

        bool nested = false, forwards = false;
        session::Script script;
        script.then(session::frames(v(), 3), [&] { session::click(v().Option14.widget()); });
        script.then(session::frames(v(), 3), [&] {
            const double before = v().Угол;
            v().resizeInner(17010, 9510);
            QApplication::processEvents();
            nested |= v().Угол != before;
            forwards = v().Option14.value();
        });
        script.then(session::frames(v(), 3),
                    [&] { session::press(v().Picture1.widget(), Qt::LeftButton, {10, 10}); });
        run([&] { session::click(v().Command2.widget()); });
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QVERIFY(!nested);
        QVERIFY(forwards);
        QCOMPARE(v().Command1.left(), 17010 - 1500);
        v().resizeInner(15120, 8610);
        QApplication::processEvents();
        QVERIFY(v().Option14.value());
        QCOMPARE(v().Command2.caption(), s("Стоп"));
        QCOMPARE(v().Command1.left(), 15120 - 1500);
    }

    // The volume view's loop started inside the main window's frame wait
    // runs nested in it: the main window's animation waits until it ends,
    // then goes on. Hidden by "Выход", the volume view keeps running.
    void loopsNestedWithoutSharing()
    {
        main().Option12.setValue(true);
        forms::show("Form1");
        forms::hide("Form6");
        double m1 = 0, m2 = 0, m3 = 0, v1 = 0, v2 = 0, v3 = 0;
        bool bothRunning = false, hiddenRunning = false;
        session::Script script;
        script.then(session::frames(main(), 3),
                    [&] { session::click(main().Command8->widget()); });  // "Объём"
        script.then(session::holds([&] { return v().isVisible(); }, "Form6 shown"),
                    [&] { session::click(v().Command2.widget()); });  // its loop, nested
        script.then(session::frames(v(), 3), [&] { m1 = main().Угол; v1 = v().Угол; });
        script.then(session::frames(v(), 3), [&] {
            m2 = main().Угол;
            v2 = v().Угол;
            bothRunning = main().Продолжать == True && v().Продолжать == True;
            session::click(v().Command1.widget());  // "Выход"
        });
        script.then(session::holds([&] { return !v().isVisible(); }, "Form6 hidden"), {});
        script.then(session::frames(v(), 3), [&] {
            v3 = v().Угол;
            hiddenRunning = !v().isVisible() && v3 != v2;
            v().Command2.click();  // its stop, while hidden
        });
        script.then(session::holds([&] { return v().animationLoops() == 0; }, "Form6's loop ended"), {});
        script.then(session::frames(main(), 3), [&] {
            m3 = main().Угол;
            session::click(main().Command2.widget());
        });
        run([&] { session::click(main().Command2.widget()); });
        QVERIFY2(script.done(), qPrintable(script.failure()));
        QVERIFY(bothRunning);
        QCOMPARE(m2, m1);  // held in its frame wait
        QVERIFY(framesSince(v1, v2) > 0);
        QVERIFY(hiddenRunning);
        QVERIFY(framesSince(m2, m3) > 0);  // on again once the inner loop ended
        QCOMPARE(v().Command2.caption(), s(" Пуск"));
        QVERIFY(v().Option14.value());
        QVERIFY(main().Option13.value());
        QCOMPARE(main().Command2.caption(), s(" Пуск"));
        QVERIFY(main().isVisible());
    }

    // A double click on the background draws the axes over what is shown.
    void axes()
    {
        session::click(v().Option12.widget());
        const QPoint background(toPixels(v().Picture1.left() + v().Picture1.width()) + 8, 300);
        QVERIFY(!v().childAt(background));
        session::doubleClick(&v(), background);
        QCOMPARE(v().Picture1.fontSize(), 10.0);
        const QImage img = v().Picture1.image();
        const DrawingSurface& a = v().Picture1;
        QVERIFY(near(img, a.toPixel({-100, 1}), colour::Black));  // a tick
        QVERIFY(near(img, a.toPixel({0, 107}), colour::Black));   // the y axis
        QVERIFY(near(img, a.toPixel({39.998, 0.200}), colour::Red));
    }

    // Two quick presses on two controls, or on a control and another
    // window, are two presses: the second, which the window system sends as
    // a double click, neither resumes the animation nor draws the axes.
    void doubleClickSplitAcrossTwoControls_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("a photo, then the model area under it") << 0;
        QTest::newRow("\"Объём\", then the volume view's background") << 1;
        QTest::newRow("the volume view's \"Выход\", then the main window's background") << 2;
    }
    void doubleClickSplitAcrossTwoControls()
    {
        QFETCH(int, way);
        if (way != 2)
            session::click(v().Command1.widget());  // back to the main window
        QWidget* first = nullptr;
        QWidget* second = nullptr;
        QPoint at;
        switch (way) {
        case 0:
            session::click(main().Image3.widget());  // the badge shows the author frame
            QVERIFY(main().Frame2.visible());
            first = main().Image2.widget();
            second = main().Picture1.widget();
            at = first->mapTo(second, first->rect().center());
            break;
        case 1:
            first = main().Command8->widget();
            second = &v();
            at = QPoint(toPixels(v().Picture1.left() + v().Picture1.width()) + 8, 300);
            break;
        case 2:
            first = v().Command1.widget();
            second = &main();
            at = QPoint(toPixels(main().Picture1.left() + main().Picture1.width()) + 8, 300);
            break;
        }
        const double angle = main().Угол;
        const session::Guard guard(20000);
        // As the window system sends them: the first press and its release,
        // then the second press as a double click.
        QTest::mousePress(first, Qt::LeftButton, {}, first->rect().center());
        QTest::mouseRelease(first, Qt::LeftButton, {}, first->rect().center());
        QVERIFY(second->isVisible());
        QVERIFY(!second->childAt(at) || second->childAt(at) == second);
        QTest::mouseDClick(second, Qt::LeftButton, {}, at);
        QTest::mouseRelease(second, Qt::LeftButton, {}, at);
        QVERIFY2(!guard.fired, "the animation started");
        QCOMPARE(main().Угол, angle);
        QCOMPARE(main().Command2.caption(), s("Пуск"));
        QCOMPARE(count(main().Picture1.image(), colour::Black), 0);
        QCOMPARE(count(v().Picture1.image(), colour::Black), 0);
        QVERIFY(!main().Frame2.visible());
    }
};

QTEST_MAIN(Form6Test)
#include "test_form6.moc"
