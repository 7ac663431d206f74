/*
 * Converts packed colours to and from QColor.
 */
#include "toolkit/Types.h"

#include <QColor>

namespace app {

QColor toQColor(Colour c)
{
    // -1 gives white.
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

Colour fromQColor(const QColor& c)
{
    // Alpha is dropped.
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace app
