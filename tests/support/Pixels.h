#pragma once
// Reading the pixels of a drawing surface's image in tests.

#include "app/Types.h"

#include <QColor>
#include <QImage>
#include <QPoint>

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

} // namespace pixels
