#include "toolkit/DrawingSurface.h"

#include "toolkit/Fonts.h"
#include "toolkit/NumberText.h"

#include <QWidget>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>
#include <QRegion>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

namespace app {

namespace {

// The places a number of drawings touched, kept as tiles of a few pixels.
class TileSet {
public:
    void reset(QSize image)
    {
        size = image;
        columns = (image.width() + Tile - 1) / Tile;
        rows = (image.height() + Tile - 1) / Tile;
        marks.assign(static_cast<size_t>(columns) * rows, 0);
        top = rows;
        bottom = -1;
    }

    bool empty() const { return top > bottom; }

    // (x, y) lies inside the image.
    void addPixel(int x, int y)
    {
        const int ty = y / Tile;
        marks[static_cast<size_t>(ty) * columns + x / Tile] = 1;
        top = std::min(top, ty);
        bottom = std::max(bottom, ty);
    }

    // r lies inside the image.
    void add(const QRect& r)
    {
        const int firstRow = r.top() / Tile, lastRow = r.bottom() / Tile;
        for (int ty = firstRow; ty <= lastRow; ++ty)
            std::fill_n(marks.begin() + ty * columns + r.left() / Tile,
                        r.right() / Tile - r.left() / Tile + 1, 1);
        top = std::min(top, firstRow);
        bottom = std::max(bottom, lastRow);
    }

    // The marked tiles as runs along their rows, within the image; the
    // set is empty afterwards.
    std::vector<QRect> take()
    {
        std::vector<QRect> runs;
        const QRect inside(QPoint(0, 0), size);
        for (int ty = top; ty <= bottom; ++ty) {
            unsigned char* row = marks.data() + ty * columns;
            for (int tx = 0; tx < columns; ++tx) {
                if (!row[tx])
                    continue;
                const int first = tx;
                while (tx < columns && row[tx])
                    row[tx++] = 0;
                runs.push_back(QRect(first * Tile, ty * Tile, (tx - first) * Tile, Tile) & inside);
            }
        }
        top = rows;
        bottom = -1;
        return runs;
    }

    static constexpr int Tile = 8;

private:
    QSize size;
    int columns = 0;
    int rows = 0;
    std::vector<unsigned char> marks;
    int top = 0;
    int bottom = -1;
};

} // namespace

class SurfaceWidget : public QWidget {
public:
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

    // What has been drawn on since the last wipe, and what has changed since
    // the screen last showed it. A wipe restores only the first, the screen
    // repaints only the second: the animations wipe and redraw many times a
    // second, mostly in small places.
    TileSet drawn;
    TileSet changed;
    // What the screen shows, to tell which changed places really differ.
    QImage onScreen;
    bool repaintPending = false;
    // The whole image must be filled anew: new size, back colour or picture.
    bool stale = true;

    void touched(const QRect& r)
    {
        const QRect c = r & image.rect();
        if (c.isEmpty())
            return;
        drawn.add(c);
        changed.add(c);
        repaintLater();
    }

    void repaintLater()
    {
        if (repaintPending)
            return;
        repaintPending = true;
        QMetaObject::invokeMethod(this, [this] { repaintChanged(); }, Qt::QueuedConnection);
    }

    // One repaint for everything changed since the last one. Only the tiles
    // whose pixels differ from what the screen shows are repainted: a frame
    // of an animation is mostly wiped and drawn again exactly as before.
    void repaintChanged()
    {
        repaintPending = false;
        const std::vector<QRect> runs = changed.take();
        if (runs.empty())
            return;
        closePainter();
        if (onScreen.size() != image.size()) {
            onScreen = image.copy();
            update();
            return;
        }
        std::vector<QRect> differing;
        for (const QRect& run : runs)
            collectDifferingTiles(run, differing);
        if (differing.empty())
            return;
        QRegion region;
        region.setRects(differing.data(), static_cast<int>(differing.size()));
        update(region);
    }

    // The tiles of a run (one row of tiles) whose pixels differ from the
    // screen's copy, which is brought up to date. Whole rows of the run are
    // compared first: most of them are as they were.
    void collectDifferingTiles(const QRect& run, std::vector<QRect>& differing)
    {
        const int tiles = (run.width() + TileSet::Tile - 1) / TileSet::Tile;
        std::vector<bool> differs(static_cast<size_t>(tiles), false);
        const qsizetype rowBytes = run.width() * qsizetype(sizeof(QRgb));
        for (int y = run.top(); y <= run.bottom(); ++y) {
            const uchar* from = image.constScanLine(y) + run.left() * sizeof(QRgb);
            uchar* to = onScreen.scanLine(y) + run.left() * sizeof(QRgb);
            if (std::memcmp(from, to, rowBytes) == 0)
                continue;
            for (int k = 0; k < tiles; ++k) {
                const int x = k * TileSet::Tile;
                const qsizetype bytes = std::min(TileSet::Tile, run.width() - x) * qsizetype(sizeof(QRgb));
                if (!differs[k] && std::memcmp(from + x * 4, to + x * 4, bytes) != 0)
                    differs[k] = true;
            }
            std::memcpy(to, from, rowBytes);
        }
        for (int k = 0; k < tiles; ++k)
            if (differs[k])
                differing.push_back(QRect(run.left() + k * TileSet::Tile, run.top(), TileSet::Tile,
                                          run.height()) & run);
    }


    // One painter stays open between drawing operations; it is closed
    // before the image is read, shown or replaced.
    // A surface resized while its window is hidden gets no resize event.
    void sync()
    {
        if (image.size() != size().expandedTo(QSize(1, 1)))
            wipe();
    }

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
        current = scaleTopLeft;
        const QSize wanted = size().expandedTo(QSize(1, 1));
        if (!stale && image.size() == wanted) {
            wipeDrawnTiles();
            return;
        }
        closePainter();
        if (image.size() != wanted || image.isNull())
            image = QImage(wanted, QImage::Format_RGB32);
        image.fill(toQColor(back));
        if (!background.isNull()) {
            QPainter p(&image);
            p.drawImage(0, 0, background);
        }
        drawn.reset(image.size());
        changed.reset(image.size());
        onScreen = QImage();
        stale = false;
        update();
    }

    // Fills a rectangle of the image in one colour, without the painter.
    void fillPixels(const QRect& area, QRgb rgb)
    {
        const QRect r = area & image.rect();
        if (r.isEmpty())
            return;
        uchar* bits = image.bits();
        const qsizetype bpl = image.bytesPerLine();
        uchar* first = bits + r.top() * bpl + r.left() * sizeof(QRgb);
        std::fill_n(reinterpret_cast<QRgb*>(first), r.width(), rgb);
        const qsizetype bytes = r.width() * qsizetype(sizeof(QRgb));
        for (int y = r.top() + 1; y <= r.bottom(); ++y)
            std::memcpy(bits + y * bpl + r.left() * sizeof(QRgb), first, bytes);
    }

    // A thin unfilled ellipse by the midpoint rule, straight into the image:
    // the animations draw their orbits anew in every frame.
    void ellipsePixels(QPoint centre, int a, int b, QRgb rgb)
    {
        uchar* bits = image.bits();
        const qsizetype bpl = image.bytesPerLine();
        const int w = image.width(), h = image.height();
        auto plot = [&](int px, int py) {
            if (px < 0 || py < 0 || px >= w || py >= h)
                return;
            reinterpret_cast<QRgb*>(bits + py * bpl)[px] = rgb;
            drawn.addPixel(px, py);
            changed.addPixel(px, py);
        };
        auto plot4 = [&](int x, int y) {
            plot(centre.x() + x, centre.y() + y);
            plot(centre.x() - x, centre.y() + y);
            plot(centre.x() + x, centre.y() - y);
            plot(centre.x() - x, centre.y() - y);
        };
        const double a2 = double(a) * a, b2 = double(b) * b;
        int x = 0, y = b;
        double dx = 0, dy = 2 * a2 * y;
        double p = b2 - a2 * b + a2 / 4;
        plot4(x, y);
        while (dx < dy) {
            ++x;
            dx += 2 * b2;
            if (p < 0) {
                p += b2 + dx;
            } else {
                --y;
                dy -= 2 * a2;
                p += b2 + dx - dy;
            }
            plot4(x, y);
        }
        p = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
        while (y > 0) {
            --y;
            dy -= 2 * a2;
            if (p > 0) {
                p += a2 - dy;
            } else {
                ++x;
                dx += 2 * b2;
                p += a2 - dy + dx;
            }
            plot4(x, y);
        }
        repaintLater();
    }

    void wipeDrawnTiles()
    {
        if (drawn.empty())
            return;
        if (!background.isNull() && background.size() == image.size()) {
            // The picture covers the surface: copy its rows back in place.
            closePainter();
            for (const QRect& r : drawn.take()) {
                const qsizetype bytes = r.width() * qsizetype(sizeof(QRgb));
                for (int y = r.top(); y <= r.bottom(); ++y)
                    std::memcpy(image.scanLine(y) + r.left() * sizeof(QRgb),
                                background.constScanLine(y) + r.left() * sizeof(QRgb), bytes);
                changed.add(r);
            }
        } else if (background.isNull()) {
            closePainter();
            for (const QRect& r : drawn.take()) {
                fillPixels(r, toQColor(back).rgb());
                changed.add(r);
            }
        } else {
            QPainter& p = painter();
            for (const QRect& r : drawn.take()) {
                p.fillRect(r, toQColor(back));
                p.drawImage(r.topLeft(), background, r);
                changed.add(r);
            }
        }
        repaintLater();
    }

    double unitsToPxX() const
    {
        return userScale ? width() / scaleSize.x() : 1.0 / TwipsPerPixel;
    }
    double unitsToPxY() const
    {
        return userScale ? height() / scaleSize.y() : 1.0 / TwipsPerPixel;
    }
    QPointF toPx(QPointF u) const
    {
        return {(u.x() - scaleTopLeft.x()) * unitsToPxX(), (u.y() - scaleTopLeft.y()) * unitsToPxY()};
    }
    QPoint toPixel(QPointF u) const
    {
        const QPointF p = toPx(u);
        return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        closePainter();
        QPainter p(this);
        // The screen's copy holds what the screen is to show; the image
        // itself until the copy has been made.
        const QImage& shown = onScreen.size() == image.size() ? onScreen : image;
        for (const QRect& r : e->region())
            p.drawImage(r.topLeft(), shown, r);
    }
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
        const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
                          | (m & Qt::AltModifier ? 4 : 0);
        // The pointer is at the centre of its pixel.
        const QPointF px = e->position();
        const QPointF u{scaleTopLeft.x() + (std::floor(px.x()) + 0.5) / unitsToPxX(),
                        scaleTopLeft.y() + (std::floor(px.y()) + 0.5) / unitsToPxY()};
        mouseDown(button, shift, u.x(), u.y());
    }
    // Only a pair of left presses makes a double click; a quick second press
    // of any other button is a press like the first.
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            mousePressEvent(e);
        else if (dblClick)
            dblClick();
    }

private:
    std::optional<QPainter> open;
};

namespace {

// The pixels a filled ellipse may touch.
QRect ellipseBox(QPointF centre, double rx, double ry, int penWidth)
{
    const double m = penWidth + 2;
    return QRectF(centre.x() - rx - m, centre.y() - ry - m, 2 * (rx + m), 2 * (ry + m))
        .toAlignedRect();
}

// The pixels an unfilled ellipse's outline may touch: a band of small
// boxes along it rather than the whole box around it.
template <class Touch>
void ellipseOutline(QPointF centre, double rx, double ry, int penWidth, Touch touch)
{
    const double longer = std::max(rx, ry);
    if (longer < 24) {
        touch(ellipseBox(centre, rx, ry, penWidth));
        return;
    }
    const int pieces = std::clamp(static_cast<int>(longer / 2), 8, 256);
    const double step = 2 * std::numbers::pi / pieces;
    // how far the arc of a piece bulges beyond its chord, plus the pen
    const double m = longer * (1 - std::cos(step / 2)) + penWidth + 2;
    QPointF from(centre.x() + rx, centre.y());
    for (int i = 1; i <= pieces; ++i) {
        const QPointF to(centre.x() + rx * std::cos(i * step), centre.y() + ry * std::sin(i * step));
        touch(QRectF(QPointF(std::min(from.x(), to.x()) - m, std::min(from.y(), to.y()) - m),
                     QPointF(std::max(from.x(), to.x()) + m, std::max(from.y(), to.y()) + m))
                  .toAlignedRect());
        from = to;
    }
}

} // namespace

DrawingSurface::DrawingSurface(Parent parent, const char* name, Place design)
    : Control(new SurfaceWidget, parent, name, design)
{
    // The surface takes no keys, but it takes the focus where the tab
    // order puts it and from a click, so that no button keeps it.
    w->setFocusPolicy(Qt::StrongFocus);
    surface()->wipe();
}

SurfaceWidget* DrawingSurface::surface() const { return static_cast<SurfaceWidget*>(w); }

void DrawingSurface::setBackgroundPicture(const QImage& picture)
{
    surface()->stale = true;
    surface()->background = picture.convertToFormat(QImage::Format_RGB32);
    setSize(toTwips(picture.width()), toTwips(picture.height()));
    surface()->wipe();
}

Colour DrawingSurface::backColour() const { return surface()->back; }
void DrawingSurface::setBackColour(Colour c)
{
    surface()->back = c;
    surface()->stale = true;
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
    surface()->font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

void DrawingSurface::setUserScale(QPointF topLeft, QPointF bottomRight)
{
    auto* s = surface();
    s->scaleTopLeft = topLeft;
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
        if (s->image.rect().contains(p)) {
            s->painter().fillRect(QRect(p, QSize(1, 1)), toQColor(c));
            s->touched(QRect(p, QSize(1, 1)));
        }
    } else {
        // A round dot wpx pixels across, centred as a wide line is: the
        // pixels whose centres lie within half the width of its middle.
        const int lo = -(wpx / 2);
        const double middleX = p.x() + lo + wpx / 2.0;
        const double middleY = p.y() + lo + wpx / 2.0;
        const double r2 = wpx * wpx / 4.0 + 1e-9;
        const QRgb rgb = toQColor(c).rgb();
        for (int y = p.y() + lo; y < p.y() + lo + wpx; ++y) {
            const double dy = y + 0.5 - middleY;
            int first = p.x() + lo, last = p.x() + lo + wpx - 1;
            const auto outside = [&](int x) {
                const double dx = x + 0.5 - middleX;
                return dx * dx + dy * dy > r2;
            };
            while (first <= last && outside(first)) {
                ++first;
                --last;
            }
            if (first <= last)
                s->fillPixels(QRect(QPoint(first, y), QPoint(last, y)), rgb);
        }
        s->touched(QRect(p, QSize(1, 1)).adjusted(-wpx, -wpx, wpx, wpx));
    }
}

void DrawingSurface::line(QPointF from, QPointF to, Colour c)
{
    auto* s = surface();
    const QColor colour = toQColor(c < 0 ? s->fore : c);
    const QPoint a = s->toPixel(from);
    const QPoint b = s->toPixel(to);
    const int wpx = s->drawWidth;
    QPainter& painter = s->painter();
    const QPoint first(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    const QPoint last(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
    if ((a.x() == b.x() || a.y() == b.y()) && (a != b || wpx > 1)) {
        // An upright or level line covers its width in pixels, centred on
        // its column or row, from its start to its end, both included: the
        // same pixels whichever way it is drawn. The spectra draw hundreds
        // of them a frame, so they are filled straight into the image.
        const int w = std::max(wpx, 1);
        const int lo = -(w / 2);
        const QRect r = a.x() == b.x() ? QRect(QPoint(a.x() + lo, first.y()), QPoint(a.x() + lo + w - 1, last.y()))
                                       : QRect(QPoint(first.x(), a.y() + lo), QPoint(last.x(), a.y() + lo + w - 1));
        s->fillPixels(r, colour.rgb());
    } else {
        // A thin slanting line has both its ends too; a wide one has flat ends.
        painter.setPen(QPen(colour, wpx <= 1 ? 0 : wpx, Qt::SolidLine, wpx <= 1 ? Qt::SquareCap : Qt::FlatCap));
        painter.drawLine(a, b);
    }
    const int m = wpx + 1;
    s->touched(QRect(first, last).adjusted(-m, -m, m, m));
    s->current = to;
}

void DrawingSurface::lineBy(QPointF delta, Colour c)
{
    const QPointF from = surface()->current;
    line(from, from + delta, c);
}

void DrawingSurface::lineStep(QPointF startOffset, QPointF endOffset, Colour c)
{
    const QPointF start = surface()->current + startOffset;
    line(start, start + endOffset, c);
}

void DrawingSurface::circle(QPointF centre, double radius, Colour outline, double aspect)
{
    auto* s = surface();
    const double unit = std::fabs(s->unitsToPxX());
    double rx = radius * unit;
    double ry = rx * aspect;
    if (aspect > 1.0) {
        ry = radius * unit;
        rx = ry / aspect;
    }
    const QPoint c = s->toPixel(centre);
    // In whole pixels a thin ellipse is drawn by the midpoint rule, many
    // times faster than along a curve: the orbits without fill straight
    // into the image, the filled dots by the painter.
    const int hx = static_cast<int>(std::lround(rx));
    const int hy = static_cast<int>(std::lround(ry));
    if (s->drawWidth <= 1 && hx > 0 && hy > 0 && s->fillStyle != Solid) {
        s->sync();
        s->ellipsePixels(c, hx, hy, toQColor(outline).rgb());
        s->current = centre;
        return;
    }
    QPainter& painter = s->painter();
    painter.setPen(QPen(toQColor(outline), s->drawWidth <= 1 ? 0 : s->drawWidth));
    if (s->fillStyle == Solid)
        painter.setBrush(toQColor(s->fill));
    else
        painter.setBrush(Qt::NoBrush);
    const QPointF middle(c.x() + 0.5, c.y() + 0.5);
    if (s->drawWidth <= 1 && hx > 0 && hy > 0)
        painter.drawEllipse(QRect(c.x() - hx, c.y() - hy, 2 * hx, 2 * hy));
    else
        painter.drawEllipse(middle, rx, ry);
    if (s->fillStyle == Solid)
        s->touched(ellipseBox(middle, rx, ry, s->drawWidth));
    else
        ellipseOutline(middle, rx, ry, s->drawWidth, [s](const QRect& r) { s->touched(r); });
    s->current = centre;
}

void DrawingSurface::circleHere(double radius, Colour outline, double aspect)
{
    circle(surface()->current, radius, outline, aspect);
}

void DrawingSurface::print(const QString& text)
{
    auto* s = surface();
    const QPoint p = s->toPixel(s->current);
    // Text comes in whole pixels, as the lines and dots do: the windows print
    // the same numbers over themselves again and again without a wipe, and
    // soft edges would grow more solid with every print.
    QFont font = s->font;
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
    QPainter& painter = s->painter();
    painter.setFont(font);
    painter.setPen(toQColor(s->fore));
    const QFontMetrics fm(font);
    // The same few numbers are printed frame after frame: their layout and
    // the box they cover are worked out once.
    struct Printed {
        QStaticText text;
        QRect box;
    };
    static QHash<QString, Printed> printed;
    const QString key = font.key() + QLatin1Char('|') + text;
    auto it = printed.find(key);
    if (it == printed.end()) {
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform(), font);
        it = printed.insert(key, {layout, fm.boundingRect(text).translated(0, fm.ascent())
                                              .united(QRect(QPoint(0, 0),
                                                            QSize(fm.horizontalAdvance(text), fm.height())))});
    }
    painter.drawStaticText(p, it->text);
    s->touched(it->box.translated(p).adjusted(-2, -2, 2, 2));
    // The next print starts on the following line at the left edge.
    s->current = QPointF(s->scaleTopLeft.x(), s->current.y() + fm.height() / s->unitsToPxY());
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
    if (!s->image.rect().contains(p))
        return -1;
    s->closePainter();
    return fromQColor(QColor(s->image.pixel(p)));
}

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
    return {s->scaleTopLeft.x() + pixel.x() / s->unitsToPxX(),
            s->scaleTopLeft.y() + pixel.y() / s->unitsToPxY()};
}

double DrawingSurface::pixelsPerUnitX() const { return surface()->unitsToPxX(); }
double DrawingSurface::pixelsPerUnitY() const { return surface()->unitsToPxY(); }

const QImage& DrawingSurface::image() const
{
    surface()->sync();
    surface()->closePainter();
    return surface()->image;
}

void DrawingSurface::onMouseDown(MouseHandler h) { surface()->mouseDown = std::move(h); }
void DrawingSurface::onDblClick(Handler h) { surface()->dblClick = std::move(h); }

} // namespace app
