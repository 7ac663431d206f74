#pragma once
// Reading the pixels of a drawing surface's image in tests.

#include "toolkit/DrawingSurface.h"
#include "toolkit/Types.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <cmath>

namespace pixels {

// The colour at p, or -1 outside the image.
inline app::Colour colourAt(const QImage& img, QPoint p)
{
    return img.rect().contains(p) ? app::fromQColor(QColor(img.pixel(p))) : -1;
}

// A pixel of the colour within `reach` pixels of p.
inline bool near(const QImage& img, QPoint p, app::Colour c, int reach = 1)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (colourAt(img, p + QPoint(dx, dy)) == c)
                return true;
    return false;
}

// How many pixels of the image have the colour.
inline int count(const QImage& img, app::Colour c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += colourAt(img, {x, y}) == c;
    return n;
}

// The right end and the top of an ellipse centred at the origin, as the
// surface draws it: radius in horizontal units, aspect height over width.
inline QPoint ellipseRight(const app::DrawingSurface& s, double radius, double aspect)
{
    const double unit = s.pixelsPerUnitX();
    const double rx = aspect > 1 ? radius * unit / aspect : radius * unit;
    return s.toPixel({0, 0}) + QPoint(static_cast<int>(std::lround(rx)), 0);
}
inline QPoint ellipseTop(const app::DrawingSurface& s, double radius, double aspect)
{
    const double unit = s.pixelsPerUnitX();
    const double ry = aspect > 1 ? radius * unit : radius * unit * aspect;
    return s.toPixel({0, 0}) - QPoint(0, static_cast<int>(std::lround(ry)));
}

// Frames an atom window drew since its angle was `from`, one angle step
// each, fewer than a turn.
inline int framesSince(double from, double now)
{
    const int steps = static_cast<int>(std::lround((now - from) / 0.01));
    return steps < 0 ? steps + 628 : steps;
}

} // namespace pixels
