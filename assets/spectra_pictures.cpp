// The spectra window's pictures: the spectrum plate (a continuous spectrum
// over a printed ruler), the badge that opens the author frame and the
// portrait in the frame.

#include "assets/Pictures.h"
#include "spectra/Rainbow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr int PlateWidth = 756;
constexpr int PlateHeight = 233;

double columnOf(double nm)
{
    return (nm - spectra::rainbow::FirstNm) * PlateWidth
           / (spectra::rainbow::LastNm - spectra::rainbow::FirstNm);
}

QColor rainbowAt(double nm)
{
    const auto c = spectra::rainbow::colourAt(nm);
    return QColor(static_cast<int>(std::lround(c.red)), static_cast<int>(std::lround(c.green)),
                  static_cast<int>(std::lround(c.blue)));
}

// By pixel rows: the rainbow band 0-96, black 97-108, the ruler's ticks
// 109-120, its white bar 121-125 and grey edge 126-129, black below.
QImage spectrumPlate()
{
    QImage image(PlateWidth, PlateHeight, QImage::Format_RGB32);
    image.fill(Qt::black);

    for (int x = 0; x < PlateWidth; ++x) {
        const double nm = spectra::rainbow::FirstNm
                          + (x + 0.5) * (spectra::rainbow::LastNm - spectra::rainbow::FirstNm)
                                / PlateWidth;
        const QRgb c = rainbowAt(nm).rgb();
        for (int y = 0; y <= 96; ++y)
            image.setPixel(x, y, c);
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // a tick two pixels wide on every 10 nm, centred on its wavelength
    for (int nm = 380; nm <= 770; nm += 10) {
        const int column = static_cast<int>(std::floor(columnOf(nm)));
        p.fillRect(QRect(column - 1, 109, 2, 12), Qt::white);
    }
    p.fillRect(QRect(0, 121, PlateWidth, 5), Qt::white);
    p.fillRect(QRect(0, 126, PlateWidth, 4), QColor(128, 128, 128));
    return image;
}

// A dark plaque with a thin rainbow along its foot and the word that opens
// the author frame.
QImage badge()
{
    QImage image(98, 26, QImage::Format_RGB32);
    image.fill(QColor(20, 20, 30));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient ground(0, 0, 0, 26);
    ground.setColorAt(0, QColor(60, 70, 130));
    ground.setColorAt(1, QColor(15, 20, 60));
    p.setPen(QPen(QColor(170, 180, 230), 1));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(0.5, 0.5, 97, 25), 4, 4);
    QLinearGradient stripe(3, 0, 95, 0);
    for (int k = 0; k <= 8; ++k) {
        const double nm = 400 + k * 40;
        stripe.setColorAt(k / 8.0, rainbowAt(nm));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(stripe);
    p.drawRect(QRectF(4, 20, 90, 3));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(245, 245, 255));
    p.drawText(QRect(0, 1, 98, 19), Qt::AlignCenter, QString::fromUtf8("Автор"));
    return image;
}

// A stylised figure at a spectroscope: head and shoulders over a blue-grey
// ground, with the instrument's prism and its fan of colours beside them.
QImage portrait()
{
    const int size = 221;
    QImage image(size, size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, size);
    ground.setColorAt(0, QColor(176, 196, 214));
    ground.setColorAt(1, QColor(84, 104, 132));
    p.fillRect(image.rect(), ground);

    // the prism and the fan of colours it spreads, top right
    const QPointF apex(172, 30);
    QPainterPath prism;
    prism.moveTo(apex);
    prism.lineTo(apex + QPointF(22, 38));
    prism.lineTo(apex + QPointF(-22, 38));
    prism.closeSubpath();
    p.setPen(QPen(QColor(240, 245, 255), 1.5));
    p.setBrush(QColor(220, 232, 245, 170));
    p.drawPath(prism);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.drawLine(QPointF(120, 40), QPointF(164, 48));
    for (int k = 0; k < 7; ++k) {
        p.setPen(QPen(rainbowAt(410 + k * 50), 2.2));
        p.drawLine(QPointF(182, 52), QPointF(214, 62 + k * 6));
    }

    const double cx = 100;
    const double headY = 88;
    const double headR = 40;

    // shoulders in a laboratory coat over a dark sweater
    QPainterPath coat;
    coat.moveTo(cx - 100, size);
    coat.cubicTo(cx - 95, 160, cx - 55, 146, cx, 146);
    coat.cubicTo(cx + 55, 146, cx + 95, 160, cx + 100, size);
    coat.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(238, 240, 242));
    p.drawPath(coat);
    QPainterPath sweater;
    sweater.moveTo(cx - 26, 147);
    sweater.lineTo(cx + 26, 147);
    sweater.lineTo(cx + 12, size);
    sweater.lineTo(cx - 12, size);
    sweater.closeSubpath();
    p.setBrush(QColor(90, 40, 50));
    p.drawPath(sweater);
    p.setPen(QPen(QColor(190, 195, 200), 1.5));
    p.drawLine(QPointF(cx - 26, 148), QPointF(cx - 10, size));
    p.drawLine(QPointF(cx + 26, 148), QPointF(cx + 10, size));

    // neck and head
    const QColor skin(232, 190, 160);
    p.setPen(Qt::NoPen);
    p.setBrush(skin.darker(112));
    p.drawRect(QRectF(cx - 14, headY + 30, 28, 150 - headY - 28));
    QRadialGradient face(cx - 12, headY - 12, headR * 1.5);
    face.setColorAt(0, skin.lighter(112));
    face.setColorAt(1, skin.darker(118));
    p.setBrush(face);
    p.drawEllipse(QPointF(cx, headY), headR * 0.84, headR * 1.04);
    p.drawEllipse(QPointF(cx - headR * 0.84, headY + 4), 6, 9);
    p.drawEllipse(QPointF(cx + headR * 0.84, headY + 4), 6, 9);

    // short grey hair, parted
    QPainterPath hair;
    hair.moveTo(cx - headR * 0.9, headY - 2);
    hair.cubicTo(cx - headR * 1.05, headY - headR * 1.35, cx + headR * 1.05, headY - headR * 1.35,
                 cx + headR * 0.9, headY - 2);
    hair.cubicTo(cx + headR * 0.75, headY - headR * 0.6, cx - headR * 0.2, headY - headR * 0.85,
                 cx - headR * 0.9, headY - 2);
    p.setBrush(QColor(150, 150, 155));
    p.drawPath(hair);

    // eyes behind round glasses, brows, moustache, mouth
    p.setBrush(QColor(40, 35, 30));
    p.drawEllipse(QPointF(cx - 13, headY - 2), 3, 3);
    p.drawEllipse(QPointF(cx + 13, headY - 2), 3, 3);
    p.setPen(QPen(QColor(40, 40, 45), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(cx - 13, headY - 2), 10, 9);
    p.drawEllipse(QPointF(cx + 13, headY - 2), 10, 9);
    p.drawLine(QPointF(cx - 3, headY - 3), QPointF(cx + 3, headY - 3));
    p.setPen(QPen(QColor(110, 110, 115), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 22, headY - 16), QPointF(cx - 7, headY - 17));
    p.drawLine(QPointF(cx + 7, headY - 17), QPointF(cx + 22, headY - 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 140, 145));
    QPainterPath moustache;
    moustache.moveTo(cx - 14, headY + 20);
    moustache.cubicTo(cx - 8, headY + 12, cx + 8, headY + 12, cx + 14, headY + 20);
    moustache.cubicTo(cx + 6, headY + 17, cx - 6, headY + 17, cx - 14, headY + 20);
    p.drawPath(moustache);
    p.setPen(QPen(QColor(150, 70, 60), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(cx - 9, headY + 18, 18, 8), 200 * 16, 140 * 16);

    // a thin light frame, as round a photograph
    p.setPen(QPen(QColor(250, 248, 240), 3));
    p.drawRect(QRectF(1.5, 1.5, size - 3, size - 3));
    return image;
}

} // namespace

void addSpectraPictures(PictureList& list)
{
    list.push_back({QStringLiteral("Form3.Picture1"), [] { return spectrumPlate(); }});
    list.push_back({QStringLiteral("Form3.Image1"), [] { return badge(); }});
    list.push_back({QStringLiteral("Form3.Image3"), [] { return portrait(); }});
}
