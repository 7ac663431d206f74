#pragma once
// The benchmark program: each part measures one loop of the program on the
// offscreen platform and prints frames per second, the mean drawing time per
// frame and the processor time as a share of the elapsed time.

#include <ctime>

namespace bench {

// Seconds of processor time this process has used.
inline double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void frameWait();
void atomAnimation();
void spectrumDemo();

} // namespace bench
