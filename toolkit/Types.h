#pragma once
// The small value types every window shares: colours in the 24-bit form,
// flags that hold 0 or -1, and the twips in which controls are placed.

#include <cstdint>

class QColor;

namespace app {

// Red in the low byte, green in the middle byte, blue in the high byte.
// Reading a pixel outside a surface gives -1, so the type is signed.
using Colour = std::int32_t;

namespace colour {
inline constexpr Colour Black = 0;
inline constexpr Colour Red = 255;
inline constexpr Colour Green = 65280;
inline constexpr Colour Blue = 16711680;
inline constexpr Colour Cyan = 16776960;
inline constexpr Colour White = 16777215;
inline constexpr Colour LightYellow = 12648447;
inline constexpr Colour LightRed = 12632319;
inline constexpr Colour LightCyan = 16777152;
} // namespace colour

constexpr Colour rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr int redOf(Colour c) { return c & 0xff; }
constexpr int greenOf(Colour c) { return (c >> 8) & 0xff; }
constexpr int blueOf(Colour c) { return (c >> 16) & 0xff; }

QColor toQColor(Colour c);
Colour fromQColor(const QColor& c);

// Run, mode and toggle flags: 0 is false, -1 is true.
using Flag = std::int16_t;
inline constexpr Flag False = 0;
inline constexpr Flag True = -1;
constexpr Flag toggled(Flag f) { return f == 0 ? True : False; }

// Controls and windows are measured in twips; the screen has 15 to a pixel.
inline constexpr int TwipsPerPixel = 15;
constexpr int toPixels(int twips)
{
    // Rounds to the nearest pixel, also for the negative places a small
    // window gives its controls.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int toTwips(int pixels) { return pixels * TwipsPerPixel; }

} // namespace app
