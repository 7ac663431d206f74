#include "Session.h"

#include "atom/ModelWindow.h"
#include "spectra/Form3.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace session {

namespace {
int endingCount = 0;
}

void start(app::Edition e)
{
    app::forms::reset();
    endingCount = 0;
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
    if (f->objectName() == n)
        return f;
    auto* w = f->findChild<QWidget*>(n);
    if (!w)
        qFatal("no control %s in %s", name, form);
    return w;
}

void click(QWidget* w, QPoint at)
{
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

void Schedule::at(int ms, std::function<void()> action)
{
    QTimer::singleShot(ms, &owner, std::move(action));
}

void stopEveryLoop()
{
    for (const char* name : {"Form1", "Form6", "Form3"}) {
        app::Form* w = app::forms::existing(QString::fromLatin1(name));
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
