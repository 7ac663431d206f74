#pragma once
// The program's look: the same on every desktop, whatever its theme.

#include <QPalette>

namespace app {

// Light greys with black texts, as on a desktop without a theme of its own.
// The windows set light back colours of their own (white strips, light
// cyan, yellow and red) and keep the default text colours on them, which a
// dark desktop theme would make near-white.
QPalette onePalette();

// The style and the palette for the whole program.
void useOneLook();

} // namespace app
