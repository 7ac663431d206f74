// Prints what a window sees under a window manager, in the lines of the
// resize rule's table test: a window of the main window's design place,
// shown and hidden as the program does it (commands on standard input),
// while the window manager is driven from outside (record_sights.sh).
//
//   shown|hidden|seen  on|off[+min]  WIDTHxHEIGHT  LEFT,TOP,RIGHT,BOTTOM
//
// "shown" and "hidden" are the program's own showing and hiding; "on" is an
// exposed window; the frame is the one the window system reports at that
// moment. A line is printed at each showing and hiding, resize and exposure,
// after any other event that changed what the window sees, and after news
// of the window from the window manager, which are the moments the windows
// judge; "(maximised)" after a line is for the
// reader.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QHideEvent>
#include <QShowEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

#include <xcb/xcb.h>

namespace {

class Recorder : public QWidget {
public:
    Recorder()
    {
        setWindowTitle(QStringLiteral("record_sights"));
        setGeometry(164, 129, 1004, 573);
    }

    // As the program shows a window: back from minimised, maximised again
    // if it was maximised when hidden.
    void showOnScreen()
    {
        Qt::WindowStates state = windowState() & ~Qt::WindowMinimized;
        if (!isVisible() && leftMaximised)
            state |= Qt::WindowMaximized;
        if (state != windowState())
            setWindowState(state);
        show();
        raise();
        activateWindow();
    }

    // Looks again once Qt has taken in news of the window that comes as
    // no event: a frame put round it, a property changed.
    void lookSoon()
    {
        if (queued)
            return;
        queued = true;
        QMetaObject::invokeMethod(this, [this] {
            queued = false;
            print("seen");
        }, Qt::QueuedConnection);
    }

    void note(const char* text)
    {
        std::printf("# %s\n", text);
        std::fflush(stdout);
    }

protected:
    bool event(QEvent* e) override
    {
        const bool handled = QWidget::event(e);
        if (shown && line("seen") != last)
            lookSoon();
        return handled;
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Expose && watched == windowHandle())
            print("seen");
        return QWidget::eventFilter(watched, e);
    }
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        if (e->spontaneous())
            return;
        if (!shown)
            windowHandle()->installEventFilter(this);
        shown = true;
        print("shown");
    }
    void hideEvent(QHideEvent* e) override
    {
        QWidget::hideEvent(e);
        if (e->spontaneous())
            return;
        leftMaximised = isMaximized();
        print("hidden");
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        if (shown)
            print("seen");
    }

private:
    QString line(const char* moment) const
    {
        const QWindow* w = windowHandle();
        const QMargins m = w ? w->frameMargins() : QMargins();
        QString place = w && w->isExposed() ? QStringLiteral("on") : QStringLiteral("off");
        if (isMinimized())
            place += QStringLiteral("+min");
        return QStringLiteral("%1 %2 %3x%4 %5,%6,%7,%8")
            .arg(QLatin1String(moment), -6)
            .arg(place, -6)
            .arg(width())
            .arg(height())
            .arg(m.left())
            .arg(m.top())
            .arg(m.right())
            .arg(m.bottom());
    }
    // A sight the same as the one before it changes nothing and is left out.
    void print(const char* moment)
    {
        const QString now = line(moment);
        if (now != printed) {
            std::printf("%s%s\n", qPrintable(now), isMaximized() ? "  (maximised)" : "");
            std::fflush(stdout);
        }
        printed = now;
        last = line("seen");
    }

    bool shown = false;
    bool queued = false;
    bool leftMaximised = false;
    QString last;
    QString printed;
};

class WindowManagerNews : public QAbstractNativeEventFilter {
public:
    explicit WindowManagerNews(Recorder& w) : window(w) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t about = XCB_NONE;
        if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY)
            about = reinterpret_cast<const xcb_property_notify_event_t*>(event)->window;
        else if ((event->response_type & ~0x80) == XCB_REPARENT_NOTIFY)
            about = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
        if (about != XCB_NONE && about == window.internalWinId())
            window.lookSoon();
        return false;
    }

private:
    Recorder& window;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Recorder window;
    WindowManagerNews news(window);
    app.installNativeEventFilter(&news);
    // Another window of the program stays shown, as the main window or the
    // quiz does while this one is hidden.
    QWidget other;
    other.setWindowTitle(QStringLiteral("other"));
    other.setGeometry(600, 500, 200, 100);
    other.show();

    // Commands: show, hide, quit; any other line is printed as a note.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, n);
        while (pending.contains('\n')) {
            const int end = pending.indexOf('\n');
            const QByteArray command = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (command == "show")
                window.showOnScreen();
            else if (command == "hide")
                window.hide();
            else if (command == "quit")
                app.quit();
            else
                window.note(command.constData());
        }
    });
    return app.exec();
}
