// The main window after start-up: its controls, their places in twips after
// the layout, the author frame, the launch buttons and the exit.
#include "Session.h"

#include "atom/Form1.h"

#include <QTest>

using namespace app;

class Form1StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init() { session::start(Edition::Second); }

    void startsWithTheMainWindowAlone()
    {
        auto& f = session::window<Form1>("Form1");
        QVERIFY(f.isVisible());
        QCOMPARE(f.caption(), QStringLiteral("Tevmar"));
        QCOMPARE(f.innerWidth(), 15060);
        QCOMPARE(f.innerHeight(), 8595);
        QCOMPARE(f.Label1.caption(), QStringLiteral("Label1"));
        QCOMPARE(f.Command2.caption(), QString::fromUtf8("Пуск"));
        QCOMPARE(f.Option13.caption(), QString::fromUtf8("Назад"));
        QCOMPARE(f.Option14.caption(), QString::fromUtf8("Вперёд"));
        QVERIFY(!f.Option14.value());
        QVERIFY(!f.Frame2.visible());
        QCOMPARE(f.Check1.value(), 0);
        for (auto* o : {&f.Option3, &f.Option4, &f.Option5, &f.Option6, &f.Option7, &f.Option8,
                        &f.Option9, &f.Option10, &f.Option11, &f.Option12})
            QVERIFY(!o->value());
        for (const char* other : {"Form2", "Form3", "Form4", "Form5", "Form6"})
            QVERIFY(!forms::existing(QString::fromLatin1(other)));
        // the model state at load
        QCOMPARE(f.КнопкаПуск, True);
        QCOMPARE(f.ШагУгла, 0.01);
        QCOMPARE(f.Угол, 0.01);
        QCOMPARE(f.Сдвиг, 0.8);
        QCOMPARE(f.Радиус, 20);
        QCOMPARE(f.Направление, 1);
        // the model area is empty and white
        const QImage img = f.Picture1.image();
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7)
                QCOMPARE(fromQColor(QColor(img.pixel(x, y))), colour::White);
    }

    // At the design size the layout moves "Выход" 240 twips right and 45
    // down, the element options and the caption label 220 twips right.
    void firstLayoutAtTheDesignSize()
    {
        auto& f = session::window<Form1>("Form1");
        QCOMPARE(f.Command1.left(), 13320 + 240);
        QCOMPARE(f.Command1.top(), 7800 + 45);
        QCOMPARE(f.Option12.left(), 11040 + 220);
        QCOMPARE(f.Label1.left(), 11040 + 220);
        QCOMPARE(f.Option3.top(), 8595 - 2500);
        QCOMPARE(f.Option12.top(), 8595 - 7000);
        QCOMPARE(f.Picture1.left(), 50);
        QCOMPARE(f.Picture1.width(), f.outerWidth() - 4200);
        QCOMPARE(f.Picture1.height(), f.outerHeight() - 600);
        // only the model area changes size
        QCOMPARE(f.Command2.width(), 1335);
        QCOMPARE(f.Command2.height(), 495);
        // "Объём" is laid out with the others and stays at its design place
        // at the design size
        QVERIFY(f.Command8);
        QCOMPARE(f.Command8->left(), 13320);
        QCOMPARE(f.Command8->top(), 6000);
        // the author frame follows the model area's corner
        QCOMPARE(f.Frame2.left(), 0);
        QCOMPARE(f.Frame2.top(), 5640);
    }

    void layoutFollowsTheRightAndBottomEdges()
    {
        auto& f = session::window<Form1>("Form1");
        f.resizeInner(18000, 9900);
        QApplication::processEvents();
        const int sw = f.innerWidth(), sh = f.innerHeight();
        QCOMPARE(sw, 18000);
        struct Expect { Control* c; int right; int bottom; };
        const Expect table[] = {
            {&f.Command1, 1500, 750}, {&f.Command2, 1500, 1500}, {&f.Command3, 1500, 2200},
            {&f.Command4, 1500, 6000}, {&f.Command5, 3800, 1400}, {&f.Command6, 1500, 5300},
            {&f.Command7, 3800, 2100}, {&f.Check1, 1700, 3000}, {&f.Option3, 3800, 2500},
            {&f.Option7, 3800, 4500}, {&f.Option12, 3800, 7000}, {&f.Frame1, 1800, 4800},
            {&f.Image4, 1800, 7000}, {&f.Image3, 3800, 750}, {&f.Label1, 3800, 8300},
            {f.Command8.get(), 1740, 2595},
        };
        for (const Expect& e : table) {
            QCOMPARE(e.c->left(), sw - e.right);
            QCOMPARE(e.c->top(), sh - e.bottom);
        }
        QCOMPARE(f.Picture1.width(), f.outerWidth() - 4200);
        QCOMPARE(f.Picture1.height(), f.outerHeight() - 600);
        // the user scale still spans -110 to 110 both ways
        QCOMPARE(f.Picture1.toPixel({-110, 110}), QPoint(0, 0));
        QCOMPARE(f.Picture1.toPixel({0, 0}),
                 QPoint(toPixels(f.Picture1.width()) / 2, toPixels(f.Picture1.height()) / 2));
        // a tiny window keeps the last layout rather than a negative model area
        f.resizeInner(1500, 300);
        QApplication::processEvents();
        QVERIFY(f.Picture1.width() >= 0 && f.Picture1.height() >= 0);
        f.resizeInner(15060, 8595);
        QApplication::processEvents();
        QCOMPARE(f.Command1.left(), 13560);
    }

    void authorFrame()
    {
        auto& f = session::window<Form1>("Form1");
        session::click(f.Image3.widget());
        QVERIFY(f.Frame2.visible());
        session::click(f.Image2.widget());
        QVERIFY(!f.Frame2.visible());
        session::click(f.Image3.widget());
        session::click(f.Image1.widget());
        QVERIFY(!f.Frame2.visible());
        session::click(f.Image3.widget());
        session::click(f.Frame2.widget(), QPoint(5, f.Frame2.widget()->height() - 4));
        QVERIFY(!f.Frame2.visible());
        QCOMPARE(f.Image2.width(), 115 * 15);  // the portrait at its own size
        QCOMPARE(f.Image2.height(), 140 * 15);
    }

    // The author frame lies over the drawing: what it shows is the same
    // over an empty model area and over one drawn all over beneath it.
    void authorFrameHidesTheDrawing()
    {
        auto& f = session::window<Form1>("Form1");
        session::click(f.Image3.widget());
        QWidget* frame = f.Frame2.widget();
        const QRect place(frame->mapTo(&f, QPoint(0, 0)), frame->size());
        const QImage overEmpty = f.grab(place).toImage();

        session::click(f.Option12.widget());  // "10 Неон" with its orbits
        f.Picture1.setFillStyle(DrawingSurface::Solid);
        f.Picture1.setFillColour(colour::Blue);
        f.Picture1.circle({-70, -70}, 60, colour::Blue);
        const QRect under(frame->mapTo(f.Picture1.widget(), QPoint(0, 0)), frame->size());
        const QImage drawing = f.Picture1.image().copy(under);
        QVERIFY(drawing.pixelColor(drawing.rect().center()) != Qt::white);  // drawn beneath it
        QVERIFY(f.Frame2.visible());
        QCOMPARE(f.grab(place).toImage(), overEmpty);
    }

    void launchButtons()
    {
        auto& f = session::window<Form1>("Form1");
        session::click(f.Command5.widget());  // "Тест"
        QVERIFY(forms::get("Form2").isVisible());
        QVERIFY(f.isVisible());

        session::start(Edition::Second);
        auto& g = session::window<Form1>("Form1");
        session::click(g.Command6.widget());  // "Спектры" creates the quiz and leaves it hidden
        QVERIFY(forms::existing("Form2"));
        QVERIFY(!forms::get("Form2").isVisible());
        QVERIFY(forms::get("Form3").isVisible());
        QVERIFY(!g.isVisible());

        session::start(Edition::Second);
        auto& h = session::window<Form1>("Form1");
        session::click(h.Command7.widget());  // "Справка"
        QVERIFY(forms::get("Form5").isVisible());
        QVERIFY(!h.isVisible());
        forms::show("Form1");
        session::click(h.Command8->widget());  // "Объём"
        QVERIFY(forms::get("Form6").isVisible());
        QVERIFY(!h.isVisible());
        forms::show("Form1");
        session::click(h.Image4.widget());  // the small atom picture
        QVERIFY(forms::existing("Form4"));
        QVERIFY(forms::get("Form4").isVisible());
    }

    void exitEndsTheProgram()
    {
        auto& f = session::window<Form1>("Form1");
        session::click(f.Command1.widget());
        QCOMPARE(session::endings(), 1);
        f.close();  // the title bar's close does the same
        QCOMPARE(session::endings(), 2);
    }

    void firstEditionHasNoVolumeView()
    {
        session::start(Edition::First);
        auto& f = session::window<Form1>("Form1");
        QVERIFY(!f.Command8);
        QVERIFY(!f.findChild<QWidget*>(QStringLiteral("Command8")));
        QVERIFY(!forms::defined("Form6"));
        QCOMPARE(f.Command1.left(), 13560);
        QCOMPARE(f.Command3.top(), 8595 - 2200);
    }
};

QTEST_MAIN(Form1StartupTest)
#include "test_form1_startup.moc"
