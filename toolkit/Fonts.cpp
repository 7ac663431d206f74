/*
 * Builds fonts sized in whole pixels, independent of the screen's reported resolution.
 */
#include "toolkit/Fonts.h"

#include <cmath>

namespace app {

QFont captionFont(double points, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // 8.25 points become 11 pixels at 96 per inch.
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

QFont defaultSurfaceFont()
{
    return captionFont(8.25, false);
}

} // namespace app
