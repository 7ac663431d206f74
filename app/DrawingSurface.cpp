/*
 * Keeps a picture in memory that drawing calls paint into and the screen only copies.
 * DrawingSurface methods take positions in user units, turn them into pixels through SurfaceWidget
 * and draw with its shared painter, then call update() so that paintEvent shows the result later.
 * The widget also holds the colours, widths, font and current point that one call leaves for the
 * next. A changed size, back colour or background picture wipes the drawing, so set these before
 * drawing.
 */
#include "app/DrawingSurface.h"

#include "app/Fonts.h"
#include "app/NumberText.h"

#include <QWidget>

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <optional>

namespace app {

class SurfaceWidget : public QWidget {
public:
    // Qt then skips clearing the widget before paintEvent, because the image is opaque and gets
    // copied over the old contents anyway.
    SurfaceWidget() : font(defaultSurfaceFont()) { setAttribute(Qt::WA_OpaquePaintEvent); }

    QImage image;  // what the screen shows, nothing more
    QImage background;
    Colour back = colour::White;
    Colour fore = colour::Black;
    int fillStyle = DrawingSurface::Transparent;
    Colour fill = colour::Black;
    int drawWidth = 1;
    QFont font;
    double fontPoints = 8.25;
    QPointF scaleTopLeft{0, 0};
    QPointF scaleSize{1, 1};
    bool userScale = false;
    QPointF current{0, 0};
    MouseHandler mouseDown;
    Handler dblClick;

    // One painter stays open between drawing operations; it is closed
    // before the image is read, shown or replaced.
    // A surface resized while its window is hidden gets no resize event.
    void sync()
    {
        // The widget size is raised to at least 1 x 1, as wipe() does when it makes the image.
        // Without that a zero-sized widget would never match its image and would be wiped on each
        // call.
        if (image.size() != size().expandedTo(QSize(1, 1)))
            wipe();
    }

    // The reference holds only until the next closePainter(), which wipe() also calls. A reopened
    // painter starts with default settings and a kept one with those of the last operation, so
    // each drawing method sets the pen, brush or font it depends on.
    QPainter& painter()
    {
        sync();
        if (!open) {
            open.emplace(&image);
            open->setRenderHint(QPainter::Antialiasing, false);
        }
        return *open;
    }
    void closePainter() { open.reset(); }

    void wipe()
    {
        // The painter points at the image, so it has to end before the image is replaced, and
        // before the local painter below starts on the same image.
        closePainter();
        if (image.size() != size() || image.isNull())
            image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image.fill(toQColor(back));
        if (!background.isNull()) {
            QPainter p(&image);
            p.drawImage(0, 0, background);
        }
        // Wiping also sends the current point home to the top left corner of the scale, so
        // relative drawing and print() start there again.
        current = scaleTopLeft;
        update();
    }

    double unitsToPxX() const
    {
        // Pixels per user unit, worked out from the present width, so a resize changes the scale
        // by itself. A width of 200 pixels over a scale 10 units wide gives 20. Without a user
        // scale the units are twips.
        return userScale ? width() / scaleSize.x() : 1.0 / TwipsPerPixel;
    }
    double unitsToPxY() const
    {
        return userScale ? height() / scaleSize.y() : 1.0 / TwipsPerPixel;
    }
    QPointF toPx(QPointF u) const
    {
        // A scale may run upwards. With top 10, bottom 0 and a height of 100 pixels the factor is
        // -10, so y = 10 gives pixel 0 and y = 0 gives pixel 100.
        return {(u.x() - scaleTopLeft.x()) * unitsToPxX(), (u.y() - scaleTopLeft.y()) * unitsToPxY()};
    }
    QPoint toPixel(QPointF u) const
    {
        const QPointF p = toPx(u);
        // Floor, not a plain cast: a cast would turn -0.5 into 0 and pull points just outside the
        // left or top edge onto the surface.
        return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        closePainter();
        QPainter p(this);
        p.drawImage(0, 0, image);
    }
    // Both events erase what was drawn, so a drawing made before the first showing or before a
    // resize has to be made again.
    void resizeEvent(QResizeEvent*) override { wipe(); }
    void showEvent(QShowEvent*) override { wipe(); }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (!mouseDown)
            return;
        int button = 0;
        switch (e->button()) {
        case Qt::LeftButton: button = mouse::Left; break;
        case Qt::RightButton: button = mouse::Right; break;
        case Qt::MiddleButton: button = mouse::Middle; break;
        default: return;
        }
        const auto m = e->modifiers();
        // The modifiers add up as bits: Shift with Alt gives 1 + 4 = 5.
        const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
                          | (m & Qt::AltModifier ? 4 : 0);
        // The pointer is at the centre of its pixel.
        const QPointF px = e->position();
        // The inverse of toPx() for a pixel centre: at 20 pixels per unit, x = 3.7 becomes 3.5 and
        // lies 0.175 units right of the scale's left edge.
        const QPointF u{scaleTopLeft.x() + (std::floor(px.x()) + 0.5) / unitsToPxX(),
                        scaleTopLeft.y() + (std::floor(px.y()) + 0.5) / unitsToPxY()};
        mouseDown(button, shift, u.x(), u.y());
    }
    // The base class would pass the second press on to mousePressEvent(). This override does not,
    // so a double click reaches mouseDown once, for its first press.
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && dblClick)
            dblClick();
    }

private:
    // Declared after the image, so it is destroyed first: a painter must end before the image it
    // paints on goes away.
    std::optional<QPainter> open;
};

DrawingSurface::DrawingSurface(Parent parent, const char* name, Place design)
    : Control(new SurfaceWidget, parent, name, design)
{
    surface()->wipe();
}

// The constructor creates the widget as a SurfaceWidget, which is what the downcast relies on.
SurfaceWidget* DrawingSurface::surface() const { return static_cast<SurfaceWidget*>(w); }

void DrawingSurface::setBackgroundPicture(const QImage& picture)
{
    // Stored before the size changes, so that a wipe caused by the resize already paints the new
    // picture. The wipe below covers the case where no resize event comes, such as a picture of
    // the same size.
    surface()->background = picture.convertToFormat(QImage::Format_RGB32);
    setSize(toTwips(picture.width()), toTwips(picture.height()));
    surface()->wipe();
}

Colour DrawingSurface::backColour() const { return surface()->back; }
void DrawingSurface::setBackColour(Colour c)
{
    surface()->back = c;
    surface()->wipe();
}
Colour DrawingSurface::foreColour() const { return surface()->fore; }
void DrawingSurface::setForeColour(Colour c) { surface()->fore = c; }
int DrawingSurface::fillStyle() const { return surface()->fillStyle; }
void DrawingSurface::setFillStyle(int style) { surface()->fillStyle = style; }
Colour DrawingSurface::fillColour() const { return surface()->fill; }
void DrawingSurface::setFillColour(Colour c) { surface()->fill = c; }
int DrawingSurface::drawWidth() const { return surface()->drawWidth; }
void DrawingSurface::setDrawWidth(int pixels) { surface()->drawWidth = pixels < 1 ? 1 : pixels; }
QFont DrawingSurface::font() const { return surface()->font; }
void DrawingSurface::setFont(const QFont& f) { surface()->font = f; }
double DrawingSurface::fontSize() const { return surface()->fontPoints; }

void DrawingSurface::setFontSize(double points)
{
    surface()->fontPoints = points;
    // Points become pixels at a fixed 96 dots per inch, whatever the screen: 8.25 * 96 / 72 = 11
    // pixels.
    surface()->font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

void DrawingSurface::setUserScale(QPointF topLeft, QPointF bottomRight)
{
    auto* s = surface();
    s->scaleTopLeft = topLeft;
    // The extent may be negative to flip an axis but must not be zero, because the unit
    // conversions divide by it. What is already drawn stays as it is; only later positions use the
    // new scale.
    s->scaleSize = bottomRight - topLeft;
    s->userScale = true;
}

QPointF DrawingSurface::current() const { return surface()->current; }

void DrawingSurface::point(QPointF at, Colour c)
{
    auto* s = surface();
    s->current = at;
    s->sync();
    const QPoint p = s->toPixel(at);
    const int wpx = s->drawWidth;
    if (wpx <= 1) {
        // setPixel() needs a position inside the image, so a point outside is dropped. Wider dots
        // go through the painter, which clips by itself.
        if (s->image.rect().contains(p)) {
            s->closePainter();
            s->image.setPixel(p, toQColor(c).rgb());
        }
    } else {
        QPainter& painter = s->painter();
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(c));
        // The half pixel centres the dot on the middle of its pixel: width 3 at x = 10 spans 9 to
        // 12, which is columns 9, 10 and 11.
        painter.drawEllipse(QRectF(p.x() - wpx / 2.0 + 0.5, p.y() - wpx / 2.0 + 0.5, wpx, wpx));
    }
    s->update();
}

void DrawingSurface::line(QPointF from, QPointF to, Colour c)
{
    auto* s = surface();
    // A negative colour stands for the current fore colour.
    const QColor colour = toQColor(c < 0 ? s->fore : c);
    const QPoint a = s->toPixel(from);
    const QPoint b = s->toPixel(to);
    const int wpx = s->drawWidth;
    QPainter& painter = s->painter();
    if (wpx > 1 && (a.x() == b.x() || a.y() == b.y())) {
        // A wide upright or level line covers exactly its width in pixels,
        // centred on its column or row.
        const int lo = -(wpx / 2);
        // A QRect made from two corner points includes both, hence the - 1. Width 3 gives lo = -1
        // and covers columns -1 to +1; width 4 gives lo = -2 and covers -2 to +1, the extra column
        // falling on the left. Both end points are covered too.
        if (a.x() == b.x())
            painter.fillRect(QRect(QPoint(a.x() + lo, std::min(a.y(), b.y())),
                                   QPoint(a.x() + lo + wpx - 1, std::max(a.y(), b.y()))),
                             colour);
        else
            painter.fillRect(QRect(QPoint(std::min(a.x(), b.x()), a.y() + lo),
                                   QPoint(std::max(a.x(), b.x()), a.y() + lo + wpx - 1)),
                             colour);
    } else {
        // Pen width 0 is Qt's cosmetic pen, one pixel wide under any transformation.
        painter.setPen(QPen(colour, wpx <= 1 ? 0 : wpx, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(a, b);
    }
    s->current = to;
    s->update();
}

void DrawingSurface::lineBy(QPointF delta, Colour c)
{
    const QPointF from = surface()->current;
    line(from, from + delta, c);
}

void DrawingSurface::lineStep(QPointF startOffset, QPointF endOffset, Colour c)
{
    // The end offset counts from the shifted start, not from the current point. From (10, 10) with
    // offsets (5, 0) and (0, 20) the line runs from (15, 10) to (15, 30).
    const QPointF start = surface()->current + startOffset;
    line(start, start + endOffset, c);
}

void DrawingSurface::circle(QPointF centre, double radius, Colour outline, double aspect)
{
    auto* s = surface();
    // The horizontal scale serves both radii, so a circle stays round on screen even when the axes
    // are scaled differently. The absolute value keeps the radius positive on a flipped axis.
    const double unit = std::fabs(s->unitsToPxX());
    double rx = radius * unit;
    double ry = rx * aspect;
    // The radius is the longer half-axis in either case. For 100 pixels, aspect 0.5 gives rx = 100
    // and ry = 50, while aspect 2 gives ry = 100 and rx = 50.
    if (aspect > 1.0) {
        ry = radius * unit;
        rx = ry / aspect;
    }
    const QPoint c = s->toPixel(centre);
    QPainter& painter = s->painter();
    painter.setPen(QPen(toQColor(outline), s->drawWidth <= 1 ? 0 : s->drawWidth));
    if (s->fillStyle == Solid)
        painter.setBrush(toQColor(s->fill));
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(c.x() + 0.5, c.y() + 0.5), rx, ry);
    s->current = centre;
    s->update();
}

void DrawingSurface::circleHere(double radius, Colour outline, double aspect)
{
    // circle() leaves the current point at its centre, so repeated calls draw concentric circles.
    circle(surface()->current, radius, outline, aspect);
}

void DrawingSurface::print(const QString& text)
{
    auto* s = surface();
    const QPoint p = s->toPixel(s->current);
    QPainter& painter = s->painter();
    painter.setFont(s->font);
    painter.setPen(toQColor(s->fore));
    const QFontMetrics fm(s->font);
    // drawText() takes the baseline, so the ascent is added to put the top of the line at the
    // current point.
    painter.drawText(p.x(), p.y() + fm.ascent(), text);
    // The next print starts on the following line at the left edge.
    s->current = QPointF(s->scaleTopLeft.x(), s->current.y() + fm.height() / s->unitsToPxY());
    s->update();
}

void DrawingSurface::printNumber(double value)
{
    print(printedNumber(value));
}

void DrawingSurface::clear()
{
    surface()->wipe();
}

Colour DrawingSurface::pixel(QPointF at) const
{
    auto* s = surface();
    s->sync();
    const QPoint p = s->toPixel(at);
    // -1 means that the position is outside; callers must test for it before using the result as a
    // colour.
    if (!s->image.rect().contains(p))
        return -1;
    s->closePainter();
    return fromQColor(QColor(s->image.pixel(p)));
}

// Reads the background picture without anything drawn over it, whereas pixel() reads the drawing
// as shown. With no picture set, the back colour stands in for it.
Colour DrawingSurface::pictureColour(QPointF at) const
{
    auto* s = surface();
    const QPoint p = s->toPixel(at);
    if (s->background.isNull())
        return s->image.rect().contains(p) ? s->back : -1;
    if (!s->background.rect().contains(p))
        return -1;
    return fromQColor(QColor(s->background.pixel(p)));
}

QPoint DrawingSurface::toPixel(QPointF at) const { return surface()->toPixel(at); }

QPointF DrawingSurface::toUser(QPointF pixel) const
{
    auto* s = surface();
    // No half pixel is added here, unlike in the mouse handler: a whole pixel number gives the
    // position of that pixel's top left edge.
    return {s->scaleTopLeft.x() + pixel.x() / s->unitsToPxX(),
            s->scaleTopLeft.y() + pixel.y() / s->unitsToPxY()};
}

double DrawingSurface::pixelsPerUnitX() const { return surface()->unitsToPxX(); }
double DrawingSurface::pixelsPerUnitY() const { return surface()->unitsToPxY(); }

const QImage& DrawingSurface::image() const
{
    surface()->sync();
    surface()->closePainter();
    // This is the live image, not a snapshot: later drawing or a wipe changes what the reference
    // shows.
    return surface()->image;
}

void DrawingSurface::onMouseDown(MouseHandler h) { surface()->mouseDown = std::move(h); }
void DrawingSurface::onDblClick(Handler h) { surface()->dblClick = std::move(h); }

} // namespace app
