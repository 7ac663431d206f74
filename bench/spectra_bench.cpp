// The spectrum demo with all eleven toggles ticked at slit 10, run for a few
// seconds through the real window: frames per second, the mean drawing time
// of a frame (drawing and clearing, without the frame wait) and the
// processor time as a share of one core.
#include "Bench.h"

#include "program/Start.h"
#include "spectra/Form3.h"
#include "toolkit/Clock.h"
#include "toolkit/Registry.h"

#include <QTimer>

#include <cstdio>

void bench::spectrumDemo()
{
    const double runSeconds = 3.0;

    app::startProgram(app::Edition::Second);
    app::forms::show(QStringLiteral("Form3"));
    app::forms::hide(QStringLiteral("Form1"));
    auto& f = app::forms::get<Form3>(QStringLiteral("Form3"));
    f.HScroll1.setValue(10);
    for (app::CheckBox* c : {&f.Check1, &f.Check2, &f.Check3, &f.Check4, &f.Check5, &f.Check6,
                             &f.Check7, &f.Check8, &f.Check9, &f.Check10, &f.Check11})
        c->setValue(1);

    double t0 = 0, cpu0 = 0, t1 = 0, cpu1 = 0;
    long long frames0 = 0, frames1 = 0;
    double drawing0 = 0, drawing1 = 0;
    // Measure after a short settling time, then press "Стоп".
    QTimer::singleShot(500, [&] {
        t0 = app::clock::seconds();
        cpu0 = processorSeconds();
        frames0 = f.statistics.frames;
        drawing0 = f.statistics.drawingSeconds;
    });
    QTimer::singleShot(static_cast<int>(500 + runSeconds * 1000), [&] {
        t1 = app::clock::seconds();
        cpu1 = processorSeconds();
        frames1 = f.statistics.frames;
        drawing1 = f.statistics.drawingSeconds;
        f.Command3.click();
    });
    f.Command3.click();  // "Пуск": returns when the demo stops

    const double elapsed = t1 - t0;
    const long long frames = frames1 - frames0;
    std::printf("spectrum demo, 11 gases (139 lines) at slit 10: %lld frames in %.2f s, "
                "%.1f frames per second, drawing %.3f ms per frame, processor %.1f%% of one core\n",
                frames, elapsed, frames / elapsed, 1000.0 * (drawing1 - drawing0) / frames,
                100.0 * (cpu1 - cpu0) / elapsed);
}
