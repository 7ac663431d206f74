#pragma once
// The event pump that the loops run between their frames.

namespace app {

// Handles every pending event of every window and returns. When nothing is
// pending it sleeps until an event arrives or the clock reaches `wakeAt`
// (seconds on app::clock), whichever comes first, instead of spinning.
void pumpEvents(double wakeAt);

// Handles the pending events without waiting.
void pumpEvents();

} // namespace app
