#include "Bench.h"

#include <cstdio>

void bench::atomAnimation()
{
    std::puts("atom animation: not measured yet");
}
