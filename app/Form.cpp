/*
 * Turns Qt's window events into the calls Form_Resize, Form_Click, Form_DblClick and Form_Close,
 * and converts between twips outside and pixels inside. Resizes are reported only from the first
 * showing on, and a click needs both press and release.
 */
#include "app/Form.h"

#include "app/Pictures.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>

namespace app {

Form::Form(const char* name, const QString& caption, int left, int top, int width, int height)
{
    setObjectName(QString::fromUtf8(name));
    setWindowTitle(caption);
    const QImage icon = picture(QStringLiteral("icon"));
    // Without an icon picture the window simply keeps the default icon.
    if (!icon.isNull())
        setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

int Form::innerWidth() const { return toTwips(width()); }
int Form::innerHeight() const { return toTwips(height()); }
// Unlike innerWidth(), this includes the window frame.
int Form::outerWidth() const { return toTwips(frameGeometry().width()); }
int Form::outerHeight() const { return toTwips(frameGeometry().height()); }

void Form::resizeInner(int widthTwips, int heightTwips)
{
    resize(toPixels(widthTwips), toPixels(heightTwips));
}

void Form::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!shownOnce && !e->spontaneous()) {
        // Set before the call, so that a size change made inside Form_Resize() is already reported
        // by resizeEvent().
        shownOnce = true;
        Form_Resize();
    }
}

void Form::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Before the first showing the size is only being prepared.
    if (shownOnce && e->size() != e->oldSize())
        Form_Resize();
}

void Form::mousePressEvent(QMouseEvent* e)
{
    // Pressing another button in between clears the flag and so cancels the click.
    pressed = e->button() == Qt::LeftButton;
}

void Form::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed = false;
    if (click)
        Form_Click();
}

// Leaves the pressed flag alone. The first release has cleared it, so the release that ends a
// double click brings no second Form_Click().
void Form::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Form_DblClick();
}

void Form::closeEvent(QCloseEvent* e)
{
    // Windows are never destroyed: closing is answered by the window itself.
    e->ignore();
    // The ignored event leaves the window open, so whatever closing means is up to this call.
    Form_Close();
}

} // namespace app
