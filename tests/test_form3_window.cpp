// The spectra window itself: opening it from the main window, its texts and
// controls after load, the layout at different heights, the author frame
// with its drag, and the ways back.
#include "Session.h"

#include "spectra/Form3.h"
#include "toolkit/Pictures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

using namespace app;

namespace {

const QString s(const char* utf8) { return QString::fromUtf8(utf8); }

Form3& openSpectra()
{
    session::click("Form1", "Command6");
    return session::window<Form3>("Form3");
}

// A move of the pointer over a widget, with the buttons held as given.
void moveOver(QWidget* w, QPoint at, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void pressOn(QWidget* w, Qt::MouseButton b, QPoint at)
{
    QTest::mousePress(w, b, Qt::NoModifier, at);
}

void releaseOn(QWidget* w, Qt::MouseButton b, QPoint at)
{
    QTest::mouseRelease(w, b, Qt::NoModifier, at);
}

} // namespace

class Form3WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { session::start(Edition::Second); }

    void spectraOpensFromTheMainWindow()
    {
        QVERIFY(!forms::existing(QStringLiteral("Form3")));
        Form3& f = openSpectra();
        QVERIFY(f.isVisible());
        QVERIFY(!forms::get(QStringLiteral("Form1")).isVisible());
        // the quiz window is created on the way, and stays hidden
        QVERIFY(forms::existing(QStringLiteral("Form2")));
        QVERIFY(!forms::get(QStringLiteral("Form2")).isVisible());
        QCOMPARE(f.caption(), s("Спектры"));
        QCOMPARE(f.innerWidth(), 15105);
        QCOMPARE(f.innerHeight(), 8625);
    }

    void textsAndStateAfterLoad()
    {
        Form3& f = openSpectra();
        // two blanks before the point of the slit width
        QCOMPARE(f.Label2.caption(), s("Ширина щели каллиматора  .3 мм"));
        QCOMPARE(f.Label5.caption(), s("Спектры излучения и поглощения газов"));
        QCOMPARE(f.Label1.caption(),
                 s("Выберите цвет линий, которые Вы видите в спектре излучения газа. Выберите "
                   "химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите "
                   "'Стоп'. Нажмите 'Очистка'"));
        QCOMPARE(f.Label3.caption(), s("Спектр  поглощения"));
        QCOMPARE(f.Label4.caption(), s("Спектр излучения"));
        QCOMPARE(f.Command3.caption(), s("Пуск"));
        QCOMPARE(f.Command2.caption(), s("Очистить"));
        QCOMPARE(f.Command1.caption(), s("Смесь газов"));
        QCOMPARE(f.Check10.caption(), s("Смесь газов"));
        QCOMPARE(f.Command5.caption(), s("Возврат"));
        QVERIFY(!f.Command4.visible());
        QVERIFY(!f.Frame1.visible());
        QVERIFY(f.Picture1.visible() && f.Label3.visible() && f.Label4.visible());
        QCOMPARE(f.Щель, std::int16_t(3));
        QCOMPARE(f.КоэфЗадержки, 1.0);
        QCOMPARE(f.Продолжать, Flag(0));
        QCOMPARE(f.ПоказИдёт, Flag(0));
        QCOMPARE(f.РежимСмеси, Flag(0));
        QCOMPARE(f.ЖдётОчистки, Flag(0));
        QCOMPARE(f.ВыборРазрешён, Flag(0));
        QCOMPARE(f.Перенос, Flag(0));
        QCOMPARE(f.ЧислоГазов, 0.0f);
        QCOMPARE(f.HScroll1.minimum(), 1);
        QCOMPARE(f.HScroll1.maximum(), 10);
        for (CheckBox* c : {&f.Check1, &f.Check2, &f.Check3, &f.Check4, &f.Check5, &f.Check6,
                            &f.Check7, &f.Check8, &f.Check9, &f.Check10, &f.Check11})
            QCOMPARE(c->value(), 0);
        // the colours of the plate, the title label and the two graphical buttons
        QCOMPARE(f.Label5.backColour(), colour::LightCyan);
        QCOMPARE(f.Picture1.backColour(), colour::Black);
        QCOMPARE(f.Picture1.foreColour(), colour::White);
        QCOMPARE(fromQColor(f.Command2.widget()->palette().color(QPalette::Button)), colour::LightYellow);
        QCOMPARE(fromQColor(f.Command3.widget()->palette().color(QPalette::Button)), colour::LightRed);
    }

    // The plate takes its picture's size and shows the picture alone.
    void plateShowsItsPicture()
    {
        Form3& f = openSpectra();
        QCOMPARE(f.Picture1.width(), 756 * 15);
        QCOMPARE(f.Picture1.height(), 233 * 15);
        const QImage shown = f.Picture1.image();
        QCOMPARE(shown.size(), QSize(756, 233));
        for (int y = 0; y < 233; y += 11)
            for (int x = 0; x < 756; x += 13)
                QCOMPARE(fromQColor(QColor(shown.pixel(x, y))), f.Picture1.pictureColour(f.Picture1.toUser(QPointF(x + 0.5, y + 0.5))));
        // the user scale: wavelengths across, -200 to 200 downwards
        QCOMPARE(f.Picture1.toPixel({378, -200}), QPoint(0, 0));
        QCOMPARE(f.Picture1.toPixel({656, 0}).x(), int((656 - 378) * 756 / 392.0));
        QCOMPARE(f.Picture1.toPixel({500, 0}).y(), 116);
        // the badge and the photos
        QCOMPARE(f.Image1.widget()->size(), QSize(98, 26));
        QCOMPARE(f.Image2.widget()->size(), QSize(115, 140));
        QVERIFY(f.Image2.picture() == app::picture(QStringLiteral("Form1.Image2")));
        QCOMPARE(f.Image3.picture().size(), QSize(221, 221));
    }

    void layoutFollowsTheInnerHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("design height") << 8625;
        QTest::newRow("taller") << 10125;
        QTest::newRow("lower than the toggles' offset") << 6000;
    }
    void layoutFollowsTheInnerHeight()
    {
        QFETCH(int, height);
        Form3& f = openSpectra();
        // only a window on the screen can be resized by hand
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.resizeInner(15105, height);
        QTRY_COMPARE(f.innerHeight(), height);
        struct Expected {
            Control* control;
            int left, offset;
        };
        const Expected table[] = {
            {&f.Check1, 300, 8300},    {&f.Check2, 1300, 8300},   {&f.Check3, 2300, 8300},
            {&f.Check5, 4300, 8300},   {&f.Check10, 11300, 8300}, {&f.Check11, 9300, 8300},
            {&f.Check6, 5300, 8300},   {&f.Check7, 6300, 8300},   {&f.Check8, 7300, 8300},
            {&f.Check9, 8300, 8300},   {&f.Check4, 3300, 8300},   {&f.Label2, 100, 7500},
            {&f.HScroll1, 3400, 7500}, {&f.Command3, 6700, 7500}, {&f.Command2, 9000, 7500},
            {&f.Command1, 11300, 7500}, {&f.Command4, 13300, 7500}, {&f.Command5, 11600, 800},
            {&f.Label1, 100, 2600},    {&f.Label3, 12000, 6400},  {&f.Label4, 12000, 4400},
            {&f.Label5, 11700, 2300},  {&f.Picture1, 100, 6500},
        };
        for (const Expected& e : table) {
            QCOMPARE(e.control->left(), e.left);
            QCOMPARE(e.control->top(), height - e.offset);
        }
        if (height == 8625)
            QCOMPARE(f.Check1.top(), 325);
        if (height == 6000)
            QVERIFY(f.Check1.top() < 0);
        // neither the author frame nor the badge moves
        QCOMPARE(f.Frame1.left(), 0);
        QCOMPARE(f.Frame1.top(), 5520);
        QCOMPARE(f.Image1.left(), 13200);
        QCOMPARE(f.Image1.top(), 7800);
    }

    void widthMovesNothing()
    {
        Form3& f = openSpectra();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const int top = f.Command1.top();
        f.resizeInner(10995, 8625);
        QTRY_COMPARE(f.innerWidth(), 10995);
        QCOMPARE(f.Command1.left(), 11300);
        QCOMPARE(f.Command1.top(), top);
        QCOMPARE(f.Check10.left(), 11300);
        // a tiny window and back again
        f.resizeInner(1500, 300);
        QTRY_COMPARE(f.innerHeight(), 300);
        QCOMPARE(f.Picture1.top(), 300 - 6500);
        f.resizeInner(15105, 8625);
        QTRY_COMPARE(f.innerHeight(), 8625);
        QCOMPARE(f.Picture1.top(), 8625 - 6500);
    }

    void badgeAndPhotos()
    {
        Form3& f = openSpectra();
        session::click(f.Image1.widget());
        QVERIFY(f.Frame1.visible());
        session::click(f.Image1.widget());
        QVERIFY(f.Frame1.visible());
        session::click(f.Image2.widget());
        QVERIFY(!f.Frame1.visible());
        session::click(f.Image1.widget());
        session::click(f.Image3.widget());
        QVERIFY(!f.Frame1.visible());
        // a click on the frame outside the photos leaves it shown
        session::click(f.Image1.widget());
        session::click(f.Frame1.widget(), QPoint(5, f.Frame1.widget()->height() - 5));
        QVERIFY(f.Frame1.visible());
    }

    // A left press starts the following; each move puts the frame's corner
    // at the pointer's offset inside the frame; only a right release ends it.
    void authorFrameDrag()
    {
        Form3& f = openSpectra();
        session::click(f.Image1.widget());
        QWidget* frame = f.Frame1.widget();
        const QPoint inside(150, 30);

        // a move before any press, a right press alone and a middle click change nothing
        moveOver(frame, inside);
        QCOMPARE(f.Frame1.left(), 0);
        pressOn(frame, Qt::RightButton, inside);
        moveOver(frame, inside, Qt::RightButton);
        QCOMPARE(f.Frame1.left(), 0);
        session::press(frame, Qt::MiddleButton, inside);
        moveOver(frame, inside);
        QCOMPARE(f.Frame1.top(), 5520);
        QCOMPARE(f.Перенос, Flag(0));

        pressOn(frame, Qt::LeftButton, inside);
        QCOMPARE(f.Перенос, True);
        moveOver(frame, inside, Qt::LeftButton);
        QCOMPARE(f.Frame1.left(), 150 * 15);
        QCOMPARE(f.Frame1.top(), 30 * 15);
        releaseOn(frame, Qt::LeftButton, inside);
        QCOMPARE(f.Перенос, True);
        // still following with no button held
        moveOver(frame, QPoint(40, 100));
        QCOMPARE(f.Frame1.left(), 40 * 15);
        QCOMPARE(f.Frame1.top(), 100 * 15);

        // a photo hides the frame without ending the following
        session::click(f.Image2.widget());
        QVERIFY(!f.Frame1.visible());
        QCOMPARE(f.Перенос, True);
        session::click(f.Image1.widget());
        QVERIFY(f.Frame1.visible());
        QCOMPARE(f.Frame1.left(), 40 * 15);
        moveOver(frame, QPoint(60, 20));
        QCOMPARE(f.Frame1.left(), 60 * 15);
        QCOMPARE(f.Frame1.top(), 20 * 15);

        // a right click ends it; later moves leave the frame in place
        session::rightPress(frame, QPoint(10, 10));
        QCOMPARE(f.Перенос, Flag(0));
        moveOver(frame, QPoint(100, 100));
        QCOMPARE(f.Frame1.left(), 60 * 15);
        QCOMPARE(f.Frame1.top(), 20 * 15);

        // a resize leaves the dragged frame where it is
        f.resizeInner(15105, 9000);
        QTRY_COMPARE(f.innerHeight(), 9000);
        QCOMPARE(f.Frame1.left(), 60 * 15);
    }

    // A ticked gas toggle is plainly pushed in: a darker face, a sunken edge
    // (dark above, light below), the caption moved down and right.
    void tickedTogglesLookPressedIn()
    {
        Form3& f = openSpectra();
        QWidget* h = f.Check1.widget();
        const auto brightness = [](const QImage& img, QRect r) {
            long sum = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    sum += qGray(img.pixel(x, y));
            return double(sum) / (r.width() * r.height());
        };
        const QImage up = h->grab().toImage();
        f.Check1.setValue(1);
        const QImage down = h->grab().toImage();
        const QRect face(3, 3, 6, up.height() - 6);  // beside the caption
        QVERIFY2(brightness(up, face) - brightness(down, face) > 40,
                 qPrintable(QString("%1 %2").arg(brightness(up, face)).arg(brightness(down, face))));
        const QRect top(2, 0, down.width() - 4, 1), bottom(2, down.height() - 1, down.width() - 4, 1);
        QVERIFY(brightness(down, bottom) - brightness(down, top) > 100);
        f.Check1.setValue(0);
        QVERIFY(h->grab().toImage() == up);
    }

    // "Пуск" and "Очистить" show their faces flat in their back colours;
    // held down, a face darkens and its caption moves one pixel down and to
    // the right, and let go outside, it is as it was.
    void colouredButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("face");
        QTest::newRow("Пуск") << "Command3" << QColor(255, 192, 192);
        QTest::newRow("Очистить") << "Command2" << QColor(255, 255, 192);
    }
    void colouredButtons()
    {
        QFETCH(QString, button);
        QFETCH(QColor, face);
        openSpectra();
        QWidget* b = session::control("Form3", button.toUtf8().constData());
        const auto faceAt = [](const QImage& img, int x) { return img.pixelColor(x, img.height() / 2); };
        const auto close = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3
                   && std::abs(a.blue() - b.blue()) <= 3;
        };
        // The caption's dark pixels, by their bounding box.
        const auto caption = [](const QImage& img) {
            QRect box;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qGray(img.pixel(x, y)) < 80)
                        box |= QRect(x, y, 1, 1);
            return box;
        };
        const QImage up = b->grab().toImage();
        for (int x = 3; x < 10; ++x)
            QVERIFY2(close(faceAt(up, x), face), qPrintable(faceAt(up, x).name()));

        pressOn(b, Qt::LeftButton, QPoint(5, 5));
        const QImage down = b->grab().toImage();
        QVERIFY(qGray(faceAt(down, 6).rgb()) < qGray(face.rgb()) - 10);
        QCOMPARE(caption(down), caption(up).translated(1, 1));

        releaseOn(b, Qt::LeftButton, QPoint(-5, -5));  // outside: no click
        QCOMPARE(b->grab().toImage(), up);
    }

    void waysBack_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Возврат") << QStringLiteral("Command5");
        QTest::newRow("title label") << QStringLiteral("Label5");
        QTest::newRow("title bar close") << QStringLiteral("close");
    }
    void waysBack()
    {
        QFETCH(QString, way);
        Form3& f = openSpectra();
        session::click(f.Check4.widget());
        f.HScroll1.setValue(7);
        session::click(f.Image1.widget());
        if (way == QLatin1String("close"))
            f.close();
        else
            session::click(session::control("Form3", way.toUtf8().constData()));
        QVERIFY(!f.isVisible());
        QVERIFY(forms::get(QStringLiteral("Form1")).isVisible());
        // coming back shows everything as it was left; Load does not run again
        f.Label5.setCaption(QStringLiteral("marker"));
        openSpectra();
        QVERIFY(f.isVisible());
        QCOMPARE(f.Label5.caption(), QStringLiteral("marker"));
        QCOMPARE(f.Check4.value(), 1);
        QCOMPARE(f.HScroll1.value(), 7);
        QCOMPARE(f.Label2.caption(), s("Ширина щели каллиматора  .7 мм"));
        QVERIFY(f.Frame1.visible());
    }
};

QTEST_MAIN(Form3WindowTest)
#include "test_form3_window.moc"
