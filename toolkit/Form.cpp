#include "toolkit/Form.h"

#include "toolkit/Pictures.h"
#include "toolkit/ScreenFit.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace app {

Form::Form(const char* name, const QString& caption, int left, int top, int width, int height)
{
    setObjectName(QString::fromUtf8(name));
    setWindowTitle(caption);
    const QImage icon = picture(QStringLiteral("icon"));
    if (!icon.isNull())
        setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    designPlace = QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
    setGeometry(designPlace);
}

int Form::innerWidth() const { return toTwips(width()); }
int Form::innerHeight() const { return toTwips(height()); }
int Form::outerWidth() const { return toTwips(outerSize().width()); }
int Form::outerHeight() const { return toTwips(outerSize().height()); }

std::optional<QMargins> Form::settledFrame() const
{
    const QWindow* w = windowHandle();
    if (!w)
        return std::nullopt;
    // While the window manager puts its frame round the window, Qt may
    // report it smaller than the window (negative), or with no caption
    // yet; when the window is hidden and shown again, it reports none for
    // a moment. None of these is the frame the window will have.
    const QMargins m = w->frameMargins();
    if (m.left() < 0 || m.top() <= 0 || m.right() < 0 || m.bottom() < 0)
        return std::nullopt;
    return m;
}

bool Form::frameNews() const
{
    const auto now = settledFrame();
    return now && *now != knownFrame;
}

QSize Form::outerSize() const
{
    return size().grownBy(knownFrame);
}

void Form::resizeInner(int widthTwips, int heightTwips)
{
    resize(toPixels(widthTwips), toPixels(heightTwips));
}

void Form::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!shownOnce && !e->spontaneous()) {
        placeOnScreen();
        shownOnce = true;
        layOut();
    }
}

void Form::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Before the first showing the size is only being prepared.
    if (shownOnce && e->size() != e->oldSize())
        layOut();
}

bool Form::event(QEvent* e)
{
    const bool handled = QWidget::event(e);
    // No event says that the window manager's frame has come or changed:
    // any event of the window may be the first to see it. The check runs
    // from the event loop, never inside another handler.
    if (shownOnce && !checkQueued && isVisible()) {
        if (frameNews() || outerSize() != laidOutAt) {
            checkQueued = true;
            QMetaObject::invokeMethod(this, [this] { checkOuterSize(); }, Qt::QueuedConnection);
        }
    }
    return handled;
}

void Form::layOut()
{
    laidOutAt = outerSize();
    Form_Resize();
}

void Form::checkOuterSize()
{
    checkQueued = false;
    if (!isVisible())
        return;
    // Only a real change of the outer size is a resize: the frame known for
    // the first time or changed (the window maximised, say), or the window
    // itself resized. The same frame put back round a window shown again
    // changes nothing.
    if (frameNews()) {
        knownFrame = *settledFrame();
        placeOnScreen();
    }
    if (outerSize() != laidOutAt)
        layOut();
}

void Form::placeOnScreen()
{
    if (placedWithFrame || isMinimized() || isMaximized() || isFullScreen())
        return;
    const QMargins frame = knownFrame;
    placedWithFrame = !frame.isNull();
    // A window resized since it was first shown is where someone wants it.
    if (placedSize.isValid() && size() != placedSize)
        return;
    const QScreen* s = screen();
    if (!s)
        return;
    // From the design place, not from where the window is now: as the frame
    // comes, the window is briefly reported at the screen's corner.
    const QRect area = s->availableGeometry();
    const QRect outer = designPlace.marginsAdded(frame);
    const screen::Box fitted = screen::fit({outer.x(), outer.y(), outer.width(), outer.height()},
                                           {area.x(), area.y(), area.width(), area.height()},
                                           shrinksToFit);
    QRect inner = QRect(fitted.left, fitted.top, fitted.width, fitted.height).marginsRemoved(frame);
    inner.setSize(inner.size().expandedTo(QSize(1, 1)));
    if (inner != geometry())
        setGeometry(inner);
    placedSize = size();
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
