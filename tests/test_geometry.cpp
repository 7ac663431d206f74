// The shell models' arithmetic: electron positions of the planar and the
// volume view, the angle's turn, the element table and the volume view's
// orbit ellipses.
#include "atom/Geometry.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace atom;

namespace {

bool close(Point p, double x, double y, double tolerance = 0.0005)
{
    return std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance;
}

QByteArray show(Point p)
{
    return QByteArray::number(p.x, 'f', 4) + ", " + QByteArray::number(p.y, 'f', 4);
}

} // namespace

class GeometryTest : public QObject {
    Q_OBJECT

private slots:
    // At the load values (angle 0.01, forwards +1, radius 20, spacing 0.8).
    void planarAtTheLoadValues()
    {
        const Positions at = planarPositions(0.01, 1, 20, 0.8);
        QVERIFY(close(at[Inner1], 20 * std::cos(0.01), 20 * std::sin(0.01), 1e-12));
        QVERIFY(close(at[Inner2], 20 * std::cos(0.01 + 3.1415), 20 * std::sin(0.01 + 3.1415), 1e-12));
        // the program's half turn is 3.1415, not pi: the two inner electrons
        // are not quite opposite
        QVERIFY(std::fabs(at[Inner1].x + at[Inner2].x) > 1e-5);
        // the outer shell at 85, position 0 near the top
        for (int k = 0; k < 8; ++k) {
            const Point p = at[outer(k)];
            QVERIFY(close(p, 85 * std::sin(0.01 + 0.8 * k), 85 * std::cos(0.01 + 0.8 * k), 1e-12));
            QCOMPARE(std::round(std::hypot(p.x, p.y) * 1e9) / 1e9, 85.0);
        }
        QVERIFY(close(at[outer(0)], 0.850, 84.996));
    }

    // As the angle grows the inner electrons turn counter-clockwise and the
    // outer ones clockwise; the other direction reverses both.
    void shellsTurnInOppositeSenses_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("Назад") << 1;
        QTest::newRow("Вперёд") << -1;
    }
    void shellsTurnInOppositeSenses()
    {
        QFETCH(int, direction);
        const Positions a = planarPositions(1.0, direction, 20, 0.8);
        const Positions b = planarPositions(1.01, direction, 20, 0.8);
        const auto turn = [](Point from, Point to) { return from.x * to.y - from.y * to.x; };
        // positive: counter-clockwise with y upwards
        QCOMPARE(turn(a[Inner1], b[Inner1]) > 0, direction == 1);
        QCOMPARE(turn(a[Inner2], b[Inner2]) > 0, direction == 1);
        for (int k = 0; k < 8; ++k)
            QCOMPARE(turn(a[outer(k)], b[outer(k)]) < 0, direction == 1);
    }

    // With the spacing reversed the outer positions mirror about position 0.
    void negativeSpacingMirrorsTheOuterShell()
    {
        const double phi = 0.5;
        const Positions plus = planarPositions(phi, 1, 20, 0.8);
        const Positions minus = planarPositions(phi, 1, 20, -0.8);
        QVERIFY(close(minus[outer(0)], plus[outer(0)].x, plus[outer(0)].y, 1e-12));
        for (int k = 1; k < 8; ++k)
            QVERIFY(close(minus[outer(k)], 85 * std::sin(phi - 0.8 * k), 85 * std::cos(phi - 0.8 * k), 1e-12));
        QVERIFY(close(minus[Inner1], plus[Inner1].x, plus[Inner1].y, 1e-12));
    }

    // Neighbours in drawing order 0, 4, 6, 3, 1, 5, 2, 7 lie 0.8 rad apart
    // round the circle, except 7 and 0, about 0.68 rad apart.
    void outerGaps()
    {
        const Positions at = planarPositions(0.01, 1, 20, 0.8);
        const auto angleOf = [](Point p) { return std::atan2(p.x, p.y); };  // from +y, clockwise
        std::vector<double> angles;
        for (int k = 0; k < 8; ++k)
            angles.push_back(std::fmod(angleOf(at[outer(k)]) + 4 * M_PI, 2 * M_PI));
        std::sort(angles.begin(), angles.end());
        std::vector<double> gaps;
        for (int i = 0; i < 8; ++i)
            gaps.push_back(std::fmod(angles[(i + 1) % 8] - angles[i] + 2 * M_PI, 2 * M_PI));
        std::sort(gaps.begin(), gaps.end());
        QVERIFY(std::fabs(gaps.front() - (2 * M_PI - 7 * 0.8)) < 1e-9);
        QVERIFY(std::fabs(gaps.front() - 0.68) < 0.01);
        for (int i = 1; i < 8; ++i)
            QVERIFY(std::fabs(gaps[i] - 0.8) < 1e-9);
    }

    // The worked example of the volume view at the load values.
    void volumeAtTheLoadValues_data()
    {
        QTest::addColumn<double>("spacing");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("inner 1") << 0.8 << Inner1 << 39.998 << 0.200;
        QTest::newRow("inner 2") << 0.8 << Inner2 << -19.999 << -0.396;
        QTest::newRow("outer 0") << 0.8 << outer(0) << 0.900 << 44.998;
        QTest::newRow("outer 4") << 0.8 << outer(4) << -3.076 << -89.790;
        QTest::newRow("outer 6") << 0.8 << outer(6) << -99.524 << 4.873;
        QTest::newRow("outer 3") << 0.8 << outer(3) << 33.403 << -74.411;
        QTest::newRow("outer 1") << 0.8 << outer(1) << 79.672 << 37.922;
        QTest::newRow("outer 5") << 0.8 << outer(5) << -41.982 << -71.065;
        QTest::newRow("outer 2") << 0.8 << outer(2) << 119.908 << -2.352;
        QTest::newRow("outer 7") << 0.8 << outer(7) << -37.409 << 93.821;
        // spacing -0.8: the inner electrons and position 0 stay
        QTest::newRow("-0.8 inner 1") << -0.8 << Inner1 << 39.998 << 0.200;
        QTest::newRow("-0.8 inner 2") << -0.8 << Inner2 << -19.999 << -0.396;
        QTest::newRow("-0.8 outer 0") << -0.8 << outer(0) << 0.900 << 44.998;
        QTest::newRow("-0.8 outer 6") << -0.8 << outer(6) << 99.699 << 3.877;
        QTest::newRow("-0.8 outer 2") << -0.8 << outer(2) << -119.978 << -1.152;
    }
    void volumeAtTheLoadValues()
    {
        QFETCH(double, spacing);
        QFETCH(int, index);
        QFETCH(double, x);
        QFETCH(double, y);
        const Positions at = volumePositions(0.01, 1, 20, spacing, 1, 2);
        QVERIFY2(close(at[index], x, y), show(at[index]));
    }

    // Every electron of the volume view keeps its own ellipse whatever the
    // angle, direction and spacing.
    void volumePaths()
    {
        struct Path { int index; double halfWidth; double halfHeight; };
        const Path paths[] = {
            {Inner1, 40, 20}, {Inner2, 20, 40}, {outer(0), 90, 45}, {outer(4), 45, 90},
            {outer(6), 100, 50}, {outer(3), 50, 100}, {outer(1), 110, 55}, {outer(5), 55, 110},
            {outer(2), 120, 60}, {outer(7), 60, 120},
        };
        for (double angle : {0.01, 1.3, 4.0, 6.28})
            for (int direction : {1, -1})
                for (double spacing : {0.8, -0.8}) {
                    const Positions at = volumePositions(angle, direction, 20, spacing, 1, 2);
                    for (const Path& p : paths) {
                        const double u = at[p.index].x / p.halfWidth;
                        const double v = at[p.index].y / p.halfHeight;
                        QVERIFY(std::fabs(u * u + v * v - 1) < 1e-12);
                    }
                }
    }

    // From the load value 0.01 the frames run 0.02 ... 6.28, then 0.01:
    // 628 frames make one turn, never at 0 nor beyond 6.283.
    void angleGoesRound()
    {
        double angle = 0.01;
        double largest = 0;
        for (int frame = 1; frame <= 628; ++frame) {
            angle = nextAngle(angle, 0.01);
            QVERIFY(angle > 0);
            QVERIFY(angle < FullTurn);
            largest = std::max(largest, angle);
            if (frame == 627)
                QVERIFY(std::fabs(angle - 6.28) < 1e-9);
        }
        QCOMPARE(angle, 0.01);
        QVERIFY(std::fabs(largest - 6.28) < 1e-9);
    }

    void elementTable()
    {
        const char* names[] = {"Водород", "Гелий", "Литий", "Бериллий", "Бор",
                               "Углерод", "Азот", "Кислород", "Фтор", "Неон"};
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(elements[k].electrons, k + 1);
            QCOMPARE(QString::fromUtf8(elements[k].name), QString::fromUtf8(names[k]));
            QCOMPARE(QString::fromUtf8(elements[k].caption),
                     QString::number(k + 1) + ' ' + QString::fromUtf8(names[k]));
        }
        const int order[] = {Inner1, Inner2, outer(0), outer(4), outer(6),
                             outer(3), outer(1), outer(5), outer(2), outer(7)};
        for (int i = 0; i < 10; ++i)
            QCOMPARE(drawingOrder[i], order[i]);
    }

    // Radius: the inner radius plus a whole number; aspect: a multiplier
    // over 2.5, 1.3 or 2.6, in single precision.
    void volumeOrbitPictureAtTheLoadValues()
    {
        const auto picture = volumeOrbitPicture(20, 1, 2);
        const double radii[] = {40, 30, 70, 90, 78, 100, 86, 110, 92, 120};
        const double aspects[] = {1 / 2.5, 2 / 1.3, 2 / 1.3, 1 / 2.6, 2 / 1.3,
                                  1 / 2.6, 2 / 1.3, 1 / 2.6, 2 / 1.3, 1 / 2.6};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(picture[i].radius, radii[i]);
            QCOMPARE(picture[i].aspect, static_cast<float>(aspects[i]));
        }
        QVERIFY(std::fabs(picture[0].aspect - 0.4f) < 1e-7);
        QVERIFY(std::fabs(picture[1].aspect - 1.538f) < 0.001);
        QVERIFY(std::fabs(picture[3].aspect - 0.385f) < 0.001);
    }
};

QTEST_APPLESS_MAIN(GeometryTest)
#include "test_geometry.moc"
