#include "Bench.h"

#include <cstdio>

void bench::spectrumDemo()
{
    std::puts("spectrum demo: not measured yet");
}
