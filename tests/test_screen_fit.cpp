// Where a window goes on a screen too small for its design place.
#include "toolkit/ScreenFit.h"

#include <QTest>

using app::screen::Box;
using app::screen::fit;

// Checks fit(), which places a window's outer box in the available area. Each axis is judged
// separately: a box that fits in size moves the least distance that brings it inside, and one too
// large goes to the area's left or top edge. Its size is cut to the area only when shrink is true.
Q_DECLARE_METATYPE(Box)

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void places_data()
    {
        QTest::addColumn<Box>("outer");
        QTest::addColumn<bool>("shrink");
        QTest::addColumn<Box>("placed");
        // a 1024 x 768 screen; the main window framed by a window manager
        QTest::newRow("fits: stays") << Box{163, 109, 700, 500} << false << Box{163, 109, 700, 500};
        // 163 + 1006 = 1169 is 145 past 1024, so left becomes 163 - 145 = 18. Shrink changes
        // nothing, as the width fits.
        QTest::newRow("off the right: least move left")
            << Box{163, 109, 1006, 598} << true << Box{18, 109, 1006, 598};
        // 300 + 598 = 898 is 130 past 768, so top becomes 170.
        QTest::newRow("off the bottom: least move up")
            << Box{100, 300, 600, 598} << false << Box{100, 170, 600, 598};
        QTest::newRow("off the top-left: moved on")
            << Box{-30, -10, 600, 400} << false << Box{0, 0, 600, 400};
        QTest::newRow("exactly the screen") << Box{5, 5, 1024, 768} << false << Box{0, 0, 1024, 768};
        QTest::newRow("wider, fixed layout: to the left edge, height untouched")
            << Box{200, 100, 1200, 500} << false << Box{0, 100, 1200, 500};
        QTest::newRow("larger both ways, fixed layout: to the corner")
            << Box{200, 100, 1200, 900} << false << Box{0, 0, 1200, 900};
        QTest::newRow("larger, laid out from its size: made to fit")
            << Box{200, 100, 1200, 900} << true << Box{0, 0, 1024, 768};
        // Only the height is cut, from 800 to 768; 300 + 600 stays within 1024, so left is kept.
        QTest::newRow("taller only, laid out from its size")
            << Box{300, 50, 600, 800} << true << Box{300, 0, 600, 768};
    }
    void places()
    {
        QFETCH(Box, outer);
        QFETCH(bool, shrink);
        QFETCH(Box, placed);
        const Box got = fit(outer, {0, 0, 1024, 768}, shrink);
        QVERIFY2(got == placed, qPrintable(QString("%1,%2 %3x%4")
                                               .arg(got.left)
                                               .arg(got.top)
                                               .arg(got.width)
                                               .arg(got.height)));
    }

    // The area need not start at the screen's corner (a panel above it).
    void areaBelowAPanel()
    {
        // The area ends at 28 + 740 = 768. In the last case 800 exceeds 740, but without shrink
        // the height stays and top stops at 28.
        const Box area{0, 28, 1024, 740};
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // argument.
        QVERIFY((fit({163, 109, 1006, 598}, area, true) == Box{18, 109, 1006, 598}));
        QVERIFY((fit({163, 10, 600, 598}, area, true) == Box{163, 28, 600, 598}));
        QVERIFY((fit({163, 10, 600, 800}, area, false) == Box{163, 28, 600, 800}));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "test_screen_fit.moc"
