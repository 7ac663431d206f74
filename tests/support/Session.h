#pragma once
// Drives the program as a pupil would: starts it exactly as main() does,
// finds windows and controls by their names, clicks them, and schedules the
// actions that must happen while a loop runs.

#include "program/Start.h"
#include "toolkit/Registry.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>

class ModelWindow;
class Form3;

namespace session {

// Starts the program afresh (all windows gone) in the given edition, with the
// real ending replaced by a counter.
void start(app::Edition e = app::Edition::Second);

// Times "Выход" (or another way of ending) asked the program to end.
int endings();

template <class F>
F& window(const char* name)
{
    return app::forms::get<F>(QString::fromUtf8(name));
}

// A control's widget, found by window and control name; fails the test when missing.
QWidget* control(const char* form, const char* name);

// Left click in the middle of a widget (or at a point inside it).
void click(QWidget* w, QPoint at = QPoint(-1, -1));
void click(const char* form, const char* name);
void rightPress(QWidget* w, QPoint at);
void press(QWidget* w, Qt::MouseButton b, QPoint at);
void doubleClick(QWidget* w, QPoint at);

// Runs `action` after `ms` milliseconds, from the event loop: the way to act
// while a click that started a loop has not returned yet.
void after(int ms, std::function<void()> action);

// Ends every running loop of every window at its next test of its run flag.
void stopEveryLoop();

// What a step of a Script waits for: armed once the step before it has run,
// then looked at from the event loop until it holds.
struct Until {
    std::function<void()> arm;  // may be empty
    std::function<bool()> holds;
    QString what;               // named when the wait fails
};

// `n` more frames of an atom window's animation, counted by its angle.
Until frames(const ModelWindow& w, int n);
// `n` more frames of the spectra window's refresh loop, nested loops included.
Until frames(const Form3& w, int n);
// Whatever the condition says; `what` names it in a failure.
Until holds(std::function<bool()> condition, const QString& what);

// Steps taken one after another, each as soon as what it waits for holds:
// the way to act while a click that started a loop has not returned yet,
// without guessing how many frames a busy machine draws in a given time.
// A step that waits longer than the deadline (counted from its arming)
// fails the script and stops every loop, so that the test ends. Steps that
// have not run when the script goes out of scope never run.
class Script {
public:
    explicit Script(int deadlineMs = 30000);
    Script& then(Until until, std::function<void()> action);
    // Shorthand for a step that waits for nothing.
    Script& then(std::function<void()> action);

    // Every step has run.
    bool done() const { return steps.empty() && !failed; }
    // Why not every step ran, for the test's failure message; empty when
    // every one did.
    QString failure() const;

private:
    void poll();

    struct Step {
        Until until;
        std::function<void()> action;
    };
    std::deque<Step> steps;
    bool armed = false;
    bool actionPending = false;
    bool failed = false;
    QString failedWaitingFor;
    int deadlineMs;
    QElapsedTimer sinceArmed;
    QTimer poller;
    QObject owner;  // the posted actions go with it
};

// Stops every loop should one still run `ms` milliseconds from now, so that
// a test fails instead of hanging; `fired` says whether it had to.
class Guard {
public:
    explicit Guard(int ms);
    bool fired = false;

private:
    QTimer timer;
};

// Handles pending events for about `ms` milliseconds.
void wait(int ms);

} // namespace session
