// The spectra laboratory's fixed rules: the line tables, the symbols the gas
// toggles record, the ten mixtures, the colour bands and the rainbow colours.
#include "spectra/ColourBands.h"
#include "spectra/LineTables.h"
#include "spectra/Mixtures.h"
#include "spectra/Rainbow.h"

#include <QTest>

#include <cmath>
#include <set>
#include <vector>

using namespace spectra;

namespace {

// Copies the table into a vector, so that one comparison with a plain list covers length, order
// and values together.
std::vector<int> lines(int toggle)
{
    const auto t = lineTable(toggle);
    return {t.begin(), t.end()};
}

// Turns a null pointer into a visible word. QString::fromUtf8 would make it a null string, which
// compares equal to an empty one, so a missing name and an empty name could not be told apart.
QString text(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QStringLiteral("(none)"); }

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the rows on
// which its namesake then runs once each.
class SpectraTablesTest : public QObject {
    Q_OBJECT

private slots:
    // Order counts here, and it is not always descending: toggle 5 ends with 405, 410, and toggle
    // 9 has 557 before 570. Sorting a table would therefore fail the test.
    void lineTablesInDrawingOrder()
    {
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE(lines(1), (std::vector<int>{656, 486, 434, 410, 397}));
        QCOMPARE(lines(2), (std::vector<int>{740, 630, 565, 515, 505, 470, 430}));
        QCOMPARE(lines(3), (std::vector<int>{590, 588}));
        QCOMPARE(lines(4), (std::vector<int>{723, 718, 691, 651, 641, 638, 635, 625, 623, 613, 593,
                                              590, 578, 543, 540, 535, 491, 488, 478, 458, 455}));
        QCOMPARE(lines(5), (std::vector<int>{672, 624, 612, 577, 575, 545, 495, 490, 438, 405, 410}));
        QCOMPARE(lines(6), (std::vector<int>{705, 698, 575, 552, 470, 425, 420, 418, 414, 404}));
        QCOMPARE(lines(7), (std::vector<int>{720, 646, 618, 615, 590, 560, 557, 535, 523, 490, 450,
                                              448, 446, 444, 432, 425}));
        QCOMPARE(lines(8), (std::vector<int>{625, 618, 580, 577, 545, 495, 490, 438, 408, 404}));
        QCOMPARE(lines(9), (std::vector<int>{762, 604, 582, 557, 570, 567, 460, 457, 442, 440, 430}));
        QCOMPARE(lines(11), (std::vector<int>{760, 750, 742, 730, 725, 716, 706, 702, 700, 698, 678,
                                               672, 628, 620, 618, 610, 595, 575, 552, 502, 488, 478,
                                               477, 470, 462}));
        // the demo mixture draws the neon wavelengths, not H, He and Na
        QCOMPARE(lines(DemoMixtureToggle), lines(4));
        // every line fits the colour store of a gas and lies on the plate
        for (int t = 1; t <= ToggleCount; ++t) {
            QVERIFY(lines(t).size() <= 50);
            // Both ends are allowed. The lists above reach from 397 (toggle 1) to 762 (toggle 9).
            for (int nm : lines(t))
                QVERIFY(nm >= 378 && nm <= 770);
        }
    }

    void symbolsOfTheGasToggles()
    {
        // Indexed by toggle minus one. Toggle 10 has no symbol, hence the null. Both arrays hold
        // eleven entries, so they must grow with ToggleCount or the loop reads past their end.
        const char* expected[] = {" H", " He", " Na", " Ne", " Hg", " Ar", " Ca", " Mg", " Kr", nullptr, " Xe"};
        // Toggle 10 takes no place and gives 0, so toggle 11 moves up to place 10 and the places
        // run from 1 to 10 without a gap.
        const int places[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10};
        for (int t = 1; t <= ToggleCount; ++t) {
            QCOMPARE(text(gasSymbol(t)), text(expected[t - 1]));
            QCOMPARE(symbolSlot(t), places[t - 1]);
        }
    }

    // The toggles stand in the mixture's own order, which may differ from the order in the name:
    // row 3 has 6, 1, 7 but reads "H Ar Ca".
    void mixtures_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<std::vector<int>>("toggles");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << std::vector<int>{1, 2, 9, 11} << QStringLiteral("H He Kr Xe");
        QTest::newRow("2") << 2 << std::vector<int>{3, 5, 9} << QStringLiteral("Na Hg Kr");
        QTest::newRow("3") << 3 << std::vector<int>{6, 1, 7} << QStringLiteral("H Ar Ca");
        QTest::newRow("4") << 4 << std::vector<int>{5, 7, 8} << QStringLiteral("Hg Ca Mg");
        QTest::newRow("5") << 5 << std::vector<int>{3, 9, 7} << QStringLiteral("Na Ca Kr");
        QTest::newRow("6") << 6 << std::vector<int>{1, 5, 6} << QStringLiteral("H Hg Ar");
        QTest::newRow("7") << 7 << std::vector<int>{9, 3} << QStringLiteral("Na Kr");
        QTest::newRow("8") << 8 << std::vector<int>{1, 2, 3, 5, 7, 8} << QStringLiteral("H He Na Hg Ca Mg");
        QTest::newRow("9") << 9 << std::vector<int>{1, 2, 3, 5, 8} << QStringLiteral("H He Na Hg Mg");
        QTest::newRow("10") << 10 << std::vector<int>{3, 6, 9} << QStringLiteral("Na Ar Kr");
    }
    void mixtures()
    {
        QFETCH(int, number);
        QFETCH(std::vector<int>, toggles);
        QFETCH(QString, name);
        const Mixture& m = mixture(number);
        QCOMPARE(m.toggles, toggles);
        QCOMPARE(m.gases, int(toggles.size()));
        QCOMPARE(QString::fromUtf8(m.name), name);
        // the name lists exactly the gases ticked, each once
        std::multiset<QString> named, ticked;
        // Multisets ignore order but keep repeats. In row 3 the name gives H, Ar, Ca and the
        // toggles give Ar, H, Ca, which match; a gas named twice would not.
        for (const QString& g : name.split(QLatin1Char(' ')))
            named.insert(g);
        // The symbols carry a leading space, which has to go before they can equal the words split
        // from the name.
        for (int t : toggles)
            ticked.insert(text(gasSymbol(t)).trimmed());
        QVERIFY(named == ticked);
    }

    void drawnMixtureNumbersStayInRange()
    {
        std::set<int> seen;
        for (int k = 0; k < 200; ++k) {
            const int n = drawMixtureNumber();
            QVERIFY(n >= 1 && n <= MixtureCount);
            seen.insert(n);
        }
        QVERIFY(!seen.empty());
    }

    // The rows sit on both sides of each border. A border value belongs to the lower band: 661 is
    // red, 660 already orange. The outermost rows, 377 and 773, expect a null name.
    void colourBands_data()
    {
        QTest::addColumn<int>("nm");
        QTest::addColumn<QString>("name");
        const QString red = QString::fromUtf8(" красный"), orange = QString::fromUtf8(" оранжевый"),
                      yellow = QString::fromUtf8(" жёлтый"), green = QString::fromUtf8(" зелёный"),
                      lightBlue = QString::fromUtf8(" голубой"), blue = QString::fromUtf8(" синий"),
                      violet = QString::fromUtf8(" фиолетовый");
        QTest::newRow("772") << 772 << red;
        QTest::newRow("769") << 769 << red;
        QTest::newRow("661") << 661 << red;
        QTest::newRow("660") << 660 << orange;
        QTest::newRow("631") << 631 << orange;
        QTest::newRow("630") << 630 << yellow;
        QTest::newRow("581") << 581 << yellow;
        QTest::newRow("580") << 580 << green;
        QTest::newRow("496") << 496 << green;
        QTest::newRow("495") << 495 << lightBlue;
        QTest::newRow("451") << 451 << lightBlue;
        QTest::newRow("450") << 450 << blue;
        QTest::newRow("411") << 411 << blue;
        QTest::newRow("410") << 410 << violet;
        QTest::newRow("378") << 378 << violet;
        QTest::newRow("377 in no band") << 377 << QStringLiteral("(none)");
        QTest::newRow("773 in no band") << 773 << QStringLiteral("(none)");
    }
    void colourBands()
    {
        QFETCH(int, nm);
        QFETCH(QString, name);
        QCOMPARE(text(colourBandName(nm)), name);
    }

    void everyWavelengthOnThePlateHasOneBand()
    {
        // Walks every whole nanometre, so a gap inside a band shows up too, and the message names
        // the wavelength that failed.
        for (int nm = 378; nm <= 769; ++nm)
            QVERIFY2(colourBandName(nm), qPrintable(QString::number(nm)));
    }

    // The rainbow passes through the given colours and changes smoothly.
    void rainbowThroughItsStops()
    {
        for (const auto& stop : rainbow::stops) {
            const auto c = rainbow::colourAt(stop.nm);
            QVERIFY(std::fabs(c.red - stop.red) < 1e-9);
            QVERIFY(std::fabs(c.green - stop.green) < 1e-9);
            QVERIFY(std::fabs(c.blue - stop.blue) < 1e-9);
        }
        // The expected levels are written out here rather than read from the stops, so this also
        // notices a changed table.
        const auto flat = rainbow::colourAt(535);
        QVERIFY(std::fabs(flat.green - 166) < 1e-9 && std::fabs(flat.blue - 80) < 1e-9);
        // no channel steps by more than a few levels from one plate column to the next
        double worst = 0;
        // The plate's 392 nm over 756 columns make a step of about 0.52 nm.
        for (double nm = 378; nm < 770; nm += 392.0 / 756) {
            const auto a = rainbow::colourAt(nm);
            const auto b = rainbow::colourAt(nm + 392.0 / 756);
            for (double d : {b.red - a.red, b.green - a.green, b.blue - a.blue}) {
                // Needed before the maximum: std::max(worst, NaN) returns worst, so a NaN would
                // otherwise pass unnoticed.
                QVERIFY(std::isfinite(d));
                worst = std::max(worst, std::fabs(d));
            }
        }
        QVERIFY2(worst < 8, qPrintable(QString::number(worst)));
        // and never leaves the range of its neighbouring stops
        for (std::size_t k = 0; k + 1 < rainbow::stops.size(); ++k) {
            const auto& lo = rainbow::stops[k];
            const auto& hi = rainbow::stops[k + 1];
            // The stops must ascend in wavelength; for a descending pair this loop would not run
            // at all.
            for (double nm = lo.nm; nm <= hi.nm; nm += 0.5) {
                const auto c = rainbow::colourAt(nm);
                // A channel may rise or fall between two stops, hence the min and max. A curve
                // that overshoots a stop fails here, while 1e-9 leaves room for rounding.
                QVERIFY(c.red >= std::min(lo.red, hi.red) - 1e-9 && c.red <= std::max(lo.red, hi.red) + 1e-9);
                QVERIFY(c.green >= std::min(lo.green, hi.green) - 1e-9 && c.green <= std::max(lo.green, hi.green) + 1e-9);
                QVERIFY(c.blue >= std::min(lo.blue, hi.blue) - 1e-9 && c.blue <= std::max(lo.blue, hi.blue) + 1e-9);
            }
        }
    }
};

// No application object is created, as these tests use neither windows nor an event loop.
QTEST_APPLESS_MAIN(SpectraTablesTest)
#include "test_spectra_tables.moc"
