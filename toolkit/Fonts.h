#pragma once
// The captions are designed in bold "MS Sans Serif" at sizes given in
// points. Here they are set in Liberation Sans, which has the Cyrillic
// letters and about the same widths, at the same pixel size.

#include <QFont>

namespace app {

QFont captionFont(double points, bool bold = true);

// The font a drawing surface prints with until a window sets one.
QFont defaultSurfaceFont();

} // namespace app
