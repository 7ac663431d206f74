#include "toolkit/DoubleClicks.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace app {

namespace {

class DoubleClickWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!watched->isWidgetType())
            return false;
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(e);
        // A press that a control leaves to its container comes again for
        // the container; only the control it first came to counts.
        if (mouse == lastEvent && mouse->timestamp() == lastTimestamp)
            return false;
        lastEvent = mouse;
        lastTimestamp = mouse->timestamp();
        auto* target = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::MouseButtonPress || pressedOn == target) {
            pressedOn = target;
            return false;
        }
        // The first press went elsewhere: this one is a press of its own.
        QMouseEvent press(QEvent::MouseButtonPress, mouse->position(), mouse->scenePosition(),
                          mouse->globalPosition(), mouse->button(), mouse->buttons(),
                          mouse->modifiers(), mouse->pointingDevice());
        press.setTimestamp(mouse->timestamp());
        QCoreApplication::sendEvent(target, &press);
        return true;
    }

private:
    QPointer<QWidget> pressedOn;
    const QEvent* lastEvent = nullptr;
    quint64 lastTimestamp = 0;
};

} // namespace

void keepDoubleClicksWhole()
{
    static DoubleClickWatch* watch = nullptr;
    if (watch)
        return;
    watch = new DoubleClickWatch;
    QCoreApplication::instance()->installEventFilter(watch);
}

} // namespace app
