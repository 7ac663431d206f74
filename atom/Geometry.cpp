/*
 * Works out where the electrons stand in the planar and volume views, and holds the tables that
 * say how many electrons an element has and in which order they appear. The functions keep no
 * state: the caller advances the angle with nextAngle, passes it in with direction, radius and
 * spacing, and picks points from the result through drawingOrder.
 */
#include "atom/Geometry.h"

#include <cmath>

namespace atom {

Positions planarPositions(double angle, int direction, int radius, double spacing)
{
    const double phi = direction * angle;
    const double r = radius;
    const double R = radius + 65;
    Positions at;
    at[Inner1] = {r * std::cos(phi), r * std::sin(phi)};
    at[Inner2] = {r * std::cos(phi + HalfTurn), r * std::sin(phi + HalfTurn)};
    // With a spacing of 0.8, position 7 stands at 5.6, so the gap back to position 0 is 0.683. A
    // negative spacing mirrors the row about position 0, which stays where it is.
    for (int k = 0; k < 8; ++k)
        at[outer(k)] = {R * std::sin(phi + k * spacing), R * std::cos(phi + k * spacing)};
    return at;
}

Positions volumePositions(double angle, int direction, int radius, double spacing, int axis1,
                          int axis2)
{
    // Each outer position's offset from the inner radius, and whether its
    // path is wide (the larger multiplier on x) or tall.
    struct Path {
        int offset;
        bool wide;
    };
    // Indexed by outer position. Each offset occurs once wide and once tall, so no two paths
    // coincide.
    static constexpr Path paths[8] = {
        {25, true}, {35, true}, {40, true}, {30, false},
        {25, false}, {35, false}, {30, true}, {40, false},
    };

    const double phi = direction * angle;
    const double r = radius;
    Positions at;
    at[Inner1] = {axis2 * r * std::cos(phi), axis1 * r * std::sin(phi)};
    at[Inner2] = {axis1 * r * std::cos(phi + HalfTurn), axis2 * r * std::sin(phi + HalfTurn)};
    for (int k = 0; k < 8; ++k) {
        // With multipliers 1 and 2 and radius 20, position 0 reaches 90 along x and 45 along y,
        // while position 3 reaches 50 and 100.
        const int mx = paths[k].wide ? axis2 : axis1;
        const int my = paths[k].wide ? axis1 : axis2;
        const int rd = radius + paths[k].offset;
        at[outer(k)] = {mx * rd * std::sin(phi + k * spacing), my * rd * std::cos(phi + k * spacing)};
    }
    return at;
}

double nextAngle(double angle, double step)
{
    angle += step;
    // The overshoot is dropped: with a step of 0.01, 6.28 becomes 6.29, passes 6.283 and restarts
    // at 0.01. This relies on a positive step.
    if (angle >= FullTurn)
        angle = step;
    return angle;
}

const std::array<Element, 10> elements = {{
    {"1 Водород", "Водород", 1},
    {"2 Гелий", "Гелий", 2},
    {"3 Литий", "Литий", 3},
    {"4 Бериллий", "Бериллий", 4},
    {"5 Бор", "Бор", 5},
    {"6 Углерод", "Углерод", 6},
    {"7 Азот", "Азот", 7},
    {"8 Кислород", "Кислород", 8},
    {"9 Фтор", "Фтор", 9},
    {"10 Неон", "Неон", 10},
}};

// The values index Positions, and each occurs once. Lithium takes the first three; beryllium adds
// outer(4), which at a spacing of 0.8 is 3.2 radians from outer(0), about opposite.
const std::array<int, 10> drawingOrder = {
    Inner1, Inner2, outer(0), outer(4), outer(6), outer(3), outer(1), outer(5), outer(2), outer(7),
};

std::array<Ellipse, 10> volumeOrbitPicture(int radius, int axis1, int axis2)
{
    struct Row {
        int extra;
        int axis;
        double divisor;
    };
    const Row rows[10] = {
        {20, axis1, 2.5}, {10, axis2, 1.3}, {50, axis2, 1.3}, {70, axis1, 2.6}, {58, axis2, 1.3},
        {80, axis1, 2.6}, {66, axis2, 1.3}, {90, axis1, 2.6}, {72, axis2, 1.3}, {100, axis1, 2.6},
    };
    std::array<Ellipse, 10> picture;
    // The divisor is a double, so the division keeps its fraction: 1 / 2.5 gives the wide aspect
    // 0.4, and 2 / 1.3 the tall one of about 1.54.
    for (int i = 0; i < 10; ++i)
        picture[i] = {double(radius + rows[i].extra), static_cast<float>(rows[i].axis / rows[i].divisor)};
    return picture;
}

} // namespace atom
