#include "toolkit/Form.h"

#include "toolkit/DoubleClicks.h"
#include "toolkit/Pictures.h"
#include "toolkit/ScreenFit.h"

#include <QAbstractNativeEventFilter>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QWindowStateChangeEvent>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QWindow>

#include <xcb/xcb.h>

namespace app {

namespace {

// The windows that exist, for the window system's own news of them.
QSet<Form*>& forms()
{
    static QSet<Form*> all;
    return all;
}

// The window manager puts its frame round a window, or changes it, by
// reparenting the window and setting a property on it; Qt takes note of
// both but tells no widget. Each such piece of news makes the window look
// again once Qt has taken it in.
class WindowManagerNews : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t about = XCB_NONE;
        switch (event->response_type & ~0x80) {
        case XCB_PROPERTY_NOTIFY:
            about = reinterpret_cast<const xcb_property_notify_event_t*>(event)->window;
            break;
        case XCB_REPARENT_NOTIFY:
            about = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
            break;
        default:
            return false;
        }
        for (Form* f : std::as_const(forms()))
            if (f->internalWinId() == about)
                f->lookSoon();
        return false;
    }
};

} // namespace

Form::~Form()
{
    forms().remove(this);
}

Form::Form(const char* name, const QString& caption, int left, int top, int width, int height)
{
    setObjectName(QString::fromUtf8(name));
    setWindowTitle(caption);
    const QImage icon = picture(QStringLiteral("icon"));
    if (!icon.isNull())
        setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    designPlace = QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
    setGeometry(designPlace);
    // A click on the window's background takes the focus from the control
    // that had it: a key then acts on nothing.
    setFocusPolicy(Qt::ClickFocus);
    comingBack.setSingleShot(true);
    comingBack.setInterval(2000);
    QObject::connect(&comingBack, &QTimer::timeout, this, [this] { look(resizing::Sight::Waited); });
    keepDoubleClicksWhole();
    static WindowManagerNews news;
    static bool listening = false;
    if (!listening) {
        QCoreApplication::instance()->installNativeEventFilter(&news);
        listening = true;
    }
    forms().insert(this);
}

int Form::innerWidth() const { return toTwips(width()); }
int Form::innerHeight() const { return toTwips(height()); }
int Form::outerWidth() const { return toTwips(outerSize().width()); }
int Form::outerHeight() const { return toTwips(outerSize().height()); }

QSize Form::outerSize() const
{
    const resizing::Size outer = resizing::outer({width(), height()}, seen.frame);
    return {outer.width, outer.height};
}

void Form::resizeInner(int widthTwips, int heightTwips)
{
    resize(toPixels(widthTwips), toPixels(heightTwips));
}

void Form::showOnScreen()
{
    Qt::WindowStates state = windowState() & ~Qt::WindowMinimized;
    if (!isVisible()) {
        maximisedWhenShown = leftMaximised;
        if (leftMaximised)
            state |= Qt::WindowMaximized;
    }
    // Set before the window is mapped, so that the window manager maps it
    // in that state straight away.
    if (state != windowState())
        setWindowState(state);
    // Some window managers move a hidden window up by its caption (they take
    // the corner of its frame for the corner of the window): it comes back
    // where it was.
    if (!isVisible() && !(state & Qt::WindowMaximized) && leftAt && geometry().topLeft() != *leftAt)
        setGeometry(QRect(*leftAt, size()));
    show();
    raise();
    activateWindow();
}

resizing::Sight Form::sight(resizing::Sight::Moment moment) const
{
    const QWindow* w = windowHandle();
    const QMargins m = w ? w->frameMargins() : QMargins();
    return {moment, w && w->isExposed(), isMinimized(), {width(), height()},
            {m.left(), m.top(), m.right(), m.bottom()}};
}

void Form::look(resizing::Sight::Moment moment)
{
    // Placing the window resizes it; the result is judged once it is placed.
    if (placing)
        return;
    resizing::Sight now = sight(moment);
    if (moment == resizing::Sight::Seen && !placedWithFrame && seen.where == resizing::Seen::Shown
        && now.exposed && !now.minimised && resizing::settled(now.frame)) {
        placing = true;
        placeOnScreen(now.frame);
        placing = false;
        now = sight(moment);
    }
    lastSight = now;
    if (resizing::isResize(seen, now))
        Form_Resize();
    if (seen.comingBack && now.exposed && !now.minimised && !comingBack.isActive())
        comingBack.start();
}

void Form::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Minimised and restored windows are shown and hidden by the window
    // system; those are seen like any other change.
    if (e->spontaneous())
        return;
    if (seen.where == resizing::Seen::NeverShown) {
        windowHandle()->installEventFilter(this);
        placeOnScreen({});
        // Until the pupil uses a control, a key acts on none.
        if (!focusWidget())
            (firstFocus ? firstFocus : this)->setFocus(Qt::OtherFocusReason);
    }
    look(resizing::Sight::Shown);
}

void Form::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (e->spontaneous())
        return;
    comingBack.stop();
    leftMaximised = isMaximized();
    leftAt.reset();
    if (!isMaximized() && !isMinimized() && !isFullScreen())
        leftAt = geometry().topLeft();
    look(resizing::Sight::Hidden);
}

void Form::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    look(resizing::Sight::Seen);
    repaintAllSoon();
    noteNormalPlaceSoon();
}

void Form::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    noteNormalPlaceSoon();
}

void Form::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // What a window manager does to a hidden window's state is not the pupil's.
    if (e->type() != QEvent::WindowStateChange || !isVisible())
        return;
    const auto old = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    // Only once it is back as it left: some window managers map a window
    // that asks to be maximised at its normal size first.
    if (!isMaximized() && !isMinimized() && (old & Qt::WindowMaximized) && maximisedWhenShown
        && !seen.comingBack) {
        // A window manager restores a window that it mapped maximised to a
        // size of its own choosing, or leaves it at the maximised size: it
        // goes back to the place it had before it was maximised.
        QMetaObject::invokeMethod(this, [this] {
            maximisedWhenShown = false;
            // The place last noted may be the maximised one, noted as the
            // window manager gave the window its new size a moment before it
            // said that it is maximised.
            const QRect place = normalPlace.size() == maximisedSize && normalPlaceBefore.isValid()
                                    ? normalPlaceBefore
                                    : normalPlace;
            if (place.isValid() && !isMaximized() && !isMinimized() && geometry() != place)
                setGeometry(place);
        }, Qt::QueuedConnection);
    }
    noteNormalPlaceSoon();
}

void Form::noteNormalPlaceSoon()
{
    // From the event loop, once the window manager's news of the moment
    // has come in.
    soon(normalQueued, [this] {
        const QWindow* w = windowHandle();
        if (!isVisible() || !w || !w->isExposed() || isMinimized())
            return;
        if (isMaximized())
            maximisedSize = size();
        if (isMaximized() || isFullScreen() || maximisedWhenShown)
            return;
        if (geometry() == normalPlace)
            return;
        normalPlaceBefore = normalPlace;
        normalPlace = geometry();
    });
}

void Form::repaintAllSoon()
{
    // A window that the window manager resized while it was hidden, and
    // that grows again once it is shown, gets the newly shown part of a
    // control that paints all of itself (a drawing surface) from what the
    // screen held before it was hidden, not painted anew. Each control is
    // painted anew once the window is on the screen at its size.
    soon(repaintQueued, [this] {
        if (!isVisible())
            return;
        for (QWidget* w : findChildren<QWidget*>())
            w->update();
        update();
    });
}

bool Form::eventFilter(QObject* watched, QEvent* e)
{
    // The widget has no event of its own for coming on or going off the
    // screen; each exposure is judged as it comes, with what it shows.
    if (e->type() == QEvent::Expose && watched == windowHandle()) {
        look(resizing::Sight::Seen);
        repaintAllSoon();
        noteNormalPlaceSoon();
    }
    return QWidget::eventFilter(watched, e);
}

bool Form::event(QEvent* e)
{
    const bool handled = QWidget::event(e);
    // No event says that the window manager's frame has come or changed, or
    // that the window was restored: any event of the window may be the
    // first to see it. What it sees is judged from the event loop, not
    // inside whatever handler the event is for.
    if (seen.where != resizing::Seen::NeverShown && sight(resizing::Sight::Seen) != lastSight)
        lookSoon();
    return handled;
}

void Form::lookSoon()
{
    soon(lookQueued, [this] { look(resizing::Sight::Seen); });
}

void Form::soon(bool& queued, std::function<void()> then)
{
    if (queued)
        return;
    queued = true;
    QMetaObject::invokeMethod(this, [&queued, then = std::move(then)] {
        queued = false;
        then();
    }, Qt::QueuedConnection);
}

void Form::placeOnScreen(const resizing::Frame& frame)
{
    if (placedWithFrame || isMinimized() || isMaximized() || isFullScreen())
        return;
    placedWithFrame = !frame.isNull();
    // Whatever the window manager did to the window before its frame was
    // known (one makes it smaller to fit, keeping its caption above the
    // screen), it is placed again from its design place, frame included.
    const QScreen* s = screen();
    if (!s)
        return;
    // From the design place, not from where the window is now: as the frame
    // comes, the window is briefly reported at the screen's corner.
    const QMargins margins(frame.left, frame.top, frame.right, frame.bottom);
    const QRect area = s->availableGeometry();
    const QRect outer = designPlace.marginsAdded(margins);
    const screen::Box fitted = screen::fit({outer.x(), outer.y(), outer.width(), outer.height()},
                                           {area.x(), area.y(), area.width(), area.height()},
                                           shrinksToFit);
    QRect inner = QRect(fitted.left, fitted.top, fitted.width, fitted.height).marginsRemoved(margins);
    inner.setSize(inner.size().expandedTo(QSize(1, 1)));
    if (inner != geometry())
        setGeometry(inner);
}

void Form::mousePressEvent(QMouseEvent* e)
{
    pressed = e->button() == Qt::LeftButton;
}

void Form::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed = false;
    if (click)
        Form_Click();
}

void Form::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Form_DblClick();
}

void Form::closeEvent(QCloseEvent* e)
{
    // Windows are never destroyed: closing is answered by the window itself.
    e->ignore();
    Form_Close();
}

} // namespace app
