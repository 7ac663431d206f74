#pragma once
// Starting the program: the windows of the edition, and the first of them
// on the screen.

#include "toolkit/Program.h"

namespace app {

// Defines the windows of the edition and shows the main window; main()
// then runs the event loop.
void startProgram(Edition e);

} // namespace app
