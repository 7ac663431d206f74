#pragma once
// Where a window goes on a screen too small for its design place.

namespace app::screen {

// A rectangle in pixels of the desktop.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
};

// The place of a window whose outer rectangle (frame included) is `outer`
// on the screen area `area`. On each axis a window that fits stays where it
// is or moves the least distance that brings it wholly on the area; one
// larger than the area goes to the area's start. A window that lays itself
// out from its size (`shrink`) is first made no larger than the area.
Box fit(Box outer, const Box& area, bool shrink);

} // namespace app::screen
