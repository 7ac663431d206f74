/*
 * Starts the program under test, sends mouse events to its widgets, and runs scripted steps while
 * a click that started a loop is still blocked. Script::then queues steps, and a timer calls poll,
 * which arms the front step, tests its condition and posts its action to the event loop. Both a
 * missed deadline and a Guard that fires end the loops through stopEveryLoop, which clears run
 * flags. The timers need a running event loop, so a blocked click must itself process events for a
 * script to advance.
 */
#include "Session.h"

#include "Pixels.h"

#include "atom/ModelWindow.h"
#include "spectra/Form3.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <memory>

namespace session {

namespace {
int endingCount = 0;
}

void start(app::Edition e)
{
    app::forms::reset();
    endingCount = 0;
    // The counter has to be in place before startProgram, so that an ending asked for during
    // start-up is counted too.
    app::setProgramEnding([] { ++endingCount; });
    app::startProgram(e);
    QApplication::processEvents();
}

int endings() { return endingCount; }

QWidget* control(const char* form, const char* name)
{
    app::Form* f = app::forms::existing(QString::fromUtf8(form));
    if (!f)
        qFatal("no window %s", form);
    const QString n = QString::fromUtf8(name);
    // A form may be named as its own control; findChild searches only descendants and would miss
    // it.
    if (f->objectName() == n)
        return f;
    auto* w = f->findChild<QWidget*>(n);
    if (!w)
        qFatal("no control %s in %s", name, form);
    return w;
}

void click(QWidget* w, QPoint at)
{
    // A negative x, as in the default point, means the middle; y is not tested.
    if (at.x() < 0)
        at = w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
}

void click(const char* form, const char* name)
{
    click(control(form, name));
}

void press(QWidget* w, Qt::MouseButton b, QPoint at)
{
    QTest::mousePress(w, b, Qt::NoModifier, at);
    QTest::mouseRelease(w, b, Qt::NoModifier, at);
}

void rightPress(QWidget* w, QPoint at)
{
    press(w, Qt::RightButton, at);
}

void doubleClick(QWidget* w, QPoint at)
{
    // The first press arrives as a press, the second as the double click.
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
}

void after(int ms, std::function<void()> action)
{
    QTimer::singleShot(ms, qApp, std::move(action));
}

Until frames(const ModelWindow& w, int n)
{
    // Both lambdas share this start value, so what arm stores is what holds reads, even after the
    // Until is copied. The angle wraps: from 6.26 to 0.03 is -623 steps, plus 628 gives 5 frames,
    // so n must stay below 628.
    auto from = std::make_shared<double>(0);
    return {[&w, from] { *from = w.Угол; },
            [&w, from, n] { return pixels::framesSince(*from, w.Угол) >= n; },
            QStringLiteral("%1 frames of %2").arg(n).arg(w.objectName())};
}

Until frames(const Form3& w, int n)
{
    auto from = std::make_shared<long long>(0);
    return {[&w, from] { *from = w.statistics.frames; },
            [&w, from, n] { return w.statistics.frames - *from >= n; },
            QStringLiteral("%1 frames of Form3").arg(n)};
}

Until holds(std::function<bool()> condition, const QString& what)
{
    return {{}, std::move(condition), what};
}

Script::Script(int deadlineMs) : deadlineMs(deadlineMs)
{
    poller.setInterval(1);
    QObject::connect(&poller, &QTimer::timeout, &owner, [this] { poll(); });
}

Script& Script::then(Until until, std::function<void()> action)
{
    steps.push_back({std::move(until), std::move(action)});
    // The poller stops when the queue runs empty, so a step added later, even by a running action,
    // has to start it again.
    if (!failed)
        poller.start();
    return *this;
}

Script& Script::then(std::function<void()> action)
{
    return then(holds([] { return true; }, QStringLiteral("nothing")), std::move(action));
}

QString Script::failure() const
{
    if (failed)
        return QStringLiteral("waited too long for ") + failedWaitingFor;
    if (!steps.empty())
        return QStringLiteral("the loop ended before the step waiting for %1 had run")
            .arg(steps.front().until.what);
    return {};
}

void Script::poll()
{
    if (steps.empty() || failed) {
        poller.stop();
        return;
    }
    if (actionPending)
        return;  // the next step counts from the action before it
    Step& step = steps.front();
    // Arming waits until the previous action has begun, so its start value and deadline count from
    // there. The condition is tested in the same poll, so a step that waits for nothing passes at
    // once.
    if (!armed) {
        if (step.until.arm)
            step.until.arm();
        armed = true;
        sinceArmed.start();
    }
    if (!step.until.holds()) {
        // Reached only when the condition does not hold, so a step that is late but fulfilled
        // still passes.
        if (sinceArmed.elapsed() > deadlineMs) {
            failed = true;
            failedWaitingFor = step.until.what;
            steps.clear();
            poller.stop();
            stopEveryLoop();
        }
        return;
    }
    // The action may start a loop of its own and return only when that
    // ends; it runs from a timer of its own, so that this one goes on
    // looking at the next step meanwhile.
    std::function<void()> action = std::move(step.action);
    // The action was moved out first, because this destroys the step that `step` refers to.
    steps.pop_front();
    armed = false;
    actionPending = true;
    if (steps.empty())
        poller.stop();
    QTimer::singleShot(0, &owner, [this, action = std::move(action)] {
        // Cleared before the call, not after: an action that runs a loop of its own would
        // otherwise block the following steps until it returned.
        actionPending = false;
        if (action)
            action();
    });
}

void stopEveryLoop()
{
    for (const char* name : {"Form1", "Form6", "Form3"}) {
        app::Form* w = app::forms::existing(QString::fromLatin1(name));
        // The casts give null for a window that does not exist or is of the other type, so it is
        // passed over.
        if (auto* m = dynamic_cast<ModelWindow*>(w))
            m->Продолжать = 0;
        if (auto* f = dynamic_cast<Form3*>(w))
            f->Продолжать = 0;
    }
}

Guard::Guard(int ms)
{
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [this] {
        fired = true;
        stopEveryLoop();
    });
    timer.start(ms);
}

void wait(int ms)
{
    QTest::qWait(ms);
}

} // namespace session
