// The five slides as the program embeds them: the sizes the slides window
// is designed for, real drawings, and the grounds of the two renderings.
#include "toolkit/Pictures.h"

#include <QColor>
#include <QImage>
#include <QSet>
#include <QTest>

// Checks the embedded pictures Form4.Image1 to Form4.Image5 as app::picture returns them by name.
// The table-driven test pins each picture's size and requires many distinct colours, another looks
// at the ground near the corners of Image4 and Image5, and the last compares reduced copies of the
// five for duplicates. The tests share no state, since each fetches its pictures again.
class HelpSlidesTest : public QObject {
    Q_OBJECT

private slots:
    void slides_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("history of the models") << "Form4.Image1" << QSize(960, 541);
        QTest::newRow("obsolete models") << "Form4.Image2" << QSize(717, 482);
        QTest::newRow("nitrogen atom") << "Form4.Image3" << QSize(672, 504);
        QTest::newRow("glowing atom") << "Form4.Image4" << QSize(716, 497);
        QTest::newRow("atom on white") << "Form4.Image5" << QSize(700, 700);
    }
    void slides()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage slide = app::picture(name);
        QVERIFY2(!slide.isNull(), qPrintable(name));
        QCOMPARE(slide.size(), size);
        // a drawing, not a plain ground: many colours across the slide
        QSet<QRgb> colours;
        // The mask drops alpha and keeps the upper four bits of red, green and blue, so slight
        // shading adds no new colour: channel values 0x12 and 0x1f both count as 0x10.
        for (int y = 0; y < slide.height(); y += 7)
            for (int x = 0; x < slide.width(); x += 7)
                colours.insert(slide.pixel(x, y) & 0xf0f0f0);
        QVERIFY2(colours.size() > 60, qPrintable(QString::number(colours.size())));
    }

    // Slide 4 is on dark blue, slide 5 on white, corner to corner.
    void groundsOfTheRenderings()
    {
        const QImage glowing = app::picture(QStringLiteral("Form4.Image4"));
        const QImage white = app::picture(QStringLiteral("Form4.Image5"));
        for (const QImage* slide : {&glowing, &white}) {
            const QPoint corners[] = {{2, 2}, {slide->width() - 3, 2}, {2, slide->height() - 3},
                                      {slide->width() - 3, slide->height() - 3}};
            for (QPoint at : corners) {
                const QColor c = slide->pixelColor(at);
                if (slide == &glowing) {
                    // Blue has to lead both other channels, which rejects grey, and value(), the
                    // largest channel, has to stay below 110, which rejects a bright blue.
                    QVERIFY2(c.blue() > c.red() + 15 && c.blue() > c.green() + 10 && c.value() < 110,
                             qPrintable(c.name()));
                } else {
                    QVERIFY2(c.red() > 245 && c.green() > 245 && c.blue() > 245, qPrintable(c.name()));
                }
            }
        }
    }

    void slidesDiffer()
    {
        QSet<QByteArray> seen;
        for (int k = 1; k <= 5; ++k) {
            const QImage slide = app::picture(QStringLiteral("Form4.Image%1").arg(k)).scaled(32, 32);
            // This constructor copies the pixels, so the entry kept in seen stays valid after
            // slide is destroyed at the end of the pass.
            const QByteArray bytes(reinterpret_cast<const char*>(slide.constBits()), slide.sizeInBytes());
            QVERIFY(!seen.contains(bytes));
            seen.insert(bytes);
        }
    }
};

QTEST_MAIN(HelpSlidesTest)
#include "test_help_slides.moc"
