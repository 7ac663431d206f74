#pragma once
// Starting and ending the program.

#include <functional>

namespace app {

enum class Edition { First, Second };

// The edition the program was started as.
Edition edition();

// Defines the windows of the edition and shows the main window; main()
// then runs the event loop.
void startProgram(Edition e);

// Ends the program at once, also from inside the frame waits of any number
// of running loops: every window closes and nothing is saved.
[[noreturn]] void endProgramNow();
void endProgram();

// Tests put their own ending in place of the real one.
void setProgramEnding(std::function<void()> ending);

} // namespace app
