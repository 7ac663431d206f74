// The slides window: one slide at a time chosen with the scroll bar, the
// first opening hiding the main window, the margin leading back.
#include "ScrollBars.h"
#include "Session.h"

#include "help/Form4.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>

namespace {

// Drives the slides window with simulated mouse input and checks that the scroll bar's value, the
// number kept by the form and the one visible picture agree. Every test begins with init, then
// openSlides, before anything touches the bar. clickArrow takes its target from barPart, and
// visibleSlide reads the outcome back from the five images. Tests that leave the window use its
// margin or a close event, then check which of the two windows is showing.
Form4& slides() { return session::window<Form4>("Form4"); }

QWidget* mainWindow() { return session::control("Form1", "Form1"); }

// Opens the slides as the pupil does: a click on the main window's small atom.
void openSlides()
{
    session::click("Form1", "Image4");
    QCoreApplication::processEvents();
}

// The number of the one visible slide, or 0 when not exactly one is visible.
int visibleSlide()
{
    Form4& f = slides();
    // Position k stands for slide k + 1, so the order here matters: Image4 visible alone gives 4.
    const app::Image* images[] = {&f.Image1, &f.Image2, &f.Image3, &f.Image4, &f.Image5};
    int shown = 0;
    for (int k = 0; k < 5; ++k) {
        if (images[k]->visible()) {
            // A second visible image ends the search with 0, so overlapping slides fail a
            // comparison with any slide number instead of passing as the first one found.
            if (shown != 0)
                return 0;
            shown = k + 1;
        }
    }
    return shown;
}

QScrollBar* bar() { return static_cast<QScrollBar*>(session::control("Form4", "HScroll1")); }

// Where a part of the scroll bar (arrow, thumb) is drawn.
QRect barPart(QStyle::SubControl part)
{
    return scrollbars::partOf(bar(), part);
}

void clickArrow(QStyle::SubControl arrow, int times)
{
    // The arrow's place is looked up again before each click, and a count of 0 clicks nothing,
    // which several data rows rely on.
    for (int i = 0; i < times; ++i)
        session::click(bar(), barPart(arrow).center());
}

} // namespace

class Form4Test : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init() { session::start(); }

    void firstOpeningShowsSlideOneAndHidesMain()
    {
        openSlides();
        QVERIFY(slides().isVisible());
        QVERIFY(!mainWindow()->isVisible());
        QCOMPARE(slides().caption(), QStringLiteral("Form4"));
        QCOMPARE(slides().HScroll1.value(), 1);
        QCOMPARE(slides().НомерКартинки, 1);
        QCOMPARE(visibleSlide(), 1);
    }

    void barShowsTheChosenSlideAlone_data()
    {
        QTest::addColumn<int>("forward");
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("slide");
        QTest::newRow("two steps on") << 2 << 0 << 3;
        QTest::newRow("to the last") << 4 << 0 << 5;
        // Seven steps from 1 would make 8, so this row needs the bar to stop at its end.
        QTest::newRow("past the last stays at 5") << 7 << 0 << 5;
        QTest::newRow("back before the first stays at 1") << 0 << 3 << 1;
        QTest::newRow("on and back") << 4 << 2 << 3;
    }
    void barShowsTheChosenSlideAlone()
    {
        QFETCH(int, forward);
        QFETCH(int, back);
        QFETCH(int, slide);
        openSlides();
        // Forward steps must come first: "on and back" goes 1 to 5, then back to 3, while the
        // reverse order would stick at 1 and finish at 5.
        clickArrow(QStyle::SC_ScrollBarAddLine, forward);
        clickArrow(QStyle::SC_ScrollBarSubLine, back);
        QCOMPARE(slides().HScroll1.value(), slide);
        QCOMPARE(slides().НомерКартинки, slide);
        QCOMPARE(visibleSlide(), slide);
    }

    // The window shows the chosen slide's own picture, not another one.
    void windowShowsTheSlidePicture()
    {
        openSlides();
        clickArrow(QStyle::SC_ScrollBarAddLine, 3);
        QCOMPARE(visibleSlide(), 4);
        const QImage shot = slides().grab().toImage();
        const QImage picture = slides().Image4.picture();
        QVERIFY(!picture.isNull());
        const QWidget* box = slides().Image4.widget();
        // The same offset of 3, 3 is used in the window and in the picture, so the comparison
        // holds only while the picture is drawn from the box's corner. geometry() is relative to
        // the parent widget, as the grabbed image is to the form.
        const QPoint corner = box->geometry().topLeft() + QPoint(3, 3);
        const QColor seen = shot.pixelColor(corner);
        const QColor drawn = picture.pixelColor(3, 3);
        // Each colour channel may differ by up to 23: 100 against 123 passes, 100 against 124
        // fails.
        QVERIFY2(qAbs(seen.red() - drawn.red()) < 24 && qAbs(seen.green() - drawn.green()) < 24
                     && qAbs(seen.blue() - drawn.blue()) < 24,
                 qPrintable(seen.name() + " against " + drawn.name()));
    }

    void draggingTheThumbChangesNothingUntilLetGo()
    {
        openSlides();
        // Both rectangles are measured before the press, because the thumb's own moves with the
        // drag.
        const QRect thumb = barPart(QStyle::SC_ScrollBarSlider);
        const QRect track = barPart(QStyle::SC_ScrollBarGroove);
        QTest::mousePress(bar(), Qt::LeftButton, {}, thumb.center());
        const QPoint far(track.right() - 2, thumb.center().y());
        QTest::mouseMove(bar(), QPoint((thumb.center().x() + far.x()) / 2, far.y()));
        QTest::mouseMove(bar(), far);
        // sliderPosition() follows the thumb during a drag, while value() can wait for the
        // release; the checks on both sides of the release depend on that difference.
        QVERIFY(bar()->sliderPosition() > 1);  // the thumb has moved
        QCOMPARE(visibleSlide(), 1);
        QCOMPARE(slides().НомерКартинки, 1);
        QTest::mouseRelease(bar(), Qt::LeftButton, {}, far);
        QCOMPARE(slides().HScroll1.value(), 5);
        QCOMPARE(visibleSlide(), 5);
    }

    void clickOnASlideDoesNothing()
    {
        openSlides();
        clickArrow(QStyle::SC_ScrollBarAddLine, 1);
        session::click(slides().Image2.widget());
        session::click(slides().Image2.widget(), QPoint(2, 2));
        QVERIFY(slides().isVisible());
        QVERIFY(!mainWindow()->isVisible());
        QCOMPARE(visibleSlide(), 2);
    }

    // Qt hands a mouse event that a child ignores to its parent, where it could count as a click
    // on the margin.
    void clickOnTheBarDoesNotLeave()
    {
        openSlides();
        clickArrow(QStyle::SC_ScrollBarAddLine, 1);
        QVERIFY(slides().isVisible());
        QVERIFY(!mainWindow()->isVisible());
    }

    void marginLeadsBack_data()
    {
        QTest::addColumn<QPoint>("at");
        // The window is 716 x 575 pixels; the slides fill 8..697 x 8..529,
        // the scroll bar 128..377 x 536..561.
        QTest::newRow("strip above") << QPoint(300, 3);
        QTest::newRow("strip left") << QPoint(3, 300);
        QTest::newRow("strip right") << QPoint(707, 300);
        QTest::newRow("band left of the bar") << QPoint(60, 550);
        QTest::newRow("band right of the bar") << QPoint(600, 550);
        QTest::newRow("band under the bar") << QPoint(250, 568);
    }
    void marginLeadsBack()
    {
        QFETCH(QPoint, at);
        openSlides();
        // No child at the point means the click really lands on the bare form; a moved control
        // would fail here first.
        QVERIFY(slides().childAt(at) == nullptr);
        session::click(&slides(), at);
        QVERIFY(mainWindow()->isVisible());
        QVERIFY(!slides().isVisible());
    }

    void titleBarCloseLeadsBack()
    {
        openSlides();
        QCloseEvent close;
        // Sending the event runs only the close handler, without the hiding that QWidget::close()
        // adds, so the form itself has to hide.
        QCoreApplication::sendEvent(&slides(), &close);
        QVERIFY(mainWindow()->isVisible());
        QVERIFY(!slides().isVisible());
    }

    void nextOpeningKeepsTheSlideAndTheMainWindow()
    {
        openSlides();
        clickArrow(QStyle::SC_ScrollBarAddLine, 2);
        session::click(&slides(), QPoint(600, 550));
        QVERIFY(mainWindow()->isVisible());

        openSlides();
        QVERIFY(slides().isVisible());
        // Unlike the first opening, a later one leaves the main window visible.
        QVERIFY(mainWindow()->isVisible());
        QCOMPARE(slides().HScroll1.value(), 3);
        QCOMPARE(slides().НомерКартинки, 3);
        QCOMPARE(visibleSlide(), 3);
    }
};

QTEST_MAIN(Form4Test)
#include "test_form4.moc"
