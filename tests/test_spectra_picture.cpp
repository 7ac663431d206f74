// The spectrum plate's picture as the program decodes it: its size, its
// rows (rainbow band, black gap, printed ruler, black), the band's colours
// against the table the pupil should see, and the ruler's ticks.
//
// JPEG moves colours a little, so colours are compared with a tolerance.
#include "spectra/Rainbow.h"
#include "toolkit/Pictures.h"
#include "toolkit/Types.h"

#include <QGuiApplication>
#include <QTest>

#include <cmath>

namespace {

double columnOf(double nm) { return (nm - 378) * 756 / 392; }

int distance(QRgb a, int r, int g, int b)
{
    return std::max({std::abs(qRed(a) - r), std::abs(qGreen(a) - g), std::abs(qBlue(a) - b)});
}

int brightness(QRgb c) { return (qRed(c) + qGreen(c) + qBlue(c)) / 3; }

} // namespace

class SpectraPictureTest : public QObject {
    Q_OBJECT
    QImage plate;

private slots:
    void initTestCase()
    {
        plate = app::picture(QStringLiteral("Form3.Picture1"));
        QVERIFY(!plate.isNull());
    }

    void sizes()
    {
        QCOMPARE(plate.size(), QSize(756, 233));
        const QImage badge = app::picture(QStringLiteral("Form3.Image1"));
        QCOMPARE(badge.size(), QSize(98, 26));
        QVERIFY(badge != app::picture(QStringLiteral("Form1.Image3")));
        QCOMPARE(app::picture(QStringLiteral("Form3.Image3")).size(), QSize(221, 221));
    }

    void bandColours_data()
    {
        QTest::addColumn<int>("nm");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        for (const auto& s : spectra::rainbow::stops)
            QTest::newRow(qPrintable(QString::number(s.nm))) << int(s.nm) << s.red << s.green << s.blue;
        QTest::newRow("535, inside the green run") << 535 << 0 << 166 << 80;
    }
    void bandColours()
    {
        QFETCH(int, nm);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        // the column that a line at this wavelength samples, and the rows of the band
        const int x = std::min(755, int(columnOf(nm)));
        for (int y : {2, 30, 58, 90}) {
            const QRgb c = plate.pixel(x, y);
            QVERIFY2(distance(c, red, green, blue) <= 14,
                     qPrintable(QStringLiteral("row %1: %2,%3,%4").arg(y).arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c))));
        }
    }

    // Along the sample row the colour never jumps: no seams in the band.
    void bandChangesSmoothly()
    {
        int worst = 0;
        for (int x = 1; x < 756; ++x) {
            const QRgb a = plate.pixel(x - 1, 58), b = plate.pixel(x, 58);
            worst = std::max(worst, distance(a, qRed(b), qGreen(b), qBlue(b)));
        }
        QVERIFY2(worst <= 12, qPrintable(QString::number(worst)));
        // every column of the band has one colour from top to bottom
        for (int x = 0; x < 756; x += 5)
            for (int y = 4; y <= 92; y += 4)
                QVERIFY(distance(plate.pixel(x, y), qRed(plate.pixel(x, 58)), qGreen(plate.pixel(x, 58)),
                                 qBlue(plate.pixel(x, 58))) <= 8);
    }

    void rowsBelowTheBand()
    {
        for (int x = 0; x < 756; x += 3) {
            for (int y : {99, 103, 107})
                QVERIFY(brightness(plate.pixel(x, y)) < 20);
            QVERIFY2(brightness(plate.pixel(x, 123)) > 235, qPrintable(QString::number(x)));  // white bar
            const int grey = brightness(plate.pixel(x, 127));
            QVERIFY(grey > 70 && grey < 190);
            for (int y : {133, 160, 200, 232})
                QVERIFY(brightness(plate.pixel(x, y)) < 20);
        }
    }

    // The printed ticks lie within 1.5 nm of every multiple of 10, with
    // black between them.
    void rulerTicks()
    {
        const int row = 114;
        QVector<double> ticks;  // wavelengths of the centres of the white runs
        for (int x = 0; x < 756;) {
            if (brightness(plate.pixel(x, row)) < 128) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < 756 && brightness(plate.pixel(x, row)) >= 128)
                ++x;
            ticks.push_back(378 + ((start + x) / 2.0) * 392 / 756);
        }
        QCOMPARE(ticks.size(), 40);  // 380 to 770 nm
        for (int k = 0; k < ticks.size(); ++k)
            QVERIFY2(std::fabs(ticks[k] - (380 + 10 * k)) <= 1.5, qPrintable(QString::number(ticks[k])));
        // the ticks run from row 109 to row 120
        const int x400 = int(columnOf(400));
        QVERIFY(brightness(qMax(plate.pixel(x400, 110), plate.pixel(x400 - 1, 110))) > 200);
        QVERIFY(brightness(qMax(plate.pixel(x400, 119), plate.pixel(x400 - 1, 119))) > 200);
        const int between = int(columnOf(405));
        QVERIFY(brightness(plate.pixel(between, 114)) < 30);
    }
};

QTEST_MAIN(SpectraPictureTest)
#include "test_spectra_picture.moc"
