#include "toolkit/ScreenFit.h"

#include <algorithm>

namespace app::screen {

namespace {

// One axis: the start and the length of the window on an area.
void fitAxis(int& start, int& length, int areaStart, int areaLength, bool shrink)
{
    if (shrink && length > areaLength)
        length = std::max(areaLength, 1);
    if (length >= areaLength)
        start = areaStart;
    else
        start = std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

Box fit(Box outer, const Box& area, bool shrink)
{
    fitAxis(outer.left, outer.width, area.left, area.width, shrink);
    fitAxis(outer.top, outer.height, area.top, area.height, shrink);
    return outer;
}

} // namespace app::screen
