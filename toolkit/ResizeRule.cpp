#include "toolkit/ResizeRule.h"

namespace app::resizing {

bool settled(const Frame& f)
{
    return f.left >= 0 && f.top > 0 && f.right >= 0 && f.bottom >= 0;
}

Size outer(const Size& inner, const Frame& f)
{
    return {inner.width + f.left + f.right, inner.height + f.top + f.bottom};
}

bool isResize(Seen& seen, const Sight& now)
{
    switch (now.moment) {
    case Sight::Hidden:
        if (seen.where == Seen::Shown)
            seen.where = Seen::Hidden;
        seen.comingBack = false;
        return false;
    case Sight::Shown:
        if (seen.where == Seen::NeverShown) {
            // The first showing lays the window out at once, before its
            // frame is known.
            seen.where = Seen::Shown;
            seen.laidOutAt = outer(now.inner, seen.frame);
            seen.laidOutInner = now.inner;
            return true;
        }
        seen.where = Seen::Shown;
        seen.comingBack = true;
        return false;
    case Sight::Seen:
    case Sight::Waited:
        break;
    }
    // Nobody resizes a window that is not on the screen: what the window
    // manager does to a hidden, minimised or not yet mapped window is its
    // own business until the window is on the screen again, as it then is.
    // A hidden window may still be reported on the screen for a moment.
    if (seen.where != Seen::Shown)
        return false;
    if (!now.exposed || now.minimised) {
        seen.minimised = seen.minimised || now.minimised;
        return false;
    }
    if (settled(now.frame))
        seen.frame = now.frame;
    const Size size = outer(now.inner, seen.frame);
    const bool asLaidOut = size == seen.laidOutAt && now.inner == seen.laidOutInner;
    if (seen.comingBack) {
        if (!asLaidOut && now.moment != Sight::Waited)
            return false;
        seen.comingBack = false;
    }
    const bool restored = seen.minimised;
    seen.minimised = false;
    if (!restored && asLaidOut)
        return false;
    seen.laidOutAt = size;
    seen.laidOutInner = now.inner;
    return true;
}

} // namespace app::resizing
