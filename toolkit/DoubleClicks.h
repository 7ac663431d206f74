#pragma once
// A double click belongs to one control, or to one window's background:
// both its presses must fall on it. The window system takes any two quick
// presses near each other for a double click on whatever lies under the
// second one, also where the first press went to another control, or to
// another window that it then hid. Such a second press is a plain press.

namespace app {

// Watches every press of the program; called once, by the first window.
void keepDoubleClicksWhole();

} // namespace app
