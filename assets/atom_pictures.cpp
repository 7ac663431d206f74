// The main window's pictures: the window icon, the small atom picture that
// opens the slides, the badge that opens the author frame and the two
// portraits in the frame.

#include "assets/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// A red nucleus in blue electron rings on a dark blue ground.
QImage smallAtom(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, QColor(10, 20, 90));
    ground.setColorAt(1, QColor(0, 5, 45));
    p.fillRect(image.rect(), ground);

    const QPointF centre(width / 2.0, height / 2.0);
    const double rx = width * 0.44;
    const double ry = height * 0.17;
    // An ellipse looks the same after half a turn, so 0, 60 and 120 degrees spread the three rings
    // evenly. Save and restore keep the rotations from adding up.
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.translate(centre);
        p.rotate(k * 60.0);
        // The line grows with the picture: 1.6 pixels at width 64 and 1.9 at 76. Below width 60
        // the minimum of 1.5 takes over.
        p.setPen(QPen(QColor(70, 140, 255), std::max(1.5, width / 40.0)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), rx, ry);
        // one electron on each ring
        const double a = 0.6 + k * 2.1;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 220, 255));
        // Still in the ring's own rotated coordinates, so the plain ellipse formula puts the
        // electron exactly on its line. The + 1 keeps it visible in small pictures.
        p.drawEllipse(QPointF(rx * std::cos(a), ry * std::sin(a)), width / 28.0 + 1, width / 28.0 + 1);
        p.restore();
    }
    // The gradient's centre lies up and left of the ball's, so the light seems to come from there.
    // The far lower right rim falls outside the gradient's radius and takes its last, dark colour.
    // Painted last, the nucleus covers the rings where they cross.
    QRadialGradient nucleus(centre - QPointF(width / 40.0, width / 40.0), width / 9.0);
    nucleus.setColorAt(0, QColor(255, 150, 130));
    nucleus.setColorAt(0.5, QColor(230, 20, 10));
    nucleus.setColorAt(1, QColor(130, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(nucleus);
    p.drawEllipse(centre, width / 10.0, width / 10.0);
    return image;
}

// A small plaque with the word that opens the author frame.
QImage badge()
{
    QImage image(98, 26, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 0, 26);
    g.setColorAt(0, QColor(255, 236, 160));
    g.setColorAt(0.5, QColor(222, 176, 60));
    g.setColorAt(1, QColor(160, 112, 20));
    // Shows only in the corners, outside the rounded plaque.
    p.fillRect(image.rect(), QColor(40, 40, 60));
    p.setPen(QPen(QColor(110, 70, 10), 1));
    p.setBrush(g);
    // A one-pixel pen centred on 0.5 fills pixel 0 exactly, and 0.5 + 97 = 97.5 does the same for
    // the last column of 98.
    p.drawRoundedRect(QRectF(0.5, 0.5, 97, 25), 6, 6);
    QFont f(QStringLiteral("Liberation Serif"));
    // A size in pixels keeps the word fitting the 26-pixel plaque whatever the screen resolution.
    f.setPixelSize(15);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(70, 35, 0));
    p.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8("Автор"));
    return image;
}

// Filled by position in addAtomPictures(). Seven colours stand in a row, so a new or moved field
// silently shifts the others unless both callers change with it.
struct Figure {
    QColor ground1, ground2, skin, hair, jacket, shirt, tie;
    bool glasses;
    bool beard;
};

// A stylised head-and-shoulders figure, drawn, not photographed.
QImage portrait(int width, int height, const Figure& f)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, width, height);
    ground.setColorAt(0, f.ground1);
    ground.setColorAt(1, f.ground2);
    p.fillRect(image.rect(), ground);

    const double cx = width / 2.0;
    // The head is measured by width alone, so it keeps its shape in pictures of other proportions:
    // radius 23 at width 115 and 31.4 at 157. The parts of the face are multiples of this radius.
    const double headR = width * 0.2;
    const double headY = height * 0.38;

    // shoulders and jacket
    QPainterPath body;
    // Starts and ends on the bottom edge, so the picture's border cuts the shoulders off. Parts
    // are painted from back to front, each covering the one before, so their order matters.
    body.moveTo(cx - width * 0.48, height);
    body.cubicTo(cx - width * 0.46, height * 0.70, cx - width * 0.25, height * 0.64, cx, height * 0.64);
    body.cubicTo(cx + width * 0.25, height * 0.64, cx + width * 0.46, height * 0.70, cx + width * 0.48, height);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(f.jacket);
    p.drawPath(body);
    // shirt and tie
    QPainterPath shirt;
    shirt.moveTo(cx - width * 0.12, height * 0.645);
    shirt.lineTo(cx + width * 0.12, height * 0.645);
    shirt.lineTo(cx, height * 0.86);
    shirt.closeSubpath();
    p.setBrush(f.shirt);
    p.drawPath(shirt);
    QPainterPath tie;
    tie.moveTo(cx - width * 0.03, height * 0.66);
    tie.lineTo(cx + width * 0.03, height * 0.66);
    tie.lineTo(cx + width * 0.045, height * 0.80);
    tie.lineTo(cx, height * 0.86);
    tie.lineTo(cx - width * 0.045, height * 0.80);
    tie.closeSubpath();
    p.setBrush(f.tie);
    p.drawPath(tie);
    // neck
    p.setBrush(f.skin.darker(112));
    // Starts 0.7 radii below the head's centre, where the head painted next hides its upper end,
    // and reaches 0.1 radii below the shoulder line. At 115 x 140 it runs from 69.3 to 91.9, just
    // short of the tie at 92.4.
    p.drawRect(QRectF(cx - headR * 0.38, headY + headR * 0.7, headR * 0.76, height * 0.64 - headY - headR * 0.6));
    // head
    QRadialGradient skin(cx - headR * 0.3, headY - headR * 0.3, headR * 1.4);
    skin.setColorAt(0, f.skin.lighter(115));
    skin.setColorAt(1, f.skin.darker(115));
    // The ears use this brush too. Since the gradient is fixed to the head and not to each shape,
    // the left ear comes out lighter than the right.
    p.setBrush(skin);
    p.drawEllipse(QPointF(cx, headY), headR * 0.86, headR * 1.05);
    // ears
    p.drawEllipse(QPointF(cx - headR * 0.86, headY + headR * 0.05), headR * 0.14, headR * 0.22);
    p.drawEllipse(QPointF(cx + headR * 0.86, headY + headR * 0.05), headR * 0.14, headR * 0.22);
    // hair
    QPainterPath hair;
    // The first curve runs from the left temple over the head to the right one, the second comes
    // back lower as the hairline; the band between them is filled.
    hair.moveTo(cx - headR * 0.9, headY - headR * 0.05);
    hair.cubicTo(cx - headR * 1.0, headY - headR * 1.25, cx + headR * 1.0, headY - headR * 1.3,
                 cx + headR * 0.9, headY - headR * 0.05);
    hair.cubicTo(cx + headR * 0.7, headY - headR * 0.65, cx - headR * 0.4, headY - headR * 0.75,
                 cx - headR * 0.9, headY - headR * 0.05);
    p.setBrush(f.hair);
    p.drawPath(hair);
    if (f.beard) {
        QPainterPath beard;
        beard.moveTo(cx - headR * 0.8, headY + headR * 0.2);
        beard.cubicTo(cx - headR * 0.7, headY + headR * 1.4, cx + headR * 0.7, headY + headR * 1.4,
                      cx + headR * 0.8, headY + headR * 0.2);
        beard.cubicTo(cx + headR * 0.4, headY + headR * 0.75, cx - headR * 0.4, headY + headR * 0.75,
                      cx - headR * 0.8, headY + headR * 0.2);
        // Filled with the hair brush still set from above, so this block has to stay before the
        // next setBrush().
        p.drawPath(beard);
    }
    // eyes, brows, mouth
    p.setBrush(QColor(40, 30, 25));
    p.drawEllipse(QPointF(cx - headR * 0.33, headY - headR * 0.05), headR * 0.08, headR * 0.08);
    p.drawEllipse(QPointF(cx + headR * 0.33, headY - headR * 0.05), headR * 0.08, headR * 0.08);
    // The eyes above were drawn without an outline; from here on the features are strokes, kept at
    // least one pixel wide so that they survive in a small portrait.
    p.setPen(QPen(f.hair.darker(120), std::max(1.0, headR * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - headR * 0.5, headY - headR * 0.28), QPointF(cx - headR * 0.18, headY - headR * 0.3));
    p.drawLine(QPointF(cx + headR * 0.18, headY - headR * 0.3), QPointF(cx + headR * 0.5, headY - headR * 0.28));
    p.setPen(QPen(QColor(150, 70, 60), std::max(1.0, headR * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc() counts sixteenths of a degree anticlockwise from three o'clock. From 200 over 140
    // degrees to 340 the arc passes the lowest point at 270, which makes a smile. It ends just
    // above the beard's upper edge.
    p.drawArc(QRectF(cx - headR * 0.3, headY + headR * 0.2, headR * 0.6, headR * 0.4), 200 * 16, 140 * 16);
    if (f.glasses) {
        p.setPen(QPen(QColor(30, 30, 30), std::max(1.0, headR * 0.06)));
        // Centred on the eyes. The lenses stay clear because the brush was switched off for the
        // mouth.
        p.drawEllipse(QPointF(cx - headR * 0.33, headY - headR * 0.05), headR * 0.22, headR * 0.18);
        p.drawEllipse(QPointF(cx + headR * 0.33, headY - headR * 0.05), headR * 0.22, headR * 0.18);
        // The bridge joins the inner edges of the lenses: 0.33 - 0.22 = 0.11 radii on either side
        // of the middle.
        p.drawLine(QPointF(cx - headR * 0.11, headY - headR * 0.07), QPointF(cx + headR * 0.11, headY - headR * 0.07));
    }
    // a thin frame, as round a photograph
    p.setPen(QPen(QColor(250, 248, 240), 2));
    p.setBrush(Qt::NoBrush);
    // A pen two pixels wide centred one pixel in reaches exactly to the picture's edge.
    p.drawRect(QRectF(1, 1, width - 2, height - 2));
    return image;
}

} // namespace

// Only registers the makers; nothing is drawn until a maker is called. The names are the link to
// the program: Form asks for its window icon as "icon", so a name changed here must change there
// too.
void addAtomPictures(PictureList& list)
{
    list.push_back({QStringLiteral("icon"), [] { return smallAtom(64, 64); }});
    list.push_back({QStringLiteral("Form1.Image4"), [] { return smallAtom(76, 84); }});
    list.push_back({QStringLiteral("Form1.Image3"), [] { return badge(); }});
    list.push_back({QStringLiteral("Form1.Image2"), [] {
        // The colours follow the order of Figure, and the last two values are glasses and beard:
        // this portrait has glasses only, the next one a beard only.
        return portrait(115, 140, {QColor(120, 150, 190), QColor(60, 80, 120), QColor(236, 196, 168),
                                   QColor(70, 50, 35), QColor(45, 55, 80), QColor(245, 245, 250),
                                   QColor(150, 30, 40), true, false});
    }});
    list.push_back({QStringLiteral("Form1.Image1"), [] {
        return portrait(157, 159, {QColor(200, 190, 160), QColor(130, 110, 80), QColor(228, 184, 150),
                                   QColor(110, 110, 115), QColor(70, 60, 50), QColor(240, 236, 225),
                                   QColor(30, 60, 120), false, true});
    }});
}
