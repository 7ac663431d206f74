#pragma once
// The arithmetic of the shell models, apart from any window: where the
// electrons stand at a given angle in the planar and the volume view, how
// the angle goes round, which electrons each element has, and the ellipses
// of the volume view's orbit picture. All lengths are user units of the
// model area, all angles radians.

#include <array>

namespace atom {

struct Point {
    double x = 0;
    double y = 0;
};

// Inner electrons 1 and 2, then the outer-shell positions 0 to 7.
using Positions = std::array<Point, 10>;
inline constexpr int Inner1 = 0;
inline constexpr int Inner2 = 1;
constexpr int outer(int k) { return 2 + k; }

// The program's half turn: 3.1415, not pi.
inline constexpr double HalfTurn = 3.1415;
// Once the angle reaches it, the next frame starts the turn again.
inline constexpr double FullTurn = 6.283;

// The planar view: both inner electrons on the circle of `radius`, the eight
// outer positions on the circle of radius + 65. The inner shell takes the
// cosine for x, the outer shell the sine, so the shells turn in opposite
// senses; outer position k lies k * spacing beyond position 0.
Positions planarPositions(double angle, int direction, int radius, double spacing);

// The volume view: every electron on an ellipse of its own, stretched by
// the multipliers axis1 and axis2 along x or y.
Positions volumePositions(double angle, int direction, int radius, double spacing, int axis1,
                          int axis2);

// The angle of the next frame: one step on, or back to one step once a full
// turn is reached, so that it never becomes 0 nor exceeds a full turn.
double nextAngle(double angle, double step);

struct Element {
    const char* caption;  // of its option button
    const char* name;     // for the caption label
    int electrons;
};

// In the order of the element options Option3 ("1 Водород") to Option12 ("10 Неон").
extern const std::array<Element, 10> elements;

// The order in which electrons are drawn; an element with Z electrons draws
// the first Z of them.
extern const std::array<int, 10> drawingOrder;

// One ellipse of the volume view's orbit picture, as the drawing surface's
// circle takes it: the radius and the aspect (height over width), the
// aspect in single precision.
struct Ellipse {
    double radius;
    float aspect;
};

// The ten ellipses in drawing order, each along the path of one electron.
std::array<Ellipse, 10> volumeOrbitPicture(int radius, int axis1, int axis2);

} // namespace atom
