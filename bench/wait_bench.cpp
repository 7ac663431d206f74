// The frame wait alone: 1000 waits of 4.5 ms, as the atom animation paces
// its frames, with nothing drawn in between.
#include "Bench.h"

#include "toolkit/Clock.h"
#include "toolkit/EventPump.h"

#include <cstdio>

void bench::frameWait()
{
    const int frames = 1000;
    const double wait = 0.5 * 0.009;
    const double cpu0 = processorSeconds();
    const double t0 = app::clock::seconds();
    for (int i = 0; i < frames; ++i) {
        const double start = app::clock::seconds();
        while (app::clock::seconds() < start + wait)
            app::pumpEvents(start + wait);
    }
    const double elapsed = app::clock::seconds() - t0;
    const double cpu = processorSeconds() - cpu0;
    std::printf("frame wait: %d waits of %.1f ms, %.1f waits per second, processor %.1f%% of one core\n",
                frames, wait * 1000, frames / elapsed, 100.0 * cpu / elapsed);
}
