// Thirty pupils who do not read instructions: thousands of random actions on
// every window of both editions, also while the loops run and nest, with the
// program's invariants checked after every action.
//
// The seed is printed; TEVMAR_SEED replays a run. TEVMAR_ACTIONS sets the
// number of actions per edition.
#include "Session.h"

#include "atom/Form1.h"
#include "atom/ModelWindow.h"
#include "spectra/Form3.h"
#include "toolkit/Clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <deque>
#include <random>

using namespace app;

namespace {

// Drives the windows with random input through the event loop. A Pupil's act() schedules its
// successor, performs one random action and then checks loop counts and flags. Since an action may
// run a loop of its own, acts can stack up, and depth counts them. When the budget, the deadline
// or a failure ends the play, windDown() stops the loops and polls until that stack is empty. The
// test starts the session before the Pupil plays and reads its results afterwards.
const char* const windowNames[] = {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"};

// Only 0 and -1 pass, so a C++ true stored as 1 counts as a broken flag.
bool isFlag(int v) { return v == 0 || v == -1; }

class Pupil {
public:
    // The time limit becomes an absolute point on the clock here, so it runs from construction,
    // not from the call of play().
    Pupil(unsigned seed, int actions, double seconds)
        : rng(seed), budget(actions), deadline(clock::seconds() + seconds)
    {
    }

    // Plays until the budget or the time is used up, then stops every loop
    // and waits until the last click that started one has returned.
    void play()
    {
        schedule();
        // The wait runs the event loop, which is what fires the timers and so performs the
        // actions.
        QTRY_VERIFY_WITH_TIMEOUT(finished, 180000);
    }

    int played = 0;
    int deepest = 0;  // actions run inside the loops that earlier actions started
    QString failure;
    bool exitAsked = false;  // the closing "Выход" asked the program to end

    QString lastActions() const
    {
        QStringList l(recent.begin(), recent.end());
        return l.join(QStringLiteral("\n  "));
    }

private:
    // One timer is pending at a time, because act() calls this once and the chain ends when act()
    // returns early. Using timers as the context cancels the callback if this object is destroyed
    // first.
    void schedule()
    {
        QTimer::singleShot(1, &timers, [this] { act(); });
    }

    void act()
    {
        if (stopping)
            return;
        // A failure found by check() is acted on here, at the next turn, so no further random
        // action follows it and the log ends near its cause.
        if (!failure.isEmpty() || played >= budget || clock::seconds() > deadline) {
            windDown();
            return;
        }
        ++played;
        ++depth;
        deepest = std::max(deepest, depth);
        // The next action is due while this one may still be running a loop.
        schedule();
        oneAction();
        check();
        --depth;
        // If windDown() ran inside a nested loop, the outer acts still have to return; the
        // outermost one brings depth to 0 and reports the end.
        if (stopping && depth == 0)
            finished = true;
    }

    // Calls itself again every 5 ms while acts are still on the stack. The exit click happens on
    // the first pass only, because stopping is set right after it, and is left out after a
    // failure.
    void windDown()
    {
        if (!stopping && failure.isEmpty()) {
            // The last action: "Выход", with whatever loops are running.
            const int before = session::endings();
            note(QStringLiteral("Form1.Command1 (Выход)"));
            forms::show(QStringLiteral("Form1"));
            session::click(session::window<Form1>("Form1").Command1.widget());
            // Exactly one new ending must be counted, so a click that ended nothing or ended twice
            // leaves this false.
            exitAsked = session::endings() == before + 1;
        }
        stopping = true;
        session::stopEveryLoop();
        if (depth == 0)
            finished = true;
        else
            QTimer::singleShot(5, &timers, [this] { windDown(); });
    }

    // Gives 0 to n - 1. n must be at least 1, which is why callers test for empty lists and wrap
    // sizes in std::max(1, ...).
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Called before the action itself, so the log already names an action that is still running
    // when a nested one fails. Only the latest 25 entries are kept.
    void note(const QString& what)
    {
        recent.push_back(QString::number(played) + QStringLiteral(": ") + what);
        if (recent.size() > 25)
            recent.pop_front();
    }

    std::vector<Form*> visibleWindows() const
    {
        std::vector<Form*> shown;
        for (const char* n : windowNames)
            if (Form* f = forms::existing(QString::fromLatin1(n)); f && f->isVisible())
                shown.push_back(f);
        return shown;
    }

    // Matches by the start of the object name, so numbered controls such as Command1 pass, while
    // unnamed child widgets are ignored.
    static bool isControl(QWidget* w)
    {
        const QString n = w->objectName();
        for (const char* prefix : {"Command", "Option", "Check", "Label", "Image", "Picture", "Frame",
                                   "HScroll", "Text"})
            if (n.startsWith(QLatin1String(prefix)))
                return true;
        return false;
    }

    void oneAction()
    {
        const auto shown = visibleWindows();
        // Nothing can be done without a window; check(), which act() calls next, records this as a
        // failure.
        if (shown.empty())
            return;
        Form* f = shown[pick(int(shown.size()))];
        const QString where = f->objectName();

        std::vector<QWidget*> controls;
        for (QWidget* w : f->findChildren<QWidget*>())
            if (isControl(w) && w->isVisibleTo(f))
                controls.push_back(w);

        // The ranges below are tested in order: 0 to 7 resizes, 8 and 9 minimise, 10 to 12 close,
        // 13 to 15 hit the background, and the rest go to a control. Form1 is never closed here,
        // so its 10 to 12 fall through to the background.
        const int kind = pick(100);
        if (kind < 8) {  // resize, down to tiny sizes
            // One side in three is tiny, 1 to 60; otherwise the width is 100 to 1199 and the
            // height below it 100 to 799.
            const int w = pick(3) == 0 ? 1 + pick(60) : 100 + pick(1100);
            const int h = pick(3) == 0 ? 1 + pick(60) : 100 + pick(700);
            note(where + QStringLiteral(" resize %1x%2").arg(w).arg(h));
            f->resize(w, h);
            return;
        }
        if (kind < 10) {
            note(where + QStringLiteral(" minimise and restore"));
            f->showMinimized();
            // Lets the minimising take effect before the restore. The next scheduled act may also
            // fire in here and nest.
            QApplication::processEvents();
            f->showNormal();
            return;
        }
        if (kind < 13 && where != QLatin1String("Form1")) {  // the title bar's close
            note(where + QStringLiteral(" close"));
            f->close();
            return;
        }
        if (kind < 16) {  // the window's background
            const QPoint at(pick(std::max(1, f->width())), pick(std::max(1, f->height())));
            note(where + QStringLiteral(" background %1 at %2,%3")
                             .arg(pick(2) ? QStringLiteral("click") : QStringLiteral("double click"))
                             .arg(at.x()).arg(at.y()));
            // The choice is read back from the noted text instead of being drawn again, so the log
            // and the action agree.
            if (recent.back().contains(QLatin1String("double")))
                session::doubleClick(f, at);
            else
                session::click(f, at);
            return;
        }
        if (controls.empty())
            return;
        QWidget* c = controls[pick(int(controls.size()))];
        const QString name = where + QLatin1Char('.') + c->objectName();
        if (name == QLatin1String("Form1.Command1"))
            return;  // "Выход" ends the session: its own turn comes last
        const QPoint at(pick(std::max(1, c->width())), pick(std::max(1, c->height())));
        if (auto* bar = qobject_cast<QScrollBar*>(c)) {
            // The + 1 makes the maximum reachable and keeps pick() valid for a bar whose minimum
            // equals its maximum.
            const int v = bar->minimum() + pick(bar->maximum() - bar->minimum() + 1);
            note(name + QStringLiteral(" set to %1").arg(v));
            bar->setValue(v);
            return;
        }
        const int how = pick(10);
        if (c->objectName().startsWith(QLatin1String("Picture")) || c->objectName() == QLatin1String("Frame1")) {
            if (how < 3) {
                note(name + QStringLiteral(" right press at %1,%2").arg(at.x()).arg(at.y()));
                session::rightPress(c, at);
            } else if (how < 5) {
                note(name + QStringLiteral(" double click at %1,%2").arg(at.x()).arg(at.y()));
                session::doubleClick(c, at);
            } else if (how < 7) {
                note(name + QStringLiteral(" drag at %1,%2").arg(at.x()).arg(at.y()));
                QTest::mousePress(c, Qt::LeftButton, {}, at);
                for (int i = 0; i < 3; ++i)
                    QTest::mouseMove(c, QPoint(pick(std::max(1, c->width())), pick(std::max(1, c->height()))));
                // Half of the drags release the right button although the left one was pressed, so
                // unmatched releases are exercised too.
                QTest::mouseRelease(c, pick(2) ? Qt::LeftButton : Qt::RightButton, {}, at);
            } else {
                note(name + QStringLiteral(" click at %1,%2").arg(at.x()).arg(at.y()));
                session::click(c, at);
            }
            return;
        }
        note(name + QStringLiteral(" click"));
        // Buttons are hit in the centre, other controls at the random point.
        session::click(c, qobject_cast<QAbstractButton*>(c) ? c->rect().center() : at);
    }

    // Keeps the first failure, since later ones may only follow from it.
    void fail(const QString& what)
    {
        if (failure.isEmpty())
            failure = what;
    }

    void check()
    {
        if (visibleWindows().empty())
            fail(QStringLiteral("no window on screen"));
        for (const char* n : {"Form1", "Form6"}) {
            // dynamic_cast of a null pointer gives null, so a window that does not exist is
            // skipped like one of another type.
            auto* w = dynamic_cast<ModelWindow*>(forms::existing(QString::fromLatin1(n)));
            if (!w)
                continue;
            if (w->animationLoops() > 1)
                fail(QStringLiteral("%1 runs %2 animation loops").arg(n).arg(w->animationLoops()));
            for (int v : {int(w->КнопкаПуск), int(w->Продолжать), int(w->ОрбитыПоказаны), int(w->БезОрбит)})
                if (!isFlag(v))
                    fail(QStringLiteral("%1 has a flag at %2").arg(n).arg(v));
        }
        if (auto* f3 = dynamic_cast<Form3*>(forms::existing(QStringLiteral("Form3")))) {
            for (int v : {int(f3->Продолжать), int(f3->ПоказИдёт), int(f3->Перенос), int(f3->РежимСмеси),
                          int(f3->ЖдётОчистки), int(f3->ВыборРазрешён)})
                if (!isFlag(v))
                    fail(QStringLiteral("Form3 has a flag at %1").arg(v));
        }
    }

    // Owns the pending timers, so that none outlives the session.
    QObject timers;
    // Every choice draws from this one generator, so an added or removed pick() changes all later
    // actions of a given seed.
    std::mt19937 rng;
    int budget;
    double deadline;
    int depth = 0;
    bool stopping = false;
    bool finished = false;
    std::deque<QString> recent;
};

// Clicks that land beside a control's own target are part of the game.
void quietMouseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("not accepted by receiving widget")))
        return;
    if (type == QtWarningMsg && message.contains(QLatin1String("does not support raise()")))
        return;
    // An installed handler replaces the former one, so whatever is not filtered has to be passed
    // on or it would be lost.
    qt_message_output(type, context, message);
}

unsigned seedFromEnvironment()
{
    bool ok = false;
    // An unset or unreadable variable leaves ok false and gives a random seed, while 0 is accepted
    // as a seed.
    const unsigned s = qEnvironmentVariable("TEVMAR_SEED").toUInt(&ok);
    return ok ? s : static_cast<unsigned>(std::random_device{}());
}

} // namespace

class RandomSessionTest : public QObject {
    Q_OBJECT

private slots:
    void pupilsClickEverything_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("second edition") << int(Edition::Second);
        QTest::newRow("first edition") << int(Edition::First);
    }
    void pupilsClickEverything()
    {
        QFETCH(int, edition);
        const unsigned seed = seedFromEnvironment();
        // An unset, non-numeric, zero or negative value falls back to 3000.
        const int actions = qEnvironmentVariableIntValue("TEVMAR_ACTIONS") > 0
                                ? qEnvironmentVariableIntValue("TEVMAR_ACTIONS")
                                : 3000;
        qInstallMessageHandler(quietMouseWarnings);
        qInfo("seed %u (replay with TEVMAR_SEED=%u), %d actions", seed, seed, actions);
        session::start(Edition(edition));
        Pupil pupil(seed, actions, 20.0);
        pupil.play();
        qInfo("played %d actions, nested up to %d deep", pupil.played, pupil.deepest);
        QVERIFY2(pupil.failure.isEmpty(),
                 qPrintable(QStringLiteral("seed %1: %2\nlast actions:\n  %3")
                                .arg(seed).arg(pupil.failure, pupil.lastActions())));
        // Tested after the failure, because windDown() skips the exit click once something has
        // failed and exitAsked then stays false.
        QVERIFY2(pupil.exitAsked, "\"Выход\" did not end the program");
        // the program still answers
        forms::show(QStringLiteral("Form1"));
        QApplication::processEvents();
        QVERIFY(forms::get(QStringLiteral("Form1")).isVisible());
    }
};

QTEST_MAIN(RandomSessionTest)
#include "test_random_session.moc"
