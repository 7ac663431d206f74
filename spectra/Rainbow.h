#pragma once
// The colours of the continuous spectrum on the spectrum plate's picture:
// dark violet at 378 nm through blue, cyan, green, yellow, orange and red to
// dark red at 770 nm. The pictures generator paints the rainbow band from
// these colours; the program itself reads the colours back from the picture.
//
// Plain C++, header only, so that the generator can use it too.

#include <algorithm>
#include <array>
#include <cmath>

namespace spectra::rainbow {

struct Stop {
    double nm;
    int red, green, blue;
};

// The colours the band must show at these wavelengths.
inline constexpr std::array<Stop, 18> stops{{
    {380, 64, 0, 78},    {400, 36, 3, 84},    {420, 14, 2, 104},   {450, 9, 75, 162},
    {470, 2, 136, 207},  {486, 1, 172, 216},  {500, 0, 167, 141},  {520, 0, 166, 80},
    {550, 0, 166, 80},   {570, 149, 202, 60}, {580, 225, 232, 15}, {600, 251, 244, 5},
    {620, 255, 199, 0},  {640, 254, 138, 1},  {656, 255, 85, 5},   {670, 250, 29, 0},
    {700, 204, 0, 1},    {770, 119, 0, 4},
}};

inline constexpr double FirstNm = 378.0;  // left edge of the plate
inline constexpr double LastNm = 770.0;   // right edge

struct Rgb {
    double red, green, blue;
};

namespace detail {

inline double channel(const Stop& s, int which)
{
    return which == 0 ? s.red : which == 1 ? s.green : s.blue;
}

// Slope of one channel at a stop for a monotone cubic curve through the
// stops: the colours pass through every stop, change smoothly between
// them and never swing beyond their neighbours.
inline double slope(std::size_t k, int which)
{
    const std::size_t last = stops.size() - 1;
    auto secant = [which](std::size_t a) {
        return (channel(stops[a + 1], which) - channel(stops[a], which))
               / (stops[a + 1].nm - stops[a].nm);
    };
    if (k == 0)
        return secant(0);
    if (k == last)
        return secant(last - 1);
    const double left = secant(k - 1);
    const double right = secant(k);
    if (left * right <= 0)
        return 0.0;
    const double h0 = stops[k].nm - stops[k - 1].nm;
    const double h1 = stops[k + 1].nm - stops[k].nm;
    const double w0 = 2 * h1 + h0;
    const double w1 = h1 + 2 * h0;
    return (w0 + w1) / (w0 / left + w1 / right);
}

inline double interpolate(double nm, int which)
{
    if (nm <= stops.front().nm)
        return channel(stops.front(), which);
    if (nm >= stops.back().nm)
        return channel(stops.back(), which);
    std::size_t k = 0;
    while (stops[k + 1].nm < nm)
        ++k;
    const Stop& a = stops[k];
    const Stop& b = stops[k + 1];
    const double h = b.nm - a.nm;
    const double t = (nm - a.nm) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double value = (2 * t3 - 3 * t2 + 1) * channel(a, which)
                         + (t3 - 2 * t2 + t) * h * slope(k, which)
                         + (-2 * t3 + 3 * t2) * channel(b, which)
                         + (t3 - t2) * h * slope(k + 1, which);
    return std::clamp(value, 0.0, 255.0);
}

} // namespace detail

// The band's colour at a wavelength; the plate's left end below 380 nm
// keeps the dark violet of 380.
inline Rgb colourAt(double nm)
{
    return {detail::interpolate(nm, 0), detail::interpolate(nm, 1), detail::interpolate(nm, 2)};
}

} // namespace spectra::rainbow
