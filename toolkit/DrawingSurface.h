#pragma once
// The drawing surface (a picture box): drawing in user units with a back
// colour, a fore colour, a fill, a draw width and a current point.
//
// It keeps no copy of its drawings beyond what the screen shows: a resize,
// or showing its hidden window again, wipes it to the back colour or the
// background picture.

#include "toolkit/Controls.h"

#include <QPointF>

namespace app {

class SurfaceWidget;

class DrawingSurface : public Control {
public:
    enum FillStyle { Solid = 0, Transparent = 1 };

    DrawingSurface(Parent parent, const char* name, Place design);

    // The surface takes the picture's size.
    void setBackgroundPicture(const QImage& picture);

    Colour backColour() const;
    void setBackColour(Colour c);
    Colour foreColour() const;
    void setForeColour(Colour c);
    int fillStyle() const;
    void setFillStyle(int style);
    Colour fillColour() const;
    void setFillColour(Colour c);
    int drawWidth() const;
    void setDrawWidth(int pixels);
    QFont font() const;
    void setFont(const QFont& f);
    void setFontSize(double points);
    double fontSize() const;

    // The user scale: the inner area runs from topLeft to bottomRight, in
    // user units; either axis may run either way.
    void setUserScale(QPointF topLeft, QPointF bottomRight);
    QPointF current() const;

    // A dot of the draw width; it becomes the current point.
    void point(QPointF at, Colour c);
    // Lines in a colour or, when none is given, the fore colour; the end
    // becomes the current point.
    void line(QPointF from, QPointF to, Colour c = -1);
    void lineBy(QPointF delta, Colour c = -1);                   // from the current point
    void lineStep(QPointF startOffset, QPointF endOffset, Colour c = -1);  // start relative to
                                                                // the current point, end to the start
    // A circle or ellipse: radius in horizontal user units, aspect the
    // height over the width as shown; filled in the fill colour when the
    // fill style is solid. The centre becomes the current point.
    void circle(QPointF centre, double radius, Colour outline, double aspect = 1.0);
    void circleHere(double radius, Colour outline, double aspect = 1.0);
    // Text with its top-left corner at the current point, in the fore colour.
    void print(const QString& text);
    void printNumber(double value);
    void clear();

    // The colour as drawn, or -1 outside the surface.
    Colour pixel(QPointF at) const;
    // The colour of the background picture (the back colour without one).
    Colour pictureColour(QPointF at) const;

    // Where a point in user units falls, in pixels of the inner area.
    QPoint toPixel(QPointF at) const;
    QPointF toUser(QPointF pixel) const;
    // The horizontal and vertical size of a user unit in pixels (signed).
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;

    // What the screen shows, for tests and the benchmark.
    const QImage& image() const;

    void onMouseDown(MouseHandler h);  // x and y in user units
    void onDblClick(Handler h);

private:
    SurfaceWidget* surface() const;
};

} // namespace app
