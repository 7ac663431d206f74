#pragma once
// The program as the windows know it: the edition it was started as, and
// its ending.

#include <functional>

namespace app {

enum class Edition { First, Second };

// The edition the program was started as.
Edition edition();
void setEdition(Edition e);

// Ends the program at once, also from inside the frame waits of any number
// of running loops: every window closes and nothing is saved.
[[noreturn]] void endProgramNow();
void endProgram();

// Tests put their own ending in place of the real one.
void setProgramEnding(std::function<void()> ending);

} // namespace app
