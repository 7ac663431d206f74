// The real program on an X desktop with a window manager, as a pupil meets
// it: each window it opens lies wholly on the screen, at its design place
// where the screen is large enough, and the main window and the volume view
// size their model areas from the outer size, frame and caption included.
// A window shown again is not laid out again, so the direction chosen in
// the main window and the volume view stays; the spectra window's coloured
// buttons show their colours.
//
// Run by desktop_test.sh, which starts the X server and the window manager;
// the program to drive (Tevmar1, or the first edition Tevmar) comes in
// TEVMAR_PROGRAM. The windows are found and
// clicked with xdotool, their frames read with xprop and xwininfo, and the
// screen read with the toolkit's own screen grab.
#include <QGuiApplication>
#include <QFileInfo>
#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <QElapsedTimer>

#include <functional>
#include <optional>

namespace {

constexpr int TwipsPerPixel = 15;
int px(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A top-level window as the X server and the window manager have it.
struct Window {
    QString id;
    QRect inner;     // on the screen
    QMargins frame;  // the window manager's frame and caption
    QRect outer() const { return inner.marginsAdded(frame); }
    QPoint at(int leftTwips, int topTwips) const
    {
        return inner.topLeft() + QPoint(px(leftTwips), px(topTwips));
    }
    // The middle of a control placed at left, top with the size given, in twips.
    QPoint middleOf(int left, int top, int width, int height) const
    {
        return at(left + width / 2, top + height / 2);
    }
    int innerWidthTwips() const { return inner.width() * TwipsPerPixel; }
    int innerHeightTwips() const { return inner.height() * TwipsPerPixel; }
};

std::optional<QString> visibleWindow(const QString& title)
{
    const QString ids = run("xdotool", {"search", "--onlyvisible", "--name",
                                        "^" + QRegularExpression::escape(title) + "$"});
    const QStringList list = ids.split('\n', Qt::SkipEmptyParts);
    if (list.isEmpty())
        return std::nullopt;
    return list.first();
}

std::optional<Window> readWindow(const QString& id)
{
    Window w{id, {}, {}};
    const QString info = run("xwininfo", {"-id", id});
    auto field = [&](const char* name) {
        const auto m = QRegularExpression(QString::fromLatin1(name) + ":\\s*(-?\\d+)").match(info);
        return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt;
    };
    const auto x = field("Absolute upper-left X"), y = field("Absolute upper-left Y");
    const auto width = field("Width"), height = field("Height");
    if (!x || !y || !width || !height)
        return std::nullopt;
    w.inner = QRect(*x, *y, *width, *height);
    const QString extents = run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
    const auto m = QRegularExpression("= (\\d+), (\\d+), (\\d+), (\\d+)").match(extents);
    if (!m.hasMatch())
        return std::nullopt;  // not framed yet
    w.frame = QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(),
                       m.captured(4).toInt());
    return w;
}

// Polls until the condition holds; false after the deadline. The machine
// may be busy: the deadline is a long one.
bool eventually(const std::function<bool()>& holds, int deadlineMs = 20000)
{
    QElapsedTimer since;
    since.start();
    while (!holds()) {
        if (since.elapsed() > deadlineMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Waits until the window is shown, framed and has come to rest.
Window waitForWindow(const QString& title)
{
    std::optional<Window> last;
    for (int i = 0; i < 300; ++i) {
        QThread::msleep(100);
        const auto id = visibleWindow(title);
        if (!id)
            continue;
        const auto now = readWindow(*id);
        if (now && last && now->inner == last->inner && now->frame == last->frame && i > 3)
            return *now;
        last = now;
    }
    qFatal("window \"%s\" did not come to rest on the screen", qPrintable(title));
}

bool waitForHidden(const QString& title)
{
    return eventually([&] { return !visibleWindow(title); });
}

// The X server takes the clicks in order; each step after one waits for
// what the click brings about.
void clickAt(QPoint p)
{
    run("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
}

QImage screenNow()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool white(const QImage& img, int x, int y)
{
    return img.rect().contains(x, y) && (img.pixel(x, y) & 0xffffff) == 0xffffff;
}

// The white model area that starts near the inner area's top-left corner.
QRect modelArea(const QImage& img, const Window& w)
{
    const QPoint start = w.inner.topLeft() + QPoint(px(50) + 2, px(50) + 2);
    int right = start.x(), bottom = start.y();
    while (white(img, right + 1, start.y()))
        ++right;
    while (white(img, start.x(), bottom + 1))
        ++bottom;
    return QRect(w.inner.topLeft() + QPoint(px(50), px(50)), QPoint(right, bottom));
}

// Whether an option button at `option` (its place on the screen) shows its
// round mark filled: a filled mark has a dark dot at its middle, which the
// empty ring and the caption beside it do not give.
bool optionSelected(const QImage& img, const QRect& option)
{
    const QRect mark(option.left(), option.top(), 16, option.height());
    int dark = 0;
    for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x)
            if (img.rect().contains(x, y) && qRed(img.pixel(x, y)) < 100
                && qGreen(img.pixel(x, y)) < 100 && qBlue(img.pixel(x, y)) < 100)
                ++dark;
    return dark >= 4;
}

struct Design {
    const char* title;
    QRect inner;  // pixels
};

// The design places of the inner areas.
const Design designs[] = {
    {"Tevmar", {px(2460), px(1935), px(15060), px(8595)}},
    {"Form2", {px(1920), px(2040), px(12945), px(8595)}},
    {"Спектры", {px(1905), px(2025), px(15105), px(8625)}},
    {"Form4", {px(1860), px(2025), px(10740), px(8625)}},
    {"Form5", {px(1650), px(1935), px(11415), px(4830)}},
    {"Form6", {px(2895), px(1650), px(15120), px(8610)}},
};

QRect designOf(const QString& title)
{
    for (const Design& d : designs)
        if (title == QString::fromUtf8(d.title))
            return d.inner;
    qFatal("no design place for %s", qPrintable(title));
}

} // namespace

class DesktopCheck : public QObject {
    Q_OBJECT

    QProcess program;
    QRect screen;

    Window main() { return waitForWindow("Tevmar"); }

    // On the screen, at the design place if that fits, else moved the least.
    void checkPlaced(const QString& title, const Window& w)
    {
        const QRect design = designOf(title);
        const QRect outer = w.outer();
        QVERIFY2(screen.contains(outer),
                 qPrintable(QString("%1: %2,%3 %4x%5 on %6x%7")
                                .arg(title)
                                .arg(outer.x())
                                .arg(outer.y())
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(screen.width())
                                .arg(screen.height())));
        const QRect designOuter = QRect(design.topLeft(), w.inner.size()).marginsAdded(w.frame);
        const int left = std::clamp(designOuter.left(), screen.left(),
                                    screen.right() + 1 - outer.width());
        const int top = std::clamp(designOuter.top(), screen.top(),
                                   screen.bottom() + 1 - outer.height());
        QCOMPARE(outer.topLeft(), QPoint(left, top));
    }

    // The model area: the outer width less 4200 twips and the outer height
    // less 600, a pixel either way for the rounding.
    void checkModelArea(const Window& w)
    {
        const QRect area = modelArea(screenNow(), w);
        const QSize wanted(px(w.outer().width() * TwipsPerPixel - 4200),
                           px(w.outer().height() * TwipsPerPixel - 600));
        QVERIFY2(std::abs(area.width() - wanted.width()) <= 1,
                 qPrintable(QString("width %1, outer %2").arg(area.width()).arg(w.outer().width())));
        QVERIFY2(std::abs(area.height() - wanted.height()) <= 1,
                 qPrintable(QString("height %1, outer %2").arg(area.height()).arg(w.outer().height())));
    }

    // The direction options of the main window or the volume view, which
    // share their layout: "Назад" and "Вперёд" inside "Направление".
    QRect directionOption(const Window& w, bool forwards)
    {
        const int frameLeft = w.innerWidthTwips() - 1800, frameTop = w.innerHeightTwips() - 4800;
        return forwards ? QRect(w.at(frameLeft + 120, frameTop + 1080), QSize(px(1335), px(255)))
                        : QRect(w.at(frameLeft + 120, frameTop + 480), QSize(px(1335), px(375)));
    }

    // "Вперёд" is selected and "Назад" is not, and it stays so: a layout
    // would select "Назад" at once, so the screen is read twice.
    void checkForwards(const Window& w, const char* after)
    {
        for (int reading = 0; reading < 2; ++reading) {
            const bool shown = eventually([&] {
                const QImage img = screenNow();
                return optionSelected(img, directionOption(w, true))
                       && !optionSelected(img, directionOption(w, false));
            }, reading == 0 ? 20000 : 0);
            QVERIFY2(shown, qPrintable(QString("\"Вперёд\" is no longer selected after %1").arg(after)));
            QThread::msleep(200);
        }
    }

    bool firstEdition() const
    {
        return QFileInfo(qEnvironmentVariable("TEVMAR_PROGRAM")).fileName() == "Tevmar";
    }

private slots:
    void initTestCase()
    {
        screen = QGuiApplication::primaryScreen()->geometry();
        const QString path = qEnvironmentVariable("TEVMAR_PROGRAM");
        QVERIFY2(!path.isEmpty(), "TEVMAR_PROGRAM names the program");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(path, {});
        QVERIFY(program.waitForStarted());
    }

    void mainWindowAndItsModelArea()
    {
        const Window w = main();
        QVERIFY2(!w.frame.isNull(), "a window manager frames the window");
        checkPlaced("Tevmar", w);
        checkModelArea(w);
    }

    // The badge shows the author frame in the model area's bottom-left
    // corner; both photos lie wholly inside the model area and show.
    void authorFrame()
    {
        const Window w = main();
        const QRect area = modelArea(screenNow(), w);
        const QPoint frame = area.topLeft() + QPoint(0, px(5640));
        const QRect photos[] = {
            QRect(frame + QPoint(px(240), px(360)), QSize(115, 140)),
            QRect(frame + QPoint(px(2160), px(360)), QSize(px(2235), px(2145))),
        };
        auto photosShow = [&] {
            const QImage img = screenNow();
            for (const QRect& photo : photos)
                if (white(img, photo.center().x(), photo.center().y())
                    || white(img, photo.center().x(), photo.bottom()))
                    return false;
            return true;
        };
        clickAt(w.middleOf(w.innerWidthTwips() - 3800, w.innerHeightTwips() - 750, 1455, 375));
        QVERIFY2(eventually(photosShow), "the badge shows both photos");
        for (const QRect& photo : photos)
            QVERIFY2(area.contains(photo),
                     qPrintable(QString("photo to row %1, area to %2").arg(photo.bottom()).arg(area.bottom())));
        clickAt(photos[0].center());  // a photo hides the frame again
        QVERIFY(eventually([&] { return white(screenNow(), photos[0].center().x(), photos[0].center().y()); }));
    }

    // Every window the main window opens, and the way back from each. A
    // window shown again is not resized, so "Вперёд", chosen before, stays
    // selected: a layout would select "Назад" again. In the first edition
    // "Вперёд" comes from stopping the animation.
    void everyWindowOnTheScreen()
    {
        Window w = main();
        int sw = w.innerWidthTwips(), sh = w.innerHeightTwips();
        if (firstEdition()) {
            clickAt(w.middleOf(sw - 1500, sh - 1500, 1335, 495));  // "Пуск"
            clickAt(w.middleOf(sw - 1500, sh - 1500, 1335, 495));  // "Стоп"
            checkForwards(w, "\"Стоп\"");
        } else {
            clickAt(directionOption(w, true).center());
            checkForwards(w, "choosing it");
        }

        clickAt(w.middleOf(sw - 3800, sh - 1400, 1455, 495));  // "Тест"
        const Window quiz = waitForWindow("Form2");
        checkPlaced("Form2", quiz);
        clickAt(quiz.middleOf(11160, 6600, 1575, 375));  // "Выход"
        QVERIFY(waitForHidden("Form2"));
        checkForwards(w = main(), "\"Тест\" and \"Выход\"");

        clickAt(w.middleOf(sw - 1500, sh - 5300, 1335, 375));  // "Спектры"
        QVERIFY(waitForHidden("Tevmar"));
        const Window spectra = waitForWindow("Спектры");
        checkPlaced("Спектры", spectra);
        clickAt(spectra.middleOf(11600, spectra.innerHeightTwips() - 800, 1335, 495));  // "Возврат"
        QVERIFY(waitForHidden("Спектры"));
        checkForwards(w = main(), "\"Спектры\" and \"Возврат\"");

        clickAt(w.middleOf(sw - 3800, sh - 2100, 1455, 495));  // "Справка"
        QVERIFY(waitForHidden("Tevmar"));
        const Window help = waitForWindow("Form5");
        checkPlaced("Form5", help);
        clickAt(help.middleOf(120, 120, 11295, 3375));  // the help text
        QVERIFY(waitForHidden("Form5"));
        checkForwards(w = main(), "\"Справка\" and back");

        clickAt(w.middleOf(sw - 1800, sh - 7000, 1095, 975));  // the small atom picture
        QVERIFY(waitForHidden("Tevmar"));
        const Window slides = waitForWindow("Form4");
        checkPlaced("Form4", slides);
        clickAt(slides.at(45, 45));  // the margin
        QVERIFY(waitForHidden("Form4"));
        checkForwards(w = main(), "the slides and back");
        checkPlaced("Tevmar", w);
    }

    // The volume view keeps "Вперёд" too, over "Выход" and "Объём".
    void volumeView()
    {
        if (firstEdition())
            QSKIP("the first edition has no volume view");
        Window w = main();
        const int sw = w.innerWidthTwips(), sh = w.innerHeightTwips();
        const QPoint open = w.middleOf(sw - 1740, sh - 2595, 1335, 375);  // "Объём"
        clickAt(open);
        Window volume = waitForWindow("Form6");
        checkPlaced("Form6", volume);
        checkModelArea(volume);
        clickAt(directionOption(volume, true).center());
        checkForwards(volume, "choosing it in the volume view");
        const QPoint exit = volume.middleOf(volume.innerWidthTwips() - 1500,
                                            volume.innerHeightTwips() - 750, 1335, 495);
        clickAt(exit);  // "Выход"
        QVERIFY(waitForHidden("Form6"));
        checkPlaced("Tevmar", main());
        clickAt(open);
        volume = waitForWindow("Form6");
        checkForwards(volume, "\"Выход\" and \"Объём\"");
        checkPlaced("Form6", volume);
        clickAt(exit);
        QVERIFY(waitForHidden("Form6"));
        main();
    }

    // "Пуск" and "Очистить" show their faces flat in their own back
    // colours, light red and light yellow, just inside the bevel.
    void coloredButtonsOfTheSpectraWindow()
    {
        const Window w = main();
        clickAt(w.middleOf(w.innerWidthTwips() - 1500, w.innerHeightTwips() - 5300, 1335, 375));
        const Window spectra = waitForWindow("Спектры");
        const int top = spectra.innerHeightTwips() - 7500;
        struct Face {
            const char* name;
            QRect place;
            QRgb colour;
        };
        const Face faces[] = {
            {"Пуск", QRect(spectra.at(6700, top), QSize(px(1935), px(615))), qRgb(255, 192, 192)},
            {"Очистить", QRect(spectra.at(9000, top), QSize(px(2055), px(615))), qRgb(255, 255, 192)},
        };
        QString seen;
        const bool flat = eventually([&] {
            const QImage img = screenNow();
            for (const Face& face : faces) {
                const int y = face.place.center().y();
                for (int x = face.place.left() + 3; x < face.place.left() + 10; ++x) {
                    const QRgb c = img.pixel(x, y);
                    if (std::abs(qRed(c) - qRed(face.colour)) > 4 || std::abs(qGreen(c) - qGreen(face.colour)) > 4
                        || std::abs(qBlue(c) - qBlue(face.colour)) > 4) {
                        seen = QString("%1 at %2: %3, %4, %5").arg(face.name).arg(x - face.place.left())
                                   .arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
                        return false;
                    }
                }
            }
            return true;
        });
        QVERIFY2(flat, qPrintable(seen));
        clickAt(spectra.middleOf(11600, spectra.innerHeightTwips() - 800, 1335, 495));  // "Возврат"
        QVERIFY(waitForHidden("Спектры"));
        main();
    }

    void cleanupTestCase()
    {
        if (program.state() == QProcess::Running) {
            const auto id = visibleWindow("Tevmar");
            if (id) {
                const Window w = main();
                clickAt(w.middleOf(w.innerWidthTwips() - 1500, w.innerHeightTwips() - 750, 1335, 495));
            }
            if (!program.waitForFinished(3000))
                program.kill();
        }
    }
};

QTEST_MAIN(DesktopCheck)
#include "desktop_check.moc"
