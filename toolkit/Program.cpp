/*
 * Keeps the edition and a replaceable ending in process-wide variables; endProgram can return when
 * a replacement is set.
 */
#include "toolkit/Program.h"

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {
Edition current = Edition::Second;
std::function<void()> ending;
} // namespace

Edition edition() { return current; }

void setEdition(Edition e) { current = e; }

void endProgramNow()
{
    std::fflush(nullptr);
    // _Exit skips destructors and exit handlers and need not flush streams, hence the flush before
    // it.
    std::_Exit(0);
}

void endProgram()
{
    if (ending)
        ending();
    else
        endProgramNow();
}

void setProgramEnding(std::function<void()> e)
{
    ending = std::move(e);
}

} // namespace app
