// The drawing surface: user scale, circles, fill, pixels and the background picture.
#include "toolkit/DrawingSurface.h"
#include "toolkit/Fonts.h"

#include "Pixels.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>

using namespace app;

namespace {

// Counts the pixels of one colour along a row or a column through the image.
int firstColumnOf(const QImage& img, int row, Colour c, int from, int step)
{
    // The scan starts at the column given in from and moves by step until it leaves the image, so
    // step must not be zero. Starting at the last column with step -1 finds the rightmost match,
    // and starting at 0 with step 1 finds the leftmost.
    for (int x = from; x >= 0 && x < img.width(); x += step)
        if (fromQColor(QColor(img.pixel(x, row))) == c)
            return x;
    // A start outside the image ends here too, as the loop body never runs.
    return -1;
}
int firstRowOf(const QImage& img, int column, Colour c, int from, int step)
{
    // The match is exact, so a pixel that blends the wanted colour with its surroundings is passed
    // over.
    for (int y = from; y >= 0 && y < img.height(); y += step)
        if (fromQColor(QColor(img.pixel(column, y))) == c)
            return y;
    return -1;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. The surfaces are locals of the tests, but the window that they are given
// is shared by all of them.
class SurfaceTest : public QObject {
    Q_OBJECT
    QWidget window;

private slots:
    // Qt Test calls init before each test function and again before each data row.
    void init() { window.resize(800, 600); }

    void userScaleWithYUpwards()
    {
        // Sizes are given in units of 15 to the pixel, which is why pixel counts are multiplied by
        // 15 throughout.
        DrawingSurface s(&window, "s", {0, 0, 220 * 15, 110 * 15});  // 220 x 110 pixels
        // The first corner is the top left and the second the bottom right. Here one unit is 1
        // pixel across and half a pixel down, so {100, -100} lands at column 110 + 100 = 210 and
        // row (110 + 100) / 2 = 105.
        s.setUserScale({-110, 110}, {110, -110});
        QCOMPARE(s.toPixel({-110, 110}), QPoint(0, 0));
        QCOMPARE(s.toPixel({0, 0}), QPoint(110, 55));
        QCOMPARE(s.toPixel({100, -100}), QPoint(210, 105));
        QVERIFY(s.pixelsPerUnitY() < 0);
        s.point({10, 50}, colour::Red);
        QCOMPARE(s.pixel({10, 50}), colour::Red);
        // Column 120 and row 30 are worked out by hand from {10, 50}: 110 + 10 and (110 - 50) / 2.
        // Reading the image directly checks the drawing without relying on the surface's own
        // conversion.
        QCOMPARE(fromQColor(QColor(s.image().pixel(120, 30))), colour::Red);
        QCOMPARE(s.current(), QPointF(10, 50));
    }

    void userScaleWithYDownwards()
    {
        DrawingSurface s(&window, "s", {0, 0, 756 * 15, 233 * 15});
        s.setUserScale({378, -200}, {770, 200});
        QCOMPARE(s.toPixel({378, -200}), QPoint(0, 0));
        // the column of a wavelength and the row of a height
        QCOMPARE(s.toPixel({656, 0}).x(), int((656 - 378) * 756 / 392.0));
        // Height 0 is halfway down 233 pixels, at 116.5, and the expected row drops the half.
        QCOMPARE(s.toPixel({656, 0}).y(), 116);
        // The bottom edge of the scale maps to row 233, one past the last row of pixels, 232.
        QCOMPARE(s.toPixel({500, 200}).y(), 233);
        QVERIFY(s.pixelsPerUnitY() > 0);
    }

    void circleRadiusAndAspect_data()
    {
        QTest::addColumn<double>("aspect");
        QTest::addColumn<int>("halfWidth");
        QTest::addColumn<int>("halfHeight");
        // 200 x 100 pixels over 100 x 100 units: 2 px across, 1 px down per unit
        QTest::newRow("round") << 1.0 << 40 << 40;
        // The aspect is height over width, and the longer semi-axis keeps the full radius. At 0.5
        // the width stays at 40 and the height halves to 20.
        QTest::newRow("flat 0.5") << 0.5 << 40 << 20;
        // Above 1 the height keeps the 40 pixels and the width is divided by the aspect, 40 / 2 =
        // 20.
        QTest::newRow("tall 2") << 2.0 << 20 << 40;
    }
    void circleRadiusAndAspect()
    {
        QFETCH(double, aspect);
        QFETCH(int, halfWidth);
        QFETCH(int, halfHeight);
        DrawingSurface s(&window, "s", {0, 0, 200 * 15, 200 * 15});
        s.setBackColour(colour::White);
        s.setUserScale({-50, 50}, {50, -50});  // 2 px per unit both ways
        s.setFillStyle(DrawingSurface::Transparent);
        s.circle({0, 0}, 20, colour::Blue, aspect);  // 20 units = 40 px across
        const QImage img = s.image();
        const QPoint c = s.toPixel({0, 0});
        // Both scans run inwards from an image edge, so they meet the outer side of the outline
        // first. If no blue is found, the -1 gives a distance far from the expected one and the
        // checks below fail.
        const int right = firstColumnOf(img, c.y(), colour::Blue, img.width() - 1, -1);
        const int top = firstRowOf(img, c.x(), colour::Blue, 0, 1);
        // One pixel of difference is allowed for where the outline falls on the pixel grid.
        QVERIFY2(std::abs(right - c.x() - halfWidth) <= 1, qPrintable(QString::number(right - c.x())));
        QVERIFY2(std::abs(c.y() - top - halfHeight) <= 1, qPrintable(QString::number(c.y() - top)));
        QCOMPARE(s.current(), QPointF(0, 0));
    }

    // An aspect of 1 stays round on screen where a user unit is longer one way.
    void aspectIsOnScreenWhateverTheUnits()
    {
        DrawingSurface s(&window, "s", {0, 0, 300 * 15, 150 * 15});
        s.setBackColour(colour::White);
        s.setUserScale({-110, 110}, {110, -110});  // 300/220 px across, 150/220 px down
        s.setFillStyle(DrawingSurface::Transparent);
        s.circle({0, 0}, 50, colour::Blue, 1.0);
        const QImage img = s.image();
        const QPoint c = s.toPixel({0, 0});
        const int halfWidth = firstColumnOf(img, c.y(), colour::Blue, img.width() - 1, -1) - c.x();
        const int halfHeight = c.y() - firstRowOf(img, c.x(), colour::Blue, 0, 1);
        QVERIFY(std::abs(halfWidth - 68) <= 1);  // 50 units * 300 / 220
        // Measured in vertical units, the half height would be 50 * 150 / 220, about 34, so this
        // separates roundness on screen from roundness in user units.
        QVERIFY(std::abs(halfHeight - halfWidth) <= 1);
        // above 1 the radius, in horizontal units, is the vertical semi-axis
        s.clear();
        // The clear before this matters: the first circle reaches 68 pixels to the right, and the
        // scan from the edge would meet it before the new one at 34.
        s.circle({0, 0}, 50, colour::Blue, 2.0);
        const QImage tall = s.image();
        QVERIFY(std::abs(c.y() - firstRowOf(tall, c.x(), colour::Blue, 0, 1) - 68) <= 1);
        QVERIFY(std::abs(firstColumnOf(tall, c.y(), colour::Blue, tall.width() - 1, -1) - c.x() - 34) <= 1);
    }

    void fillOnAndOff()
    {
        DrawingSurface s(&window, "s", {0, 0, 100 * 15, 100 * 15});
        s.setBackColour(colour::White);
        s.setUserScale({-50, 50}, {50, -50});
        s.setFillStyle(DrawingSurface::Solid);
        s.setFillColour(colour::Red);
        s.circle({0, 0}, 10, colour::Cyan);
        QCOMPARE(s.pixel({0, 0}), colour::Red);
        // Without this clear the red centre of the first circle would still be there and the
        // second check could not see white.
        s.clear();
        s.setFillStyle(DrawingSurface::Transparent);
        // The fill colour differs from the background, so a fill drawn in spite of the transparent
        // style would show up as black.
        s.setFillColour(colour::Black);
        s.circle({0, 0}, 10, colour::Cyan);
        QCOMPARE(s.pixel({0, 0}), colour::White);
        QCOMPARE(s.fillStyle(), int(DrawingSurface::Transparent));
    }

    void pixelAsDrawnAndBackgroundPicture()
    {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(QColor(0, 200, 0));
        DrawingSurface s(&window, "s", {0, 0, 10 * 15, 10 * 15});
        s.setBackColour(colour::Black);
        s.setBackgroundPicture(picture);
        // The surface began at 10 x 10 pixels and takes on the picture's size of 40 x 20. The user
        // scale is set after that, giving one unit per pixel.
        QCOMPARE(s.width(), 40 * 15);
        QCOMPARE(s.height(), 20 * 15);
        s.setUserScale({0, 0}, {40, 20});
        s.setDrawWidth(3);
        s.line({10, 0}, {10, 20}, colour::Red);
        QCOMPARE(s.pixel({10.5, 5}), colour::Red);
        // pixel sees the red line while pictureColour still gives the green of the picture beneath
        // it.
        QCOMPARE(s.pictureColour({10.5, 5}), rgb(0, 200, 0));
        QCOMPARE(s.pixel({30, 5}), rgb(0, 200, 0));
        s.clear();
        // Clearing removes the line but brings back the picture, not the black back colour.
        QCOMPARE(s.pixel({10.5, 5}), rgb(0, 200, 0));
        // Column 100 lies outside the 40 pixel wide surface, and -1 is the answer for a place with
        // no pixel.
        QCOMPARE(s.pixel({100, 5}), Colour(-1));
    }

    void wideLinesCoverTheirWidth()
    {
        DrawingSurface s(&window, "s", {0, 0, 100 * 15, 50 * 15});
        s.setBackColour(colour::Black);
        s.setUserScale({0, 0}, {100, 50});
        for (int width : {1, 2, 3, 10}) {
            s.clear();
            s.setDrawWidth(width);
            s.point({50, 10}, colour::White);
            // The line starts where the point left the current position and runs 30 units down,
            // from {50, 10} to {50, 40}.
            s.lineBy({0, 30}, colour::White);
            const QImage img = s.image();
            int count = 0;
            // Row 25 is well away from both ends, so even the 10 pixel dot at the start does not
            // reach it and the count is the line's own width.
            for (int x = 0; x < img.width(); ++x)
                count += fromQColor(QColor(img.pixel(x, 25))) == colour::White;
            QCOMPARE(count, width);
        }
        QCOMPARE(s.current(), QPointF(50, 40));
    }

    // An upright or level line covers the same pixels whichever way it is
    // drawn: from its start to its end, both included, as wide as the draw
    // width. Two lines that meet at a point leave no gap there.
    void linesInEveryDirection_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("width");
        for (int w : {1, 3}) {
            const QString n = QString(" width %1").arg(w);
            // The ends lie on half units, the middle of a pixel at this scale, so that rounding
            // cannot move them to a neighbour. From 10.5 to 40.5 covers pixels 10 to 40, which is
            // 31.
            QTest::newRow(qPrintable("down" + n)) << QPointF(30.5, 10.5) << QPointF(30.5, 40.5) << w;
            QTest::newRow(qPrintable("up" + n)) << QPointF(30.5, 40.5) << QPointF(30.5, 10.5) << w;
            QTest::newRow(qPrintable("right" + n)) << QPointF(10.5, 30.5) << QPointF(40.5, 30.5) << w;
            QTest::newRow(qPrintable("left" + n)) << QPointF(40.5, 30.5) << QPointF(10.5, 30.5) << w;
        }
    }
    void linesInEveryDirection()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(int, width);
        DrawingSurface s(&window, "s", {0, 0, 60 * 15, 60 * 15});
        s.setBackColour(colour::Black);
        s.setUserScale({0, 0}, {60, 60});
        s.setDrawWidth(width);
        s.line(from, to, colour::White);
        const bool upright = from.x() == to.x();
        // The width is spread evenly about the line: 1 gives an offset of 0, and 3 gives -1, so an
        // upright line covers columns 29 to 31.
        const int lo = -(width / 2);
        QRect wanted = upright ? QRect(30 + lo, 10, width, 31) : QRect(10, 30 + lo, 31, width);
        const QImage img = s.image();
        // Every pixel is compared, so a stray white pixel outside the rectangle fails just as a
        // missing one inside does.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                QVERIFY2((fromQColor(QColor(img.pixel(x, y))) == colour::White) == wanted.contains(x, y),
                         qPrintable(QString("pixel %1, %2").arg(x).arg(y)));
        QCOMPARE(s.current(), to);
    }

    // Drawn upwards on a surface whose y grows upwards, as the axes' long
    // ticks are: a short piece and a longer one from its end make one line.
    void linePiecesMeet()
    {
        DrawingSurface s(&window, "s", {0, 0, 220 * 15, 220 * 15});
        s.setBackColour(colour::White);
        s.setUserScale({-110, 110}, {110, -110});
        s.point({20, 0}, colour::Black);
        s.lineBy({0, 2});
        s.lineBy({0, 3});
        const QPoint bottom = s.toPixel({20, 0}), top = s.toPixel({20, 5});
        // With y growing upwards the higher point has the smaller row: rows 105 to 110, both ends
        // included, must be black.
        for (int y = top.y(); y <= bottom.y(); ++y)
            QVERIFY2(fromQColor(QColor(s.image().pixel(bottom.x(), y))) == colour::Black,
                     qPrintable(QString("row %1 of %2 to %3").arg(y).arg(top.y()).arg(bottom.y())));
    }

    // A point of draw width w is a dot w pixels across, both ways.
    void dotsOfADrawWidth_data()
    {
        QTest::addColumn<int>("width");
        for (int w : {1, 2, 3, 4, 10})
            QTest::newRow(qPrintable(QString::number(w))) << w;
    }
    void dotsOfADrawWidth()
    {
        QFETCH(int, width);
        DrawingSurface s(&window, "s", {0, 0, 60 * 15, 60 * 15});
        s.setBackColour(colour::Black);
        s.setUserScale({0, 0}, {60, 60});
        s.setDrawWidth(width);
        s.point({30, 30}, colour::White);
        const QImage img = s.image();
        int widest = 0, tallest = 0;
        // k serves as a row for across and as a column for down. Taking the largest counts finds
        // the dot's full extent without assuming which pixels an even width is centred on.
        for (int k = 0; k < 60; ++k) {
            int across = 0, down = 0;
            for (int j = 0; j < 60; ++j) {
                across += fromQColor(QColor(img.pixel(j, k))) == colour::White;
                down += fromQColor(QColor(img.pixel(k, j))) == colour::White;
            }
            widest = std::max(widest, across);
            tallest = std::max(tallest, down);
        }
        QCOMPARE(widest, width);
        QCOMPARE(tallest, width);
        QVERIFY(s.pixel({30, 30}) == colour::White);
        QCOMPARE(s.current(), QPointF(30, 30));
    }

    // Two quick presses of the right button are two presses, not a double
    // click; only a left pair is a double click, after its first press.
    void quickPairsOfPresses()
    {
        window.show();
        DrawingSurface s(&window, "s", {0, 0, 100 * 15, 100 * 15});
        QList<int> presses;
        int doubles = 0;
        s.onMouseDown([&](int button, int, double, double) { presses << button; });
        s.onDblClick([&] { ++doubles; });
        // Each button gives a press and then a double click event. Right and middle must report
        // both as presses, while left reports one press and one double click, making five presses
        // and one double in all.
        for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
            QTest::mousePress(s.widget(), b, {}, QPoint(20, 20));
            QTest::mouseRelease(s.widget(), b, {}, QPoint(20, 20));
            QTest::mouseDClick(s.widget(), b, {}, QPoint(20, 20));
            QTest::mouseRelease(s.widget(), b, {}, QPoint(20, 20));
        }
        QCOMPARE(presses, (QList<int>{mouse::Right, mouse::Right, mouse::Middle, mouse::Middle,
                                      mouse::Left}));
        QCOMPARE(doubles, 1);
        window.hide();
    }

    void relativeLinesAndPrint()
    {
        DrawingSurface s(&window, "s", {0, 0, 220 * 15, 220 * 15});
        s.setBackColour(colour::White);
        s.setUserScale({-110, 110}, {110, -110});
        s.point({0, 0}, colour::Black);
        // The start is relative to the current position and the end is relative to that start:
        // from {0, 0} to {-110, 0}, then 220 across to {110, 0}.
        s.lineStep({-110, 0}, {220, 0});  // fore colour, black by default
        QCOMPARE(s.pixel({-100, 0}), colour::Black);
        QCOMPARE(s.pixel({100, 0}), colour::Black);
        QCOMPARE(s.current(), QPointF(110, 0));
        // A white point on white leaves no visible mark but sets the position where the number is
        // printed.
        s.point({-50, 50}, colour::White);
        s.printNumber(100);
        const QImage img = s.image();
        bool inked = false;
        const QPoint p = s.toPixel({-50, 50});
        // The box searched starts at the print position, column 60 and row 60, and goes right and
        // down. It ends well above the black line on row 110, which would otherwise count as ink.
        for (int y = p.y(); y < p.y() + 12; ++y)
            for (int x = p.x(); x < p.x() + 30; ++x)
                inked |= fromQColor(QColor(img.pixel(x, y))) != colour::White;
        QVERIFY(inked);
    }

    // A text printed again at the same place looks as it did printed once,
    // and a clear takes all of it away.
    void printingOverItself_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<Colour>("back");
        QTest::addColumn<Colour>("fore");
        QTest::newRow("default font, black on white")
            << defaultSurfaceFont() << colour::White << colour::Black;
        QTest::newRow("13.5 pt bold, white on black")
            << captionFont(13.5) << colour::Black << colour::White;
        QTest::newRow("24 pt, cyan on blue") << captionFont(24, false) << colour::Blue << colour::Cyan;
    }
    void printingOverItself()
    {
        QFETCH(QFont, font);
        QFETCH(Colour, back);
        QFETCH(Colour, fore);
        DrawingSurface s(&window, "s", {0, 0, 200 * 15, 60 * 15});
        s.setBackColour(back);
        s.setForeColour(fore);
        s.setUserScale({0, 0}, {200, 60});
        s.setFont(font);
        // The copy keeps the empty surface as it is now, for comparison after the final clear.
        const QImage blank = s.image().copy();
        s.point({20, 10}, back);
        s.print(QString::fromUtf8("450 нм"));
        const QImage once = s.image().copy();
        // More than 10 background pixels must have changed, otherwise a print that draws nothing
        // would pass the comparisons below.
        QVERIFY(pixels::count(once, back) < pixels::count(blank, back) - 10);
        for (int k = 0; k < 10; ++k) {
            // The position is set again before each print, so that every repeat starts at the same
            // place.
            s.point({20, 10}, back);
            s.print(QString::fromUtf8("450 нм"));
        }
        // The images must match pixel for pixel. Ten repeats give soft letter edges time to build
        // up if each print were blended over the last.
        QVERIFY(s.image() == once);
        s.clear();
        QVERIFY(s.image() == blank);
    }

    void resizeWipesTheDrawing()
    {
        DrawingSurface s(&window, "s", {0, 0, 100 * 15, 100 * 15});
        s.setBackColour(colour::White);
        s.setUserScale({0, 0}, {100, 100});
        s.point({10, 10}, colour::Red);
        s.setSize(120 * 15, 100 * 15);
        // Events still waiting after the size change are handled before the image is looked at.
        QApplication::processEvents();
        QCOMPARE(s.image().width(), 120);
        QCOMPARE(s.pixel({10, 10}), colour::White);
    }
};

// The macro supplies main with an application object, which widgets need. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(SurfaceTest)
#include "test_surface.moc"
