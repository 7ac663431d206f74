// The atom animation of "10 Неон" in the main window, as a pupil starts it
// with "Пуск": two full turns (1256 frames), then "Стоп".
//
// The frames are counted from the model's angle, which the loop advances by
// one step per frame; the count is checked every time the event dispatcher
// wakes up, which happens inside every frame wait. A frame's redraw is the
// time from the wake-up that ended the previous frame's wait to the start
// of its own wait: the clearing and the redraw of the model.
#include "Bench.h"

#include "atom/Form1.h"
#include "program/Start.h"
#include "toolkit/Clock.h"
#include "toolkit/Registry.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

#include <cmath>
#include <cstdio>

void bench::atomAnimation()
{
    const int frames = 1256;

    app::startProgram(app::Edition::Second);
    QApplication::processEvents();
    auto& f = app::forms::get<Form1>("Form1");
    f.Option12.setValue(true);  // "10 Неон"
    QApplication::processEvents();

    const double stepsPerTurn = std::round(atom::FullTurn / f.ШагУгла);
    double lastAngle = f.Угол;
    int counted = 0;
    int timed = 0;
    double redrawSeconds = 0;
    double wakeBeforeFrame = -1;

    QObject watcher;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     &watcher, [&] {
        const double now = app::clock::seconds();
        int steps = static_cast<int>(std::lround((f.Угол - lastAngle) / f.ШагУгла));
        if (steps < 0)
            steps += static_cast<int>(stepsPerTurn);
        if (steps > 0) {
            // One new frame since the last wake-up: its redraw began when
            // the previous wait ended, right after that wake-up.
            if (steps == 1 && wakeBeforeFrame >= 0 && counted > 0) {
                redrawSeconds += f.НачалоЗадержки - wakeBeforeFrame;
                ++timed;
            }
            counted += steps;
            lastAngle = f.Угол;
            if (counted >= frames && f.Продолжать != 0)
                f.Command2.click();  // "Стоп"
        }
        wakeBeforeFrame = now;
    });

    const double cpu0 = processorSeconds();
    const double t0 = app::clock::seconds();
    f.Command2.click();  // "Пуск": returns when the loop ends
    const double elapsed = app::clock::seconds() - t0;
    const double cpu = processorSeconds() - cpu0;
    QObject::disconnect(QAbstractEventDispatcher::instance(), nullptr, &watcher, nullptr);

    std::printf("atom animation (\"10 Неон\", %d x %d pixels): %d frames in %.3f s\n",
                app::toPixels(f.Picture1.width()), app::toPixels(f.Picture1.height()), counted,
                elapsed);
    std::printf("  %.1f frames per second (the 4.5 ms wait allows about 222)\n", counted / elapsed);
    std::printf("  redraw %.3f ms per frame (mean of %d frames)\n",
                timed ? 1000.0 * redrawSeconds / timed : 0.0, timed);
    std::printf("  processor %.1f%% of one core\n", 100.0 * cpu / elapsed);
}
