// The toolkit layer's controls and event pump, as the windows rely on them.
#include "toolkit/Clock.h"
#include "toolkit/Controls.h"
#include "toolkit/EventPump.h"
#include "toolkit/Random.h"

#include "ScrollBars.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace app;

namespace {

// The frame wait as the windows write it.
void frameWait(double seconds)
{
    const double start = clock::seconds();
    while (clock::seconds() < start + seconds)
        pumpEvents(start + seconds);
}

// How much later than its end a wait may return on a busy machine, in
// seconds: the time it takes to be scheduled again, far more than any wait.
const double scheduling = 1.0;

// Wakes the event pump once, well after a wait should have ended: a wait
// whose own wake-up never comes then ends here, past its bound, instead of
// sleeping until the test is killed.
class LateWakeUp {
public:
    LateWakeUp()
    {
        timer.setSingleShot(true);
        timer.start(int(5 * scheduling * 1000));
    }

private:
    QTimer timer;
};

} // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void optionButtonsFromCode()
    {
        QWidget window;
        QWidget other(&window);
        OptionButton a(&window, "a", "A", {0, 0, 1500, 300}, 9.75);
        OptionButton b(&window, "b", "B", {0, 400, 1500, 300}, 9.75);
        OptionButton c(&other, "c", "C", {0, 0, 1500, 300}, 9.75);  // another group
        int clicksA = 0, clicksB = 0, clicksC = 0;
        a.onClick([&] { ++clicksA; });
        b.onClick([&] { ++clicksB; });
        c.onClick([&] { ++clicksC; });

        QVERIFY(!a.value() && !b.value());
        a.setValue(true);
        QCOMPARE(clicksA, 1);
        c.setValue(true);
        QVERIFY(a.value());  // other container, other group
        b.setValue(true);
        QCOMPARE(clicksB, 1);
        QVERIFY(!a.value() && b.value());
        b.setValue(false);  // none selected, and no event
        QVERIFY(!a.value() && !b.value());
        QCOMPARE(clicksA + clicksB, 2);
        // setting true again raises Click again
        a.setValue(true);
        a.setValue(true);
        QCOMPARE(clicksA, 3);
        QCOMPARE(clicksC, 1);
    }

    void optionButtonByThePupil()
    {
        QWidget window;
        window.resize(300, 200);
        window.show();
        OptionButton a(&window, "a", "A", {0, 0, 1500, 300}, 9.75);
        OptionButton b(&window, "b", "B", {0, 400, 1500, 300}, 9.75);
        int clicks = 0;
        b.onClick([&] { ++clicks; });
        a.setValue(true);
        QTest::mouseClick(b.widget(), Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(b.value() && !a.value());
        // a click on the selected option keeps it selected
        QTest::mouseClick(b.widget(), Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(b.value());
        QCOMPARE(clicks, 2);
    }

    // The whole rectangle of an option button or a check box is the
    // control: a click in the empty part beside a short caption counts.
    void clicksAnywhereOnTheControl_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("option") << "option";
        QTest::newRow("wrapped option") << "wrapped";
        QTest::newRow("check box") << "check";
    }
    void clicksAnywhereOnTheControl()
    {
        QFETCH(QString, kind);
        QWidget window;
        window.resize(400, 200);
        window.show();
        // a short caption in a wide box: most of the box is empty
        const Place place{0, 0, 4500, 375};
        OptionButton option(&window, "o", "H", place, 9.75);
        option.setWordWrap(kind == "wrapped");
        CheckBox box(&window, "c", "H", {0, 600, 4500, 375}, 9.75);
        int clicks = 0;
        option.onClick([&] { ++clicks; });
        box.onClick([&] { ++clicks; });
        QWidget* w = kind == "check" ? box.widget() : option.widget();
        for (QPoint at : {QPoint(w->width() - 3, w->height() / 2), QPoint(w->width() / 2, 1),
                          QPoint(w->width() - 1, w->height() - 1)}) {
            QTest::mouseClick(w, Qt::LeftButton, {}, at);
        }
        QCOMPARE(clicks, 3);
        if (kind == "check")
            QCOMPARE(box.value(), 1);  // flipped three times
        else
            QVERIFY(option.value());
    }

    void checkBoxValueFromCode_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("standard") << int(CheckBox::Style::Standard);
        QTest::newRow("graphical") << int(CheckBox::Style::Graphical);
    }
    void checkBoxValueFromCode()
    {
        QFETCH(int, style);
        QWidget window;
        CheckBox box(&window, "box", "H", {0, 0, 735, 300}, 12, CheckBox::Style(style));
        int clicks = 0;
        box.onClick([&] { ++clicks; });
        box.setValue(0);  // the value it holds: nothing
        QCOMPARE(clicks, 0);
        box.setValue(1);
        QCOMPARE(clicks, 1);
        QCOMPARE(box.value(), 1);
        box.setValue(1);
        QCOMPARE(clicks, 1);
        box.setValue(0);
        QCOMPARE(clicks, 2);
        QCOMPARE(box.value(), 0);
        // the graphical style shows pressed while ticked
        box.setValue(1);
        if (auto* b = qobject_cast<QAbstractButton*>(box.widget()))
            QVERIFY(b->isChecked());
    }

    void placesInTwips()
    {
        QWidget window;
        CommandButton b(&window, "b", "B", {13320, 7080, 1335, 495}, 12);
        QCOMPARE(b.widget()->geometry(), QRect(888, 472, 89, 33));
        b.move(-300, -45);  // negative places are allowed
        QCOMPARE(b.left(), -300);
        QCOMPARE(b.top(), -45);
        QCOMPARE(b.widget()->pos(), QPoint(-20, -3));
        QCOMPARE(b.width(), 1335);
    }

    void scrollBarChangesOnceTheValueChanges()
    {
        QWidget window;
        HScrollBar bar(&window, "bar", {0, 0, 2775, 615}, 1, 10, 3);
        int changes = 0;
        bar.onChange([&] { ++changes; });
        bar.setValue(3);
        QCOMPARE(changes, 0);
        bar.setValue(10);
        QCOMPARE(changes, 1);
        bar.setValue(11);  // beyond the maximum stays at 10
        QCOMPARE(bar.value(), 10);
        QCOMPARE(changes, 1);
    }

    // While the thumb is dragged the value follows it; Change comes once,
    // when the thumb is let go.
    void scrollBarValueFollowsTheThumb()
    {
        QWidget window;
        window.resize(300, 100);
        window.show();
        HScrollBar bar(&window, "bar", {0, 0, 2775, 615}, 1, 10, 3);
        int changes = 0;
        QList<int> valuesAtChange;
        bar.onChange([&] {
            ++changes;
            valuesAtChange << bar.value();
        });
        auto* s = bar.widget();
        const QPoint grab = scrollbars::thumbOf(s);
        QTest::mousePress(s, Qt::LeftButton, {}, grab);
        QTest::mouseMove(s, QPoint(s->width() - 2, grab.y()));
        QCOMPARE(bar.value(), 10);
        QCOMPARE(changes, 0);
        QTest::mouseMove(s, QPoint(s->width() / 2, grab.y()));
        const int midway = bar.value();
        QVERIFY2(midway > 3 && midway < 10, qPrintable(QString::number(midway)));
        QCOMPARE(changes, 0);
        QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(s->width() / 2, grab.y()));
        QCOMPARE(changes, 1);
        QCOMPARE(valuesAtChange, QList<int>{midway});
        QCOMPARE(bar.value(), midway);
    }

    // A click that arrives during the wait is handled inside it, and the
    // wait still ends on time.
    void frameWaitHandlesEventsAndEndsOnTime()
    {
        QWidget window;
        window.resize(200, 100);
        window.show();
        CommandButton b(&window, "b", "B", {0, 0, 1500, 500}, 12);
        int clicks = 0;
        double clickedAt = 0;
        b.onClick([&] { ++clicks; clickedAt = clock::seconds(); });
        // posted before the wait, so that a busy machine cannot deliver it after
        QTimer::singleShot(0, &window, [&] { QTest::mouseClick(b.widget(), Qt::LeftButton); });

        const LateWakeUp lateWakeUp;
        const double start = clock::seconds();
        frameWait(0.02);
        const double end = clock::seconds();
        QCOMPARE(clicks, 1);
        QVERIFY(clickedAt > start && clickedAt < end);
        QVERIFY(end - start >= 0.02);
        QVERIFY2(end - start < 0.02 + scheduling, qPrintable(QString::number(end - start)));

        // a short wait ends at its first reading past its end
        const double s2 = clock::seconds();
        frameWait(0.0045);
        const double e2 = clock::seconds();
        QVERIFY(e2 - s2 >= 0.0045);
        QVERIFY2(e2 - s2 < 0.0045 + scheduling, qPrintable(QString::number(e2 - s2)));
    }

    void clockIsExactAfterHours()
    {
        clock::setOffsetForTesting(10 * 3600.0);
        const double start = clock::seconds();
        QVERIFY(start > 36000);
        const LateWakeUp lateWakeUp;
        frameWait(0.0045);
        const double elapsed = clock::seconds() - start;
        clock::setOffsetForTesting(0);
        QVERIFY2(elapsed >= 0.0045 && elapsed < 0.0045 + scheduling, qPrintable(QString::number(elapsed)));
    }

    void wholeNumbersStayInRange()
    {
        random::seed(7);
        bool seen[11] = {};
        for (int i = 0; i < 2000; ++i) {
            const int k = random::wholeNumber(10);
            QVERIFY(k >= 1 && k <= 10);
            seen[k] = true;
        }
        for (int k = 1; k <= 10; ++k)
            QVERIFY(seen[k]);
    }
};

QTEST_MAIN(ToolkitTest)
#include "test_toolkit.moc"
