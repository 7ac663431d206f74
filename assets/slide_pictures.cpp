// The five illustration slides of the slides window: the history of atom
// models, three obsolete models, the labelled nitrogen atom and two
// three-dimensional renderings of an atom.
//
// The people named on the slides are those the quiz offers as answers, and
// the planetary model is Мальверт's, as the quiz teaches.

#include "assets/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

QString s(const char* utf8) { return QString::fromUtf8(utf8); }

QFont font(const char* family, double pixels, bool bold = false, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(static_cast<int>(std::lround(pixels)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The slides window stretches every slide over its image box of
// 10335 x 7815 twips, whatever the picture's own size. So each slide is laid
// out at the box's proportions and then scaled to its picture: in the window
// the balls stay round and the letters keep their shape.
constexpr double BoxAspect = 10335.0 / 7815.0;

// Makes the painter ready and gives the width the slide is laid out in
// (its height is the picture's own).
double beginSlide(QPainter& p, const QImage& image)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double width = image.height() * BoxAspect;
    p.scale(image.width() / width, 1.0);
    return width;
}

// ---- Shapes every slide uses ---------------------------------------------------------

// A ball lit from the upper left: bright spot, body colour, dark rim.
void sphere(QPainter& p, QPointF c, double r, QColor base, bool rim = true)
{
    QRadialGradient g(c + QPointF(-0.12 * r, -0.12 * r), 1.12 * r, c + QPointF(-0.42 * r, -0.45 * r));
    g.setColorAt(0.0, base.lighter(190));
    g.setColorAt(0.12, base.lighter(140));
    g.setColorAt(0.5, base);
    g.setColorAt(0.88, base.darker(190));
    g.setColorAt(1.0, base.darker(260));
    p.setPen(rim ? QPen(base.darker(300), std::max(0.6, r * 0.05)) : QPen(Qt::NoPen));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // the glint
    QRadialGradient glint(c + QPointF(-0.38 * r, -0.42 * r), 0.32 * r);
    glint.setColorAt(0, QColor(255, 255, 255, 200));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawEllipse(c + QPointF(-0.38 * r, -0.42 * r), 0.32 * r, 0.32 * r);
}

// A soft shadow of a rounded box, then the box itself.
void panel(QPainter& p, const QRectF& r, const QBrush& fill, QColor border, double radius = 14)
{
    p.setPen(Qt::NoPen);
    for (int k = 8; k >= 1; --k) {
        p.setBrush(QColor(20, 30, 60, 9));
        p.drawRoundedRect(r.adjusted(-k + 3, -k + 5, k + 3, k + 5), radius + k, radius + k);
    }
    p.setPen(QPen(border, 1.6));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

// A broad arrow from `from` to `to` with a filled head.
void arrow(QPainter& p, QPointF from, QPointF to, QColor colour, double width, double head)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const QPointF base = to - u * head;
    QPainterPath path;
    path.moveTo(from + n * width / 2);
    path.lineTo(base + n * width / 2);
    path.lineTo(base + n * head * 0.62);
    path.lineTo(to);
    path.lineTo(base - n * head * 0.62);
    path.lineTo(base - n * width / 2);
    path.lineTo(from - n * width / 2);
    path.closeSubpath();
    QLinearGradient g(from + n * head, from - n * head);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(150));
    p.setPen(QPen(colour.darker(180), 1.2));
    p.setBrush(g);
    p.drawPath(path);
}

// A thin line ending in an open arrowhead (for jumps and light).
void thinArrowHead(QPainter& p, QPointF tip, QPointF direction, QColor colour, double size)
{
    const double len = std::hypot(direction.x(), direction.y());
    if (len <= 0)
        return;
    const QPointF u = direction / len;
    const QPointF n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * size + n * size * 0.5);
    head.lineTo(tip - u * size * 0.7);
    head.lineTo(tip - u * size - n * size * 0.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
}

// A wavy line of light from `from` to `to`, with a head at `to`.
void lightWave(QPainter& p, QPointF from, QPointF to, QColor colour, double amplitude, int waves)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const double bodyLen = len - amplitude * 2.2;
    QPainterPath wave;
    const int steps = 80;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const QPointF at = from + u * (t * bodyLen) + n * (amplitude * std::sin(t * waves * 2 * Pi));
        if (i == 0)
            wave.moveTo(at);
        else
            wave.lineTo(at);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);
    p.drawLine(from + u * bodyLen, to - u * amplitude);
    thinArrowHead(p, to, u, colour, amplitude * 2.6);
}

// A text with a faint light halo, readable on any ground.
void haloText(QPainter& p, const QRectF& r, int flags, const QString& text, QColor ink, QColor halo)
{
    p.setPen(halo);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                p.drawText(r.translated(dx, dy), flags, text);
    p.setPen(ink);
    p.drawText(r, flags, text);
}

// ---- A little three-dimensional geometry for the renderings ---------------------------

struct Vec {
    double x, y, z;  // x to the right, y down, z away from the viewer
};

Vec rotateX(Vec v, double a)
{
    return {v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a)};
}
Vec rotateY(Vec v, double a)
{
    return {v.x * std::cos(a) + v.z * std::sin(a), v.y, -v.x * std::sin(a) + v.z * std::cos(a)};
}
Vec rotateZ(Vec v, double a)
{
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), v.z};
}

// A weak perspective: farther things are a little smaller.
struct Camera {
    QPointF centre;
    double distance;  // in the same units as the scene
    double scale(double z) const { return distance / (distance + z); }
    QPointF project(Vec v) const { return centre + QPointF(v.x, v.y) * scale(v.z); }
};

// A circular orbit: radius, and the turns that lay it in space.
struct Orbit {
    double radius;
    double tilt;  // about x: 0 is seen face on, Pi/2 edge on
    double roll;  // about the line of sight
    double turn;  // about y, a slight twist for depth
    Vec at(double t) const
    {
        Vec v{radius * std::cos(t), radius * std::sin(t), 0};
        v = rotateX(v, tilt);
        v = rotateY(v, turn);
        return rotateZ(v, roll);
    }
};

// The nucleus: the nucleons laid out as the viewer sees them, in a sunflower
// spiral, each pushed back by a dome so that the middle ones come nearest and
// the cluster reads as a ball. The spiral is open enough that at least half of
// every ball stays in sight: the pupil can count the protons and neutrons.
// Protons and neutrons take turns along the spiral, so both kinds are spread
// over the whole nucleus.
struct Nucleon {
    Vec at;
    bool proton;
};

std::vector<Nucleon> nucleus(int protons, int neutrons, double nucleonRadius)
{
    const int count = protons + neutrons;
    const double golden = Pi * (3 - std::sqrt(5.0));
    const double step = 0.72 * nucleonRadius;
    const double dome = step * std::sqrt(count - 0.5) + nucleonRadius;
    std::vector<Nucleon> list;
    for (int i = 0; i < count; ++i) {
        const double rho = step * std::sqrt(i + 0.5);
        const double a = golden * i;
        const double x = rho * std::cos(a), y = rho * std::sin(a);
        const double z = -std::sqrt(std::max(0.0, dome * dome - rho * rho));
        const bool proton = (i + 1) * protons / count > i * protons / count;
        list.push_back({Vec{x, y, z}, proton});
    }
    // far ones first, so the near ones are painted over them
    std::sort(list.begin(), list.end(), [](const Nucleon& a, const Nucleon& b) { return a.at.z > b.at.z; });
    return list;
}

void drawNucleus(QPainter& p, const Camera& cam, const std::vector<Nucleon>& list, double r, QColor proton,
                 QColor neutron)
{
    for (const Nucleon& n : list)
        sphere(p, cam.project(n.at), r * cam.scale(n.at.z), n.proton ? proton : neutron);
}

// One orbit drawn in its far or near half: the far half before the nucleus,
// the near half after it.
void drawOrbitHalf(QPainter& p, const Camera& cam, const Orbit& o, bool nearHalf, const QPen& pen)
{
    const int steps = 360;
    QPainterPath path;
    bool open = false;
    for (int i = 0; i <= steps; ++i) {
        const Vec v = o.at(2 * Pi * i / steps);
        const bool isNear = v.z <= 0;
        if (isNear == nearHalf) {
            const QPointF q = cam.project(v);
            if (!open) {
                path.moveTo(q);
                open = true;
            } else {
                path.lineTo(q);
            }
        } else {
            open = false;
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(pen);
    p.drawPath(path);
}

// ---- Slide 1: the history of atom models --------------------------------------------

// The small pictures inside the history panels, each in a box of its own.

void pieces(QPainter& p, QPointF c, double size)
{
    // lumps of matter of different sizes, that nothing can split
    const struct { double x, y, r; int shade; } lumps[] = {
        {-0.55, 0.15, 0.22, 0}, {-0.1, -0.25, 0.26, 1}, {0.38, 0.05, 0.24, 2},
        {0.05, 0.35, 0.2, 1},  {0.62, -0.35, 0.15, 0}, {-0.55, -0.45, 0.14, 2},
        {0.72, 0.42, 0.13, 1}, {-0.2, 0.58, 0.12, 0}};
    const QColor shades[] = {QColor(150, 110, 70), QColor(120, 125, 135), QColor(175, 140, 90)};
    for (const auto& l : lumps)
        sphere(p, c + QPointF(l.x, l.y) * size, l.r * size, shades[l.shade]);
}

void pudding(QPainter& p, QPointF c, double size)
{
    sphere(p, c, 0.72 * size, QColor(240, 140, 120));
    const QPointF raisins[] = {{-0.35, -0.3}, {0.2, -0.4}, {0.42, 0.05}, {-0.05, 0.05},
                               {-0.42, 0.22}, {0.15, 0.42}, {-0.1, -0.55}, {0.5, -0.3}};
    p.setFont(font("Liberation Sans", size * 0.2, true));
    for (const QPointF& q : raisins) {
        const QPointF at = c + q * size;
        sphere(p, at, 0.1 * size, QColor(40, 80, 200));
        p.setPen(Qt::white);
        p.drawText(QRectF(at.x() - 8, at.y() - 8, 16, 16), Qt::AlignCenter, s("−"));
    }
}

void saturn(QPainter& p, QPointF c, double size, double scale = 1.0)
{
    const double rx = 0.95 * size * scale, ry = 0.3 * size * scale;
    const QColor ring(230, 170, 40);
    // the far half of the ring, the nucleus, then the near half
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ring, 2.2 * scale));
    p.drawArc(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), 0, 180 * 16);
    sphere(p, c, 0.42 * size * scale, QColor(215, 50, 40));
    p.setPen(QPen(ring, 2.2 * scale));
    p.drawArc(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), 180 * 16, 180 * 16);
    for (int k = 0; k < 10; ++k) {
        const double a = 2 * Pi * k / 10 + 0.2;
        const QPointF at = c + QPointF(rx * std::cos(a), ry * std::sin(a));
        if (std::sin(a) < 0 && std::abs(std::cos(a)) < 0.42)
            continue;  // hidden behind the nucleus
        sphere(p, at, 0.085 * size * scale, QColor(50, 90, 220));
    }
}

void planetary(QPainter& p, QPointF c, double size, double scale = 1.0)
{
    const QColor orbit(60, 110, 200);
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.translate(c);
        p.rotate(k * 60.0);
        p.setPen(QPen(orbit, 1.8 * scale));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), 0.95 * size * scale, 0.34 * size * scale);
        p.restore();
    }
    sphere(p, c, 0.2 * size * scale, QColor(220, 40, 30));
    for (int k = 0; k < 3; ++k) {
        const double a = 0.7 + k * 2.3;
        const double ang = k * 60.0 * Pi / 180;
        const QPointF local(0.95 * size * scale * std::cos(a), 0.34 * size * scale * std::sin(a));
        const QPointF at = c + QPointF(local.x() * std::cos(ang) - local.y() * std::sin(ang),
                                       local.x() * std::sin(ang) + local.y() * std::cos(ang));
        sphere(p, at, 0.09 * size * scale, QColor(40, 170, 240));
    }
}

void shells(QPainter& p, QPointF c, double size)
{
    const double r1 = 0.4 * size, r2 = 0.78 * size;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 110, 170), 1.6));
    p.drawEllipse(c, r1, r1);
    p.drawEllipse(c, r2, r2);
    sphere(p, c, 0.16 * size, QColor(220, 40, 30));
    // the jump from the outer orbit to the inner one, and the light it gives out
    const double a = -Pi * 0.2;
    const QPointF outer = c + QPointF(r2 * std::cos(a), r2 * std::sin(a));
    const QPointF inner = c + QPointF(r1 * std::cos(a), r1 * std::sin(a));
    QPen dash(QColor(30, 30, 30), 1.4, Qt::DashLine);
    p.setPen(dash);
    p.drawLine(outer, inner + (outer - inner) * 0.22);
    thinArrowHead(p, inner + (outer - inner) * 0.18, inner - outer, QColor(30, 30, 30), 8);
    sphere(p, outer, 0.085 * size, QColor(120, 170, 255));
    sphere(p, inner, 0.085 * size, QColor(40, 110, 240));
    const QPointF start = c + QPointF(0.58 * size * std::cos(a), 0.58 * size * std::sin(a));
    lightWave(p, start + QPointF(6, -4), start + QPointF(0.85 * size, -0.55 * size), QColor(240, 120, 0), 3.2, 4);
    sphere(p, c + QPointF(-r2 * 0.72, r2 * 0.69), 0.085 * size, QColor(40, 110, 240));
}

void cloud(QPainter& p, QPointF c, double size)
{
    // the electron cloud: denser near the nucleus, thinning out
    QRadialGradient g(c, 0.95 * size);
    g.setColorAt(0, QColor(80, 140, 255, 230));
    g.setColorAt(0.35, QColor(90, 150, 255, 150));
    g.setColorAt(0.7, QColor(120, 170, 255, 60));
    g.setColorAt(1, QColor(140, 190, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, 0.95 * size, 0.95 * size);
    // the dots of where an electron may be found
    unsigned seed = 7;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xffff) / 65536.0;
    };
    p.setBrush(QColor(20, 50, 150, 170));
    for (int i = 0; i < 160; ++i) {
        const double rr = 0.9 * size * std::pow(next(), 1.6);
        const double a = 2 * Pi * next();
        p.drawEllipse(c + QPointF(rr * std::cos(a), rr * std::sin(a)), 1.1, 1.1);
    }
    sphere(p, c, 0.13 * size, QColor(220, 40, 30));
}

struct HistoryStep {
    const char* year;
    const char* author;
    const char* caption;
    QColor hue;
    void (*picture)(QPainter&, QPointF, double);
};

QImage historySlide()
{
    QImage image = canvas(960, 541);
    QPainter p(&image);
    const double width = beginSlide(p, image), height = image.height();

    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, QColor(236, 244, 255));
    ground.setColorAt(1, QColor(205, 220, 242));
    p.fillRect(QRectF(0, 0, width, height), ground);

    // heading
    QLinearGradient band(0, 0, width, 0);
    band.setColorAt(0, QColor(18, 44, 110));
    band.setColorAt(0.5, QColor(36, 82, 170));
    band.setColorAt(1, QColor(18, 44, 110));
    p.fillRect(QRectF(0, 0, width, 60), band);
    p.fillRect(QRectF(0, 60, width, 3), QColor(240, 180, 40));
    p.setFont(font("Liberation Serif", 28, true));
    haloText(p, QRectF(0, 0, width, 60), Qt::AlignCenter, s("Развитие представлений о строении атома"),
             QColor(255, 255, 255), QColor(10, 20, 60));

    const HistoryStep steps[6] = {
        {"ок. 400 г. до н. э.", "Ларвиз", "Атомы — мельчайшие неделимые частицы вещества",
         QColor(140, 95, 50), pieces},
        {"1904 г.", "Дрейвин", "«Пудинг с изюмом»: электроны вкраплены в положительный шар",
         QColor(190, 70, 70), pudding},
        {"1904 г.", "Фаллекс", "Сатурнианская модель: кольцо электронов вокруг ядра",
         QColor(200, 140, 20), [](QPainter& q, QPointF c, double size) { saturn(q, c, size); }},
        {"1911 г.", "Мальверт", "Планетарная модель: электроны обращаются вокруг ядра",
         QColor(40, 110, 190), [](QPainter& q, QPointF c, double size) { planetary(q, c, size); }},
        {"1913 г.", "Эльдо Кельм",
         "Модель оболочек: перескакивая с орбиты на орбиту, электрон излучает или поглощает свет",
         QColor(30, 140, 130), shells},
        {"1926 г.", "Ирвас Сартвел", "Современная модель: электронное облако вокруг ядра",
         QColor(90, 60, 170), cloud},
    };

    const double marginX = 14, gapX = 32, panelW = (width - 2 * marginX - 2 * gapX) / 3;
    const double panelH = 210, rowY[2] = {72, 324};
    QRectF boxes[6];
    for (int i = 0; i < 6; ++i) {
        const int row = i / 3, col = i % 3;
        boxes[i] = QRectF(marginX + col * (panelW + gapX), rowY[row], panelW, panelH);
    }

    // the arrows of the reading order, under the panels' shadows
    const QColor arrowColour(235, 130, 20);
    for (int i = 0; i < 6; ++i) {
        if (i % 3 == 2)
            continue;
        const QRectF& a = boxes[i];
        const QRectF& b = boxes[i + 1];
        arrow(p, QPointF(a.right() + 3, a.center().y()), QPointF(b.left() - 3, b.center().y()),
              arrowColour, 10, 17);
    }
    {
        // from the end of the first row back to the start of the second
        const QRectF& a = boxes[2];
        const QRectF& b = boxes[3];
        const double midY = (a.bottom() + b.top()) / 2 + 2;
        QPainterPath bend;
        bend.moveTo(a.center().x(), a.bottom() + 2);
        bend.lineTo(a.center().x(), midY - 8);
        bend.quadTo(a.center().x(), midY, a.center().x() - 8, midY);
        bend.lineTo(b.center().x() + 8, midY);
        bend.quadTo(b.center().x(), midY, b.center().x(), midY + 8);
        bend.lineTo(b.center().x(), b.top() - 20);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(arrowColour.darker(150), 9, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(bend);
        p.setPen(QPen(arrowColour, 6.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(bend);
        arrow(p, QPointF(b.center().x(), b.top() - 22), QPointF(b.center().x(), b.top() - 1), arrowColour, 9, 20);
    }

    for (int i = 0; i < 6; ++i) {
        const HistoryStep& st = steps[i];
        const QRectF& r = boxes[i];
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, QColor(255, 255, 255));
        fill.setColorAt(1, QColor(238, 243, 250));
        panel(p, r, fill, st.hue.darker(130), 12);

        // the year on a coloured strip
        QPainterPath strip;
        strip.addRoundedRect(QRectF(r.left(), r.top(), r.width(), 30), 12, 12);
        QPainterPath square;
        square.addRect(QRectF(r.left(), r.top() + 15, r.width(), 15));
        strip = strip.united(square);
        QLinearGradient sg(r.topLeft(), QPointF(r.left(), r.top() + 30));
        sg.setColorAt(0, st.hue.lighter(135));
        sg.setColorAt(1, st.hue.darker(115));
        p.setPen(Qt::NoPen);
        p.setBrush(sg);
        p.drawPath(strip);
        p.setFont(font("Liberation Sans", 15.5, true));
        haloText(p, QRectF(r.left() + 28, r.top(), r.width() - 34, 30), Qt::AlignCenter, s(st.year), Qt::white,
                 st.hue.darker(200));
        // step number in a circle
        const QPointF numberAt(r.left() + 18, r.top() + 15);
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(st.hue.darker(160));
        p.drawEllipse(numberAt, 11, 11);
        p.setFont(font("Liberation Sans", 14, true));
        p.setPen(Qt::white);
        p.drawText(QRectF(numberAt.x() - 11, numberAt.y() - 11, 22, 22), Qt::AlignCenter, QString::number(i + 1));

        // the picture of the model
        const QRectF art(r.left() + 10, r.top() + 33, r.width() - 20, 86);
        p.save();
        p.setClipRect(art.adjusted(-4, -2, 4, 2));
        st.picture(p, art.center(), 40);
        p.restore();

        // author and caption
        p.setFont(font("Liberation Serif", 18.5, true));
        p.setPen(st.hue.darker(170));
        p.drawText(QRectF(r.left() + 6, r.top() + 118, r.width() - 12, 24), Qt::AlignCenter, s(st.author));
        p.setPen(QPen(st.hue.lighter(120), 1));
        p.drawLine(QPointF(r.left() + 30, r.top() + 143), QPointF(r.right() - 30, r.top() + 143));
        p.setFont(font("Liberation Sans", 13));
        p.setPen(QColor(35, 40, 55));
        p.drawText(QRectF(r.left() + 7, r.top() + 146, r.width() - 14, r.bottom() - r.top() - 147),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, s(st.caption));
    }
    return image;
}

// ---- Slide 2: three obsolete models --------------------------------------------------

QImage obsoleteSlide()
{
    QImage image = canvas(717, 482);
    QPainter p(&image);
    const double width = beginSlide(p, image), height = image.height();

    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, QColor(255, 250, 238));
    ground.setColorAt(1, QColor(238, 226, 204));
    p.fillRect(QRectF(0, 0, width, height), ground);

    p.setFont(font("Liberation Serif", 32, true));
    haloText(p, QRectF(0, 8, width, 46), Qt::AlignCenter, s("Устаревшие модели атома"), QColor(110, 40, 20),
             QColor(255, 255, 255, 160));
    p.setPen(QPen(QColor(170, 90, 40), 2));
    p.drawLine(QPointF(150, 58), QPointF(width - 150, 58));
    p.setFont(font("Liberation Serif", 15, false, true));
    p.setPen(QColor(110, 70, 50));
    p.drawText(QRectF(0, 60, width, 24), Qt::AlignCenter, s("Так учёные представляли атом в начале XX века"));

    struct Model {
        const char* title;
        const char* author;
        const char* year;
        const char* caption;
        QColor hue;
    };
    const Model models[3] = {
        {"«Пудинг с изюмом»", "Дрейвин", "1904 г.", "Электроны вкраплены в равномерно заряженный положительный шар",
         QColor(180, 60, 60)},
        {"Сатурнианская модель", "Фаллекс", "1904 г.", "Положительное ядро окружено плоским кольцом электронов",
         QColor(180, 120, 10)},
        {"Планетарная модель", "Мальверт", "1911 г.", "Электроны обращаются вокруг маленького тяжёлого ядра, как планеты",
         QColor(30, 90, 170)},
    };
    const double margin = 12, gap = 12, panelW = (width - 2 * margin - 2 * gap) / 3;
    const double top = 90, panelH = height - top - 12;
    for (int i = 0; i < 3; ++i) {
        const Model& m = models[i];
        const QRectF r(margin + i * (panelW + gap), top, panelW, panelH);
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, QColor(255, 255, 255));
        fill.setColorAt(1, QColor(246, 240, 230));
        panel(p, r, fill, m.hue.darker(120), 14);

        // the picture on a tinted plate
        const QRectF plate(r.left() + 10, r.top() + 10, r.width() - 20, 188);
        const QColor tint((m.hue.red() + 3 * 255) / 4, (m.hue.green() + 3 * 255) / 4, (m.hue.blue() + 3 * 255) / 4);
        QRadialGradient pg(plate.center(), plate.width() * 0.75);
        pg.setColorAt(0, QColor(255, 255, 255));
        pg.setColorAt(1, tint);
        p.setPen(QPen(tint.darker(125), 1));
        p.setBrush(pg);
        p.drawRoundedRect(plate, 10, 10);
        p.save();
        p.setClipRect(plate.adjusted(1, 1, -1, -1));
        if (i == 0)
            pudding(p, plate.center(), 80);
        else if (i == 1)
            saturn(p, plate.center(), 76, 1.0);
        else
            planetary(p, plate.center(), 80, 1.0);
        p.restore();

        p.setFont(font("Liberation Serif", 25, true));
        p.setPen(m.hue.darker(150));
        p.drawText(QRectF(r.left(), r.top() + 202, r.width(), 32), Qt::AlignCenter, s(m.author));
        p.setFont(font("Liberation Sans", 14.5, true));
        p.setPen(QColor(50, 45, 40));
        p.drawText(QRectF(r.left(), r.top() + 234, r.width(), 22), Qt::AlignCenter, s(m.title));
        p.setFont(font("Liberation Sans", 14, false, true));
        p.setPen(QColor(90, 80, 70));
        p.drawText(QRectF(r.left(), r.top() + 255, r.width(), 20), Qt::AlignCenter, s(m.year));
        p.setPen(QPen(m.hue.lighter(120), 1));
        p.drawLine(QPointF(r.left() + 30, r.top() + 280), QPointF(r.right() - 30, r.top() + 280));
        p.setFont(font("Liberation Sans", 14));
        p.setPen(QColor(40, 40, 50));
        p.drawText(QRectF(r.left() + 10, r.top() + 286, r.width() - 20, r.height() - 288),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, s(m.caption));
    }
    return image;
}

// ---- Slide 3: the nitrogen atom, labelled in English ------------------------------------

void electronBall(QPainter& p, QPointF c, double r)
{
    sphere(p, c, r, QColor(40, 120, 235));
    p.setFont(font("DejaVu Sans", r * 1.25, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(c.x() - r, c.y() - r - 1, 2 * r, 2 * r), Qt::AlignCenter, s("−"));
}

// A small sketch of one shell with its electrons, for the corners.
void shellSketch(QPainter& p, const QRectF& box, int electrons, const QString& title, const QString& line)
{
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(228, 238, 250));
    panel(p, box, fill, QColor(90, 120, 170), 10);
    const QPointF c(box.center().x(), box.top() + 56);
    const double r = 34;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 100, 150), 1.5));
    p.drawEllipse(c, r, r);
    sphere(p, c, 9, QColor(210, 50, 40));
    for (int k = 0; k < electrons; ++k) {
        const double a = -Pi / 2 + 2 * Pi * k / electrons;
        electronBall(p, c + QPointF(r * std::cos(a), r * std::sin(a)), 6.5);
    }
    p.setFont(font("Liberation Sans", 14, true));
    p.setPen(QColor(25, 45, 90));
    p.drawText(QRectF(box.left(), box.top() + 96, box.width(), 18), Qt::AlignCenter, title);
    p.setFont(font("Liberation Sans", 12.5));
    p.setPen(QColor(50, 60, 80));
    p.drawText(QRectF(box.left(), box.top() + 114, box.width(), 16), Qt::AlignCenter, line);
}

// A label with a leader line to the thing it names.
void label(QPainter& p, const QRectF& box, const QString& text, QPointF target, QColor colour, int align)
{
    p.setFont(font("Liberation Sans", 16, true));
    const QFontMetricsF fm(p.font());
    const double textW = fm.horizontalAdvance(text);
    QPointF anchor;
    if (align & Qt::AlignRight)
        anchor = QPointF(box.right() + 4, box.center().y());
    else
        anchor = QPointF(box.left() - 4, box.center().y());
    p.setPen(QPen(QColor(60, 60, 70), 1.3));
    p.drawLine(anchor, target);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 70));
    p.drawEllipse(target, 2.6, 2.6);
    p.setPen(colour);
    p.drawText(box, align | Qt::AlignVCenter, text);
    // a coloured underline under the label
    const double x0 = (align & Qt::AlignRight) ? box.right() - textW : box.left();
    p.setPen(QPen(colour.lighter(150), 2));
    p.drawLine(QPointF(x0, box.bottom() - 1), QPointF(x0 + textW, box.bottom() - 1));
}

QImage nitrogenSlide()
{
    QImage image = canvas(672, 504);
    QPainter p(&image);
    const double width = beginSlide(p, image), height = image.height();

    QRadialGradient ground(QPointF(width / 2.0, height * 0.55), width * 0.75);
    ground.setColorAt(0, QColor(255, 255, 255));
    ground.setColorAt(1, QColor(214, 228, 246));
    p.fillRect(QRectF(0, 0, width, height), ground);

    p.setFont(font("Liberation Sans", 30, true));
    haloText(p, QRectF(0, 8, width, 40), Qt::AlignCenter, s("NITROGEN ATOM"), QColor(20, 50, 120), Qt::white);
    p.setFont(font("Liberation Sans", 15));
    p.setPen(QColor(60, 70, 100));
    p.drawText(QRectF(0, 46, width, 22), Qt::AlignCenter, s("Atomic number 7  •  Mass number 14  •  Symbol N"));

    const QPointF c(width / 2.0, 292);
    const double r1 = 90, r2 = 152;
    // shells
    for (double r : {r2, r1}) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 150, 200, 90), 7));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(QColor(50, 80, 150), 1.8));
        p.drawEllipse(c, r, r);
    }
    // the nucleus: 7 protons and 7 neutrons in four rows, every one in sight
    const double nr = 13, dx = 1.7 * nr, dy = 1.5 * nr;
    const char* rows[4] = {"pnp", "npnp", "pnpn", "npn"};
    auto nucleonAt = [&](int row, int index) {
        const int count = static_cast<int>(std::strlen(rows[row]));
        return c + QPointF((index - (count - 1) / 2.0) * dx, (row - 1.5) * dy);
    };
    {
        QRadialGradient glow(c, 66);
        glow.setColorAt(0, QColor(255, 225, 170, 200));
        glow.setColorAt(0.7, QColor(255, 225, 170, 90));
        glow.setColorAt(1, QColor(255, 225, 170, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 66, 66);
        p.setFont(font("DejaVu Sans", 15, true));
        for (int row = 0; row < 4; ++row) {
            for (int k = 0; rows[row][k] != 0; ++k) {
                const QPointF at = nucleonAt(row, k);
                const bool proton = rows[row][k] == 'p';
                sphere(p, at, nr, proton ? QColor(220, 40, 35) : QColor(150, 155, 168));
                if (proton)
                    haloText(p, QRectF(at.x() - nr, at.y() - nr - 1, 2 * nr, 2 * nr), Qt::AlignCenter, s("+"),
                             Qt::white, QColor(140, 20, 20));
            }
        }
    }
    // electrons: 2 on the first shell, 5 on the second
    std::vector<QPointF> electrons;
    for (int k = 0; k < 2; ++k) {
        const double a = -Pi * 0.25 + Pi * k;
        electrons.push_back(c + QPointF(r1 * std::cos(a), r1 * std::sin(a)));
    }
    for (int k = 0; k < 5; ++k) {
        const double a = -Pi / 2 + 2 * Pi * k / 5;
        electrons.push_back(c + QPointF(r2 * std::cos(a), r2 * std::sin(a)));
    }
    for (const QPointF& e : electrons)
        electronBall(p, e, 11);

    // labels, each leader ending on what it names and crossing no other:
    // the nucleus's on its top nucleon, the particles' inside their balls,
    // the shells' on their own orbits at a spot clear of electrons
    auto intoBall = [](QPointF centre, QPointF from, double depth) {
        const QPointF d = from - centre;
        return centre + d * (depth / std::hypot(d.x(), d.y()));
    };
    label(p, QRectF(18, 128, 150, 24), s("Nucleus"), nucleonAt(0, 1) + QPointF(0, -10), QColor(150, 60, 20),
          Qt::AlignRight);
    label(p, QRectF(18, 190, 150, 24), s("Proton (p+)"), nucleonAt(0, 0) + QPointF(-8, -2), QColor(190, 30, 30),
          Qt::AlignRight);
    label(p, QRectF(18, 268, 150, 24), s("Neutron (n)"), nucleonAt(1, 0) + QPointF(-8, 1), QColor(90, 95, 110),
          Qt::AlignRight);
    const auto onOrbit = [&](double r, double degrees) {
        const double a = degrees * Pi / 180;
        return c + QPointF(r * std::cos(a), r * std::sin(a));
    };
    // the outer orbit between the electrons at the top and upper right
    label(p, QRectF(505, 128, 150, 24), s("2nd shell"), onOrbit(r2, -54), QColor(40, 70, 140), Qt::AlignLeft);
    label(p, QRectF(505, 190, 150, 24), s("Electron (e−)"), intoBall(electrons[3], QPointF(501, 202), 7),
          QColor(30, 90, 200), Qt::AlignLeft);
    // the inner orbit low on the right, far from both its electrons; on the
    // way the leader passes the outer orbit between two of its electrons
    label(p, QRectF(505, 268, 150, 24), s("1st shell"), onOrbit(r1, 20), QColor(40, 70, 140), Qt::AlignLeft);

    // the make-up of the atom, and a sketch of each shell in the lower corners
    shellSketch(p, QRectF(14, 356, 150, 134), 2, s("1st shell (K)"), s("2 electrons"));
    shellSketch(p, QRectF(width - 164, 356, 150, 134), 5, s("2nd shell (L)"), s("5 electrons"));
    p.setFont(font("Liberation Sans", 14, true));
    p.setPen(QColor(40, 50, 80));
    p.drawText(QRectF(0, height - 28, width, 22), Qt::AlignCenter, s("7 protons  +  7 neutrons  +  7 electrons"));
    return image;
}

// ---- Slides 4 and 5: the atom in three dimensions -------------------------------------

// A glowing electron: a halo fading out round a bright core.
void glowingElectron(QPainter& p, QPointF c, double r)
{
    QRadialGradient halo(c, r * 4.2);
    halo.setColorAt(0, QColor(220, 245, 255, 255));
    halo.setColorAt(0.2, QColor(110, 210, 255, 190));
    halo.setColorAt(0.5, QColor(50, 140, 255, 70));
    halo.setColorAt(1, QColor(20, 60, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r * 4.2, r * 4.2);
    QRadialGradient core(c - QPointF(r * 0.25, r * 0.25), r);
    core.setColorAt(0, QColor(255, 255, 255));
    core.setColorAt(0.6, QColor(190, 240, 255));
    core.setColorAt(1, QColor(80, 190, 255));
    p.setBrush(core);
    p.drawEllipse(c, r, r);
}

struct Electron {
    int orbit;
    double t;
};

QImage glowingAtomSlide()
{
    QImage image = canvas(716, 497);
    QPainter p(&image);
    const double width = beginSlide(p, image), height = image.height();

    QRadialGradient ground(QPointF(width * 0.5, height * 0.48), width * 0.7);
    ground.setColorAt(0, QColor(28, 60, 150));
    ground.setColorAt(0.55, QColor(10, 28, 95));
    ground.setColorAt(1, QColor(2, 8, 40));
    p.fillRect(QRectF(0, 0, width, height), ground);
    // faint specks of light far behind
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 120; ++i) {
        const double x = next() * width, y = next() * height, a = 40 + next() * 110;
        p.setBrush(QColor(170, 200, 255, static_cast<int>(a)));
        const double r = 0.5 + next() * 1.1;
        p.drawEllipse(QPointF(x, y), r, r);
    }

    const Camera cam{QPointF(width / 2.0, height / 2.0 + 4), 1400};
    const Orbit orbits[3] = {
        {218, 1.22, 0.0, 0.12},
        {218, 1.22, Pi / 3, 0.12},
        {218, 1.22, -Pi / 3, 0.12},
    };
    // a carbon atom: 6 protons and 6 neutrons, and 6 electrons, two on each orbit
    const Electron electrons[] = {{0, 0.9}, {0, 4.0}, {1, 2.2}, {1, 4.7}, {2, 0.5}, {2, 3.5}};

    // the far halves of the orbits shine less than the near ones
    auto orbitHalves = [&](bool nearHalf) {
        const double k = nearHalf ? 1.0 : 0.55;
        const QPen glowPen(QColor(80, 170, 255, static_cast<int>(60 * k)), 10, Qt::SolidLine, Qt::RoundCap);
        const QPen midPen(QColor(110, 200, 255, static_cast<int>(120 * k)), 4.5, Qt::SolidLine, Qt::RoundCap);
        const QPen linePen(QColor(210, 242, 255, static_cast<int>(240 * k)), nearHalf ? 1.9 : 1.4,
                           Qt::SolidLine, Qt::RoundCap);
        for (const Orbit& o : orbits) {
            drawOrbitHalf(p, cam, o, nearHalf, glowPen);
            drawOrbitHalf(p, cam, o, nearHalf, midPen);
            drawOrbitHalf(p, cam, o, nearHalf, linePen);
        }
    };
    auto electronsIn = [&](bool nearHalf) {
        for (const Electron& e : electrons) {
            const Vec v = orbits[e.orbit].at(e.t);
            if ((v.z <= 0) == nearHalf)
                glowingElectron(p, cam.project(v), 11 * cam.scale(v.z));
        }
    };

    orbitHalves(false);
    electronsIn(false);
    // the nucleus with its own warm glow
    QRadialGradient warm(cam.centre, 110);
    warm.setColorAt(0, QColor(255, 210, 160, 170));
    warm.setColorAt(0.5, QColor(255, 150, 110, 60));
    warm.setColorAt(1, QColor(255, 120, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(warm);
    p.drawEllipse(cam.centre, 110, 110);
    drawNucleus(p, cam, nucleus(6, 6, 22), 22, QColor(225, 50, 40), QColor(90, 150, 235));
    orbitHalves(true);
    electronsIn(true);
    return image;
}

QImage whiteAtomSlide()
{
    QImage image = canvas(700, 700);
    QPainter p(&image);
    const double width = beginSlide(p, image), height = image.height();
    p.fillRect(QRectF(0, 0, width, height), Qt::white);

    const Camera cam{QPointF(width / 2.0, height / 2.0 - 10), 1600};
    // a soft shadow on the white ground gives the atom its place in space
    QRadialGradient shadow(QPointF(width / 2.0, height * 0.9), 1);
    shadow.setRadius(230);
    shadow.setColorAt(0, QColor(0, 0, 0, 50));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(width / 2.0, height * 0.9);
    p.scale(1, 0.14);
    p.translate(-width / 2.0, -height * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(width / 2.0, height * 0.9), 230, 230);
    p.restore();

    const Orbit orbits[4] = {
        {285, 1.18, 0.15, 0.0},
        {285, 1.18, 0.15 + Pi / 2, 0.0},
        {285, 1.18, 0.15 + Pi / 4, 0.2},
        {285, 1.18, 0.15 - Pi / 4, -0.2},
    };
    // a beryllium atom: 4 protons and 5 neutrons, and 4 electrons, one on each orbit
    const Electron electrons[] = {{0, 3.3}, {1, 3.3}, {2, 5.7}, {3, 2.7}};

    QPen orbitPen(QColor(150, 150, 155), 2.4, Qt::SolidLine, Qt::RoundCap);
    QPen farPen(QColor(190, 190, 195), 2.0, Qt::SolidLine, Qt::RoundCap);
    auto electronsIn = [&](bool nearHalf) {
        for (const Electron& e : electrons) {
            const Vec v = orbits[e.orbit].at(e.t);
            if ((v.z <= 0) == nearHalf)
                sphere(p, cam.project(v), 13 * cam.scale(v.z), QColor(40, 40, 45));
        }
    };
    for (const Orbit& o : orbits)
        drawOrbitHalf(p, cam, o, false, farPen);
    electronsIn(false);
    drawNucleus(p, cam, nucleus(4, 5, 27), 27, QColor(215, 30, 30), QColor(30, 80, 210));
    for (const Orbit& o : orbits)
        drawOrbitHalf(p, cam, o, true, orbitPen);
    electronsIn(true);
    return image;
}

} // namespace

void addSlidePictures(PictureList& list)
{
    list.push_back({QStringLiteral("Form4.Image1"), historySlide});
    list.push_back({QStringLiteral("Form4.Image2"), obsoleteSlide});
    list.push_back({QStringLiteral("Form4.Image3"), nitrogenSlide});
    list.push_back({QStringLiteral("Form4.Image4"), glowingAtomSlide});
    list.push_back({QStringLiteral("Form4.Image5"), whiteAtomSlide});
}
