// The real program on an X desktop with a window manager, as a pupil meets
// it: each window it opens lies wholly on the screen, at its design place
// where the screen is large enough, and the main window and the volume view
// size their model areas from the outer size, frame and caption included.
// A window shown again is not laid out again, so the direction chosen in
// the main window and the volume view stays, maximised windows included,
// which come back maximised where they were; a window that a control shows
// comes back from minimised when the control is pressed again; the spectra
// window's coloured buttons show their colours. A maximised main window
// shown again has its model area wiped white, and restored it has its
// earlier normal size. A stray press of the space bar leaves every window
// as it was.
//
// Run by desktop_test.sh, which starts the X server and the window manager
// (openbox, metacity or icewm); the program to drive (Tevmar1, or the first
// edition Tevmar) comes in TEVMAR_PROGRAM. The checks of maximised and
// minimised windows start it afresh each. The windows are found and
// clicked with xdotool, maximised through the window manager with wmctrl as
// from their captions, their frames and states read with xprop and xwininfo,
// and the screen read with Qt's screen grab.
#include <QGuiApplication>
#include <QFileInfo>
#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QThread>

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

constexpr int TwipsPerPixel = 15;
int px(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

// A control that the main window or the volume view keeps at offsets from
// its inner right and bottom edges, in twips, whatever the window's size.
struct Anchored {
    int fromRight, fromBottom, width, height;
};

// The main window's controls, the volume view's "Выход" and the badge.
constexpr Anchored testButton{3800, 1400, 1455, 495};      // "Тест"
constexpr Anchored spectraButton{1500, 5300, 1335, 375};   // "Спектры"
constexpr Anchored helpButton{3800, 2100, 1455, 495};      // "Справка"
constexpr Anchored atomPicture{1800, 7000, 1095, 975};     // the small atom picture
constexpr Anchored volumeButton{1740, 2595, 1335, 375};    // "Объём"
constexpr Anchored startButton{1500, 1500, 1335, 495};     // "Пуск", then "Стоп"
constexpr Anchored exitButton{1500, 750, 1335, 495};       // "Выход"
constexpr Anchored badge{3800, 750, 1455, 375};

// The element option of the k-th element, from 0 ("1 Водород") to 9
// ("10 Неон"); they share a left edge, the first one lowest.
Anchored elementOption(int k) { return {3800, 2500 + 500 * k, 1200, 375}; }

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
    QPoint middleOf(const Anchored& c) const
    {
        return middleOf(innerWidthTwips() - c.fromRight, innerHeightTwips() - c.fromBottom, c.width, c.height);
    }
    int innerWidthTwips() const { return inner.width() * TwipsPerPixel; }
    int innerHeightTwips() const { return inner.height() * TwipsPerPixel; }
};

QString describe(const Window& w)
{
    return QString("%1,%2 %3x%4 in a frame of %5,%6,%7,%8")
        .arg(w.inner.x())
        .arg(w.inner.y())
        .arg(w.inner.width())
        .arg(w.inner.height())
        .arg(w.frame.left())
        .arg(w.frame.top())
        .arg(w.frame.right())
        .arg(w.frame.bottom());
}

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

// The window manager's state of the window (_NET_WM_STATE), as xprop
// prints it.
QString wmState(const QString& id)
{
    return run("xprop", {"-id", id, "_NET_WM_STATE"}).trimmed();
}

bool maximised(const QString& id)
{
    const QString state = wmState(id);
    return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

// "IsViewable" while the window is on the screen; a minimised or hidden
// window is unmapped, or mapped inside an unmapped frame.
QString mapState(const QString& id)
{
    const auto m = QRegularExpression("Map State:\\s*(\\w+)").match(run("xwininfo", {"-id", id}));
    return m.hasMatch() ? m.captured(1) : QString();
}

// Asks the window manager to maximise the window, as the button on its
// caption does.
void maximise(const QString& id)
{
    run("wmctrl", {"-i", "-r", id, "-b", "add,maximized_vert,maximized_horz"});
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

// The window has the keyboard focus: the window manager gave it a
// moment after it was mapped.
bool waitForFocus(const Window& w)
{
    return eventually([&] { return run("xdotool", {"getwindowfocus"}).trimmed() == w.id; });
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

// The first pixel of the rectangle, row by row, that is white, or that is
// not white.
std::optional<QPoint> firstPixel(const QImage& img, const QRect& r, bool isWhite)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (white(img, x, y) == isWhite)
                return QPoint(x, y);
    return std::nullopt;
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

// What happens to the main window while another window is open.
enum class MainWindow { Stays, Hides, HidesTheFirstTime };

// A way out of the main window and back, as a pupil takes it: the control
// that opens the other window, and the click there that leads back.
struct WayOut {
    const char* tag;
    const char* journey;  // for the messages
    Anchored control;
    const char* window;
    MainWindow mainWindow;
    QPoint (*back)(const Window& opened);
};

const WayOut waysOut[] = {
    {"quiz", "\"Тест\" and \"Выход\"", testButton, "Form2", MainWindow::Stays,
     [](const Window& quiz) { return quiz.middleOf(11160, 6600, 1575, 375); }},
    {"spectra", "\"Спектры\" and \"Возврат\"", spectraButton, "Спектры", MainWindow::Hides,
     [](const Window& spectra) { return spectra.middleOf(11600, spectra.innerHeightTwips() - 800, 1335, 495); }},
    {"help", "\"Справка\" and back", helpButton, "Form5", MainWindow::Hides,
     [](const Window& help) { return help.middleOf(120, 120, 11295, 3375); }},  // the help text
    {"slides", "the slides and back", atomPicture, "Form4", MainWindow::HidesTheFirstTime,
     [](const Window& slides) { return slides.at(45, 45); }},  // the margin
};

const WayOut& wayTo(const QString& window)
{
    for (const WayOut& way : waysOut)
        if (window == QString::fromUtf8(way.window))
            return way;
    qFatal("no way to %s", qPrintable(window));
}

} // namespace

// The screen less the task bar of a window manager that has one, as the
// window manager gives it now.
QRect workArea()
{
    const auto m = QRegularExpression("= (\\d+), (\\d+), (\\d+), (\\d+)")
                       .match(run("xprop", {"-root", "_NET_WORKAREA"}));
    if (!m.hasMatch())
        return QGuiApplication::primaryScreen()->geometry();
    return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

class DesktopCheck : public QObject {
    Q_OBJECT

    QProcess program;
    QRect screen;
    QSet<QString> openedBefore;  // since the program started

    Window main() { return waitForWindow("Tevmar"); }

    void startProgram()
    {
        const QString path = qEnvironmentVariable("TEVMAR_PROGRAM");
        QVERIFY2(!path.isEmpty(), "TEVMAR_PROGRAM names the program");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(path, {});
        QVERIFY(program.waitForStarted());
        openedBefore.clear();
    }

    // By "Выход" when the main window is there to press it.
    void endProgram()
    {
        if (program.state() != QProcess::Running)
            return;
        if (visibleWindow("Tevmar")) {
            clickAt(main().middleOf(exitButton));
            if (program.waitForFinished(20000))
                return;
        }
        program.kill();
        program.waitForFinished(5000);
    }

    // A check that starts from the program as a pupil first sees it, so that
    // it does not depend on what the checks before it left behind.
    void restartProgram()
    {
        endProgram();
        startProgram();
    }

    // On the screen, at the design place if that fits, else moved the least;
    // a window shown again comes back there too, also under a window manager
    // that moves a hidden window up by its caption.
    void checkPlaced(const QString& title, const Window& w)
    {
        const QRect design = designOf(title);
        const QRect outer = w.outer();
        const QRect screen = workArea();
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
        QVERIFY2(outer.topLeft() == QPoint(left, top),
                 qPrintable(QString("%1: the frame at %2,%3, not at %4,%5")
                                .arg(title)
                                .arg(outer.x())
                                .arg(outer.y())
                                .arg(left)
                                .arg(top)));
    }

    // The model area: the outer width less 4200 twips and the outer height
    // less 600, a pixel either way for the rounding.
    static QSize wantedModelArea(const Window& w)
    {
        return QSize(px(w.outer().width() * TwipsPerPixel - 4200), px(w.outer().height() * TwipsPerPixel - 600));
    }

    static bool laidOut(const Window& w)
    {
        const QRect area = modelArea(screenNow(), w);
        const QSize wanted = wantedModelArea(w);
        return std::abs(area.width() - wanted.width()) <= 1 && std::abs(area.height() - wanted.height()) <= 1;
    }

    void checkModelArea(const Window& w)
    {
        const QRect area = modelArea(screenNow(), w);
        const QSize wanted = wantedModelArea(w);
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
    bool forwardsStays(const Window& w)
    {
        for (int reading = 0; reading < 2; ++reading) {
            const bool shown = eventually([&] {
                const QImage img = screenNow();
                return optionSelected(img, directionOption(w, true))
                       && !optionSelected(img, directionOption(w, false));
            }, reading == 0 ? 20000 : 0);
            if (!shown)
                return false;
            QThread::msleep(200);
        }
        return true;
    }

    void checkForwards(const Window& w, const QString& after)
    {
        QVERIFY2(forwardsStays(w), qPrintable(QString("\"Вперёд\" is no longer selected after %1").arg(after)));
    }

    bool firstEdition() const
    {
        return QFileInfo(qEnvironmentVariable("TEVMAR_PROGRAM")).fileName() == "Tevmar";
    }

    // "Вперёд" as a pupil chooses it in the main window: clicked in the
    // second edition; in the first, "Стоп" turns the model forwards.
    void chooseForwards(const Window& w)
    {
        if (firstEdition()) {
            clickAt(w.middleOf(startButton));  // "Пуск"
            clickAt(w.middleOf(startButton));  // "Стоп"
            checkForwards(w, "\"Стоп\"");
        } else {
            clickAt(directionOption(w, true).center());
            checkForwards(w, "choosing it");
        }
    }

    // Takes the way out of the main window and back; the window it opens
    // lies at its place. Gives the main window as it comes back, or nothing
    // (a failure recorded) when the way could not be taken.
    std::optional<Window> takeWayOutAndBack(const WayOut& way)
    {
        const QString title = QString::fromUtf8(way.window);
        const bool hides = way.mainWindow == MainWindow::Hides
                           || (way.mainWindow == MainWindow::HidesTheFirstTime && !openedBefore.contains(title));
        clickAt(main().middleOf(way.control));
        if (hides && !waitForHidden("Tevmar")) {
            QTest::qFail(qPrintable(QString("the main window stays on the screen after %1").arg(way.journey)),
                         __FILE__, __LINE__);
            return std::nullopt;
        }
        const Window opened = waitForWindow(title);
        openedBefore.insert(title);
        if (!hides && !visibleWindow("Tevmar")) {
            QTest::qFail(qPrintable(QString("%1 hides the main window").arg(title)), __FILE__, __LINE__);
            return std::nullopt;
        }
        checkPlaced(title, opened);
        clickAt(way.back(opened));
        if (!waitForHidden(title)) {
            QTest::qFail(qPrintable(QString("%1 stays on the screen after %2").arg(title, way.journey)),
                         __FILE__, __LINE__);
            return std::nullopt;
        }
        return main();
    }

    // Maximised through the window manager, and laid out at the size that
    // brings.
    void maximiseAndWait(const QString& title, Window& w)
    {
        maximise(w.id);
        QVERIFY2(eventually([&] { return maximised(w.id); }),
                 qPrintable(QString("%1: the window manager did not maximise it: %2").arg(title, wmState(w.id))));
        QVERIFY2(eventually([&] {
            w = waitForWindow(title);
            return laidOut(w);
        }), qPrintable(QString("%1 is not laid out at %2").arg(title, describe(w))));
    }

    // Back maximised, where it was before it was left, in the same frame;
    // else what it came back as.
    static std::optional<QString> notAsLeft(const Window& before)
    {
        std::optional<Window> now;
        const bool same = eventually([&] {
            now = readWindow(before.id);
            return now && maximised(before.id) && now->inner == before.inner && now->frame == before.frame;
        });
        if (same)
            return std::nullopt;
        return QString("%1, %2; it was maximised at %3")
            .arg(now ? describe(*now) : QString("no frame"), wmState(before.id), describe(before));
    }

    static QString whichTime(int pass) { return pass == 1 ? "the first time" : "the second time"; }

    // Presses the space bar in whatever window has the keyboard focus.
    static void pressSpace() { run("xdotool", {"key", "space"}); }

    // The photos of the author frame that the badge shows, on the screen.
    std::array<QRect, 2> authorPhotos(const Window& w)
    {
        const QPoint frame = modelArea(screenNow(), w).topLeft() + QPoint(0, px(5640));
        return {QRect(frame + QPoint(px(240), px(360)), QSize(115, 140)),
                QRect(frame + QPoint(px(2160), px(360)), QSize(px(2235), px(2145)))};
    }

    static bool photosShow(const std::array<QRect, 2>& photos)
    {
        const QImage img = screenNow();
        for (const QRect& photo : photos)
            if (white(img, photo.center().x(), photo.center().y()) || white(img, photo.center().x(), photo.bottom()))
                return false;
        return true;
    }

    // The program took the keys and clicks before this one and is still
    // there: the badge, clicked now, shows the author frame, and a photo
    // hides it again.
    void checkMainWindowStays(const QString& after)
    {
        QVERIFY2(program.state() == QProcess::Running && visibleWindow("Tevmar"),
                 qPrintable(QString("the program ended on Space %1").arg(after)));
        const Window w = main();
        const auto photos = authorPhotos(w);
        clickAt(w.middleOf(badge));
        QVERIFY2(eventually([&] { return photosShow(photos); }),
                 qPrintable(QString("the badge shows no photos after Space %1").arg(after)));
        QVERIFY2(program.state() == QProcess::Running, qPrintable(QString("the program ended on Space %1").arg(after)));
        clickAt(photos[0].center());
        QVERIFY(eventually([&] { return white(screenNow(), photos[0].center().x(), photos[0].center().y()); }));
    }

private slots:
    void initTestCase()
    {
        screen = QGuiApplication::primaryScreen()->geometry();
        startProgram();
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
        const auto photos = authorPhotos(w);
        clickAt(w.middleOf(badge));
        QVERIFY2(eventually([&] { return photosShow(photos); }), "the badge shows both photos");
        for (const QRect& photo : photos)
            QVERIFY2(area.contains(photo),
                     qPrintable(QString("photo to row %1, area to %2").arg(photo.bottom()).arg(area.bottom())));
        clickAt(photos[0].center());  // a photo hides the frame again
        QVERIFY(eventually([&] { return white(screenNow(), photos[0].center().x(), photos[0].center().y()); }));
    }

    // Every window the main window opens, and the way back from each. A
    // window shown again is not resized, so "Вперёд", chosen before, stays
    // selected: a layout would select "Назад" again.
    void everyWindowOnTheScreen()
    {
        Window w = main();
        chooseForwards(w);
        for (const WayOut& way : waysOut) {
            const auto back = takeWayOutAndBack(way);
            if (!back)
                return;
            checkForwards(w = *back, way.journey);
        }
        checkPlaced("Tevmar", w);
    }

    // The volume view keeps "Вперёд" too, over "Выход" and "Объём".
    void volumeView()
    {
        if (firstEdition())
            QSKIP("the first edition has no volume view");
        clickAt(main().middleOf(volumeButton));
        Window volume = waitForWindow("Form6");
        checkPlaced("Form6", volume);
        checkModelArea(volume);
        clickAt(directionOption(volume, true).center());
        checkForwards(volume, "choosing it in the volume view");
        clickAt(volume.middleOf(exitButton));
        QVERIFY(waitForHidden("Form6"));
        const Window w = main();
        checkPlaced("Tevmar", w);
        clickAt(w.middleOf(volumeButton));
        volume = waitForWindow("Form6");
        checkForwards(volume, "\"Выход\" and \"Объём\"");
        checkPlaced("Form6", volume);
        clickAt(volume.middleOf(exitButton));
        QVERIFY(waitForHidden("Form6"));
        main();
    }

    // "Пуск" and "Очистить" show their faces flat in their own back
    // colours, light red and light yellow, just inside the bevel.
    void coloredButtonsOfTheSpectraWindow()
    {
        const Window w = main();
        clickAt(w.middleOf(spectraButton));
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
        clickAt(wayTo("Спектры").back(spectra));  // "Возврат"
        QVERIFY(waitForHidden("Спектры"));
        main();
    }

    void maximisedMainWindowShownAgain_data()
    {
        QTest::addColumn<QString>("window");
        for (const WayOut& way : waysOut)
            QTest::newRow(way.tag) << QString::fromUtf8(way.window);
    }

    // Maximised from its caption, the main window comes back from every way
    // out maximised where it was, and "Вперёд", chosen while maximised,
    // stays: the window shown again is not laid out again. Each way is
    // taken twice, as the slides hide the main window on their first
    // opening only.
    void maximisedMainWindowShownAgain()
    {
        QFETCH(QString, window);
        const WayOut& way = wayTo(window);
        restartProgram();
        Window w = main();
        maximiseAndWait("Tevmar", w);
        if (QTest::currentTestFailed())
            return;
        chooseForwards(w);
        if (QTest::currentTestFailed())
            return;
        for (int pass = 1; pass <= 2; ++pass) {
            const QString after = QString("%1, %2").arg(way.journey, whichTime(pass));
            if (!takeWayOutAndBack(way))
                return;
            const auto seen = notAsLeft(w);
            QVERIFY2(!seen, qPrintable(QString("after %1: %2").arg(after, seen.value_or(""))));
            QVERIFY2(forwardsStays(w), qPrintable(QString("\"Вперёд\" is no longer selected after %1").arg(after)));
        }
    }

    // The same for the volume view, over "Выход" and "Объём".
    void maximisedVolumeViewShownAgain()
    {
        if (firstEdition())
            QSKIP("the first edition has no volume view");
        restartProgram();
        clickAt(main().middleOf(volumeButton));
        Window volume = waitForWindow("Form6");
        maximiseAndWait("Form6", volume);
        if (QTest::currentTestFailed())
            return;
        clickAt(directionOption(volume, true).center());
        checkForwards(volume, "choosing it in the maximised volume view");
        if (QTest::currentTestFailed())
            return;
        for (int pass = 1; pass <= 2; ++pass) {
            const QString after = QString("\"Выход\" and \"Объём\", %1").arg(whichTime(pass));
            clickAt(volume.middleOf(exitButton));
            QVERIFY(waitForHidden("Form6"));
            clickAt(main().middleOf(volumeButton));
            waitForWindow("Form6");
            const auto seen = notAsLeft(volume);
            QVERIFY2(!seen, qPrintable(QString("after %1: %2").arg(after, seen.value_or(""))));
            QVERIFY2(forwardsStays(volume),
                     qPrintable(QString("\"Вперёд\" is no longer selected after %1").arg(after)));
        }
    }

    void minimisedWindowShownAgain_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("quiz") << QString("Form2");
        QTest::newRow("slides") << QString("Form4");
    }

    // A window that a control shows comes back from minimised when the
    // control is pressed again: the quiz by "Тест", the slides by the small
    // atom picture on a later opening, when the main window stays beside
    // them. Either is then left by its usual way back.
    void minimisedWindowShownAgain()
    {
        QFETCH(QString, window);
        const WayOut& way = wayTo(window);
        restartProgram();
        if (way.mainWindow == MainWindow::HidesTheFirstTime)
            QVERIFY(takeWayOutAndBack(way));
        const Window w = main();
        clickAt(w.middleOf(way.control));
        const Window opened = waitForWindow(window);
        QVERIFY2(visibleWindow("Tevmar"), qPrintable(window + " hides the main window"));
        run("xdotool", {"windowminimize", opened.id});
        QVERIFY2(eventually([&] { return mapState(opened.id) != "IsViewable"; }),
                 qPrintable(window + ": the window manager did not minimise it"));
        clickAt(w.middleOf(way.control));
        const bool shown = eventually([&] { return mapState(opened.id) == "IsViewable"; });
        const QString seen = QString("%1, %2").arg(mapState(opened.id), wmState(opened.id));
        // Back on the screen in any case, to be left by its usual way.
        if (!shown)
            run("wmctrl", {"-i", "-a", opened.id});
        clickAt(way.back(waitForWindow(window)));
        QVERIFY(waitForHidden(window));
        main();
        QVERIFY2(shown, qPrintable(QString("%1 stays minimised when its control is pressed again: %2")
                                       .arg(window, seen)));
    }

    // A stray press of the space bar acts on the control that the pupil
    // last used, or on nothing: in no window does it end the program, leave
    // the window or change the quiz's mode. Each window is waited for until
    // it has the keyboard focus, and what comes after each press shows that
    // the press was taken.
    void aStrayKeyLeavesEveryWindowAsItIs()
    {
        restartProgram();
        Window w = main();
        QVERIFY(waitForFocus(w));
        pressSpace();
        checkMainWindowStays("straight after the start");
        if (QTest::currentTestFailed())
            return;
        clickAt(w.middleOf(elementOption(5)));  // "6 Углерод"
        clickAt(w.middleOf(startButton));       // "Пуск"
        pressSpace();
        checkMainWindowStays("after \"6 Углерод\" and \"Пуск\"");
        if (QTest::currentTestFailed())
            return;

        if (!firstEdition()) {
            clickAt(w.middleOf(volumeButton));
            const Window volume = waitForWindow("Form6");
            QVERIFY(waitForFocus(volume));
            pressSpace();
            clickAt(directionOption(volume, true).center());
            checkForwards(volume, "Space in the volume view");
            QVERIFY2(visibleWindow("Form6"), "Space leaves the volume view");
            clickAt(volume.middleOf(exitButton));
            QVERIFY(waitForHidden("Form6"));
            w = main();
        }

        // The spectra window: "Na" ticked, the plate probed at its blue end;
        // after Space, probed at its red end, the label below it takes the
        // colour found there.
        clickAt(w.middleOf(spectraButton));
        const Window spectra = waitForWindow("Спектры");
        QVERIFY(waitForFocus(spectra));
        const int h = spectra.innerHeightTwips();
        clickAt(spectra.middleOf(2300, h - 8300, 735, 300));  // "Na"
        const QPoint blue = spectra.at(100 + 11400 / 4, h - 6500) + QPoint(0, 20);
        const QPoint red = spectra.at(100 + 11400 * 3 / 4, h - 6500) + QPoint(0, 20);
        const QPoint label = spectra.at(100 + 11295, h - 2600 + 2415) - QPoint(6, 6);
        auto probed = [&](QPoint at) {
            const QRgb wanted = screenNow().pixel(at);
            clickAt(at);
            return eventually([&] { return screenNow().pixel(label) == wanted; });
        };
        QVERIFY2(probed(blue), "the label does not take the probed colour");
        pressSpace();
        QVERIFY2(probed(red), "the plate cannot be probed after Space");
        QVERIFY2(visibleWindow("Спектры"), "Space leaves the spectra window");
        clickAt(wayTo("Спектры").back(spectra));  // "Возврат"
        QVERIFY(waitForHidden("Спектры"));
        w = main();

        // The quiz in the middle of a test: the first answer given, Space,
        // then "Следующий вопрос"; still in the test mode, with no answers
        // listed.
        clickAt(w.middleOf(testButton));
        const Window quiz = waitForWindow("Form2");
        QVERIFY(waitForFocus(quiz));
        const QRect testMode(quiz.at(10920 + 120, 2520 + 840), QSize(px(1575), px(375)));
        const QRect firstAnswer(quiz.at(120 + 120, 2400 + 480), QSize(px(4935), px(615)));
        const QRect answers(quiz.at(5400, 2400), QSize(px(4575), px(6135)));
        // A shown frame has white in it: its options' and boxes' faces.
        auto shows = [](const QRect& r) { return firstPixel(screenNow(), r, true).has_value(); };
        const QPoint forwards = quiz.middleOf(10080, 4920, 2655, 495);  // "Вперёд"
        clickAt(testMode.center());
        QVERIFY(eventually([&] { return optionSelected(screenNow(), testMode); }));
        clickAt(forwards);
        QVERIFY2(eventually([&] { return shows(firstAnswer); }), "no question after \"Вперёд\"");
        clickAt(firstAnswer.center());
        QVERIFY2(eventually([&] { return !shows(firstAnswer); }), "the answer is not taken");
        pressSpace();
        clickAt(forwards);  // now "Следующий вопрос"
        QVERIFY2(eventually([&] { return shows(firstAnswer); }), "no question after \"Следующий вопрос\"");
        QVERIFY2(optionSelected(screenNow(), testMode) && !shows(answers),
                 "Space in the middle of a test turns to the learning mode");
        clickAt(wayTo("Form2").back(quiz));  // "Выход"
        QVERIFY(waitForHidden("Form2"));
        main();
    }

    // A main window maximised and shown again: its model area comes back
    // wholly white, and restored it has the normal size and place it had
    // before it was maximised.
    void maximisedMainWindowBackAtItsNormalSize()
    {
        restartProgram();
        Window w = main();
        const Window normal = w;
        maximiseAndWait("Tevmar", w);
        if (QTest::currentTestFailed())
            return;
        const QRect area(w.inner.topLeft() + QPoint(px(50) + 3, px(50) + 3),
                         wantedModelArea(w) - QSize(6, 6));
        auto drawing = [&] { return firstPixel(screenNow(), area, false); };
        clickAt(w.middleOf(elementOption(9)));  // "10 Неон"
        QVERIFY2(eventually([&] { return drawing().has_value(); }), "no drawing of neon");
        QVERIFY(takeWayOutAndBack(wayTo("Form5")));
        const auto seen = notAsLeft(w);
        QVERIFY2(!seen, qPrintable(QString("after \"Справка\" and back: %1").arg(seen.value_or(""))));
        std::optional<QPoint> drawn;
        QVERIFY2(eventually([&] { return !(drawn = drawing()); }),
                 qPrintable(QString("the model area shown again is not wiped at %1,%2")
                                .arg(drawn.value_or(QPoint()).x() - w.inner.x())
                                .arg(drawn.value_or(QPoint()).y() - w.inner.y())));
        run("wmctrl", {"-i", "-r", w.id, "-b", "remove,maximized_vert,maximized_horz"});
        std::optional<Window> now;
        QVERIFY2(eventually([&] {
            now = readWindow(w.id);
            return now && !maximised(w.id) && now->inner == normal.inner;
        }), qPrintable(QString("restored at %1; it was %2")
                           .arg(now ? describe(*now) : QString("no frame"), describe(normal))));
        QVERIFY(eventually([&] { return laidOut(main()); }));
    }

    void cleanupTestCase() { endProgram(); }
};

QTEST_MAIN(DesktopCheck)
#include "desktop_check.moc"
