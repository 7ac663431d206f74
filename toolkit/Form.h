#pragma once
// A top-level window: one class per window, one instance each, reached
// through the window registry by its class name.
//
// Its Load runs once, when the registry creates it. Its Resize is raised
// once when it is first shown, right after Load, and again whenever it is
// resized on the screen (the rule in ResizeRule.h); showing a hidden window
// again raises neither.

#include "toolkit/ResizeRule.h"
#include "toolkit/Types.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace app {

class Form : public QWidget {
public:
    // name: the class name, which is also the window's object name.
    // designInner: left, top, width and height of the inner area, in twips.
    Form(const char* name, const QString& caption, int left, int top, int width, int height);
    ~Form() override;

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& text) { setWindowTitle(text); }

    // Sizes in twips: the inner area holds the controls; the outer size
    // adds the frame and caption that the window manager draws.
    int innerWidth() const;
    int innerHeight() const;
    int outerWidth() const;
    int outerHeight() const;
    // Gives the inner area this size in twips (as a pupil dragging the
    // window's edge would).
    void resizeInner(int widthTwips, int heightTwips);

    // Shows the window as the program does: one that was minimised comes
    // back, and one that was maximised when it was hidden is maximised
    // again (some window managers drop that state from a hidden window);
    // then it is raised and made the active window.
    void showOnScreen();

    // Judges what the window sees, from the event loop: for news of the
    // window that comes from the window system rather than as an event.
    void lookSoon();

    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    // Closing the window through its title bar. Each window answers as its
    // own way back to the main window does.
    virtual void Form_Close() = 0;

protected:
    // The main window and the volume view lay themselves out from their
    // size; a screen too small for them makes them smaller as well.
    void setShrinksToFit(bool on) { shrinksToFit = on; }
    // What has the focus when the window is first shown: the window itself
    // (no control) unless it names the first control of its tab order.
    void setFirstFocus(QWidget* w) { firstFocus = w; }

    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // What the window sees now, in pixels.
    resizing::Sight sight(resizing::Sight::Moment moment) const;
    // Judges what the window sees now and lays it out if that is a resize.
    void look(resizing::Sight::Moment moment);
    QSize outerSize() const;
    void placeOnScreen(const resizing::Frame& frame);
    void repaintAllSoon();
    void noteNormalPlaceSoon();
    // Runs `then` once from the event loop, however often it is asked for
    // before it runs.
    void soon(bool& queued, std::function<void()> then);

    bool pressed = false;
    bool shrinksToFit = false;
    QWidget* firstFocus = nullptr;
    // The design place of the inner area, in pixels of the screen.
    QRect designPlace;
    // Placed with the window manager's frame known.
    bool placedWithFrame = false;
    bool placing = false;
    // Maximised when the program last hid it, or else where it was.
    bool leftMaximised = false;
    std::optional<QPoint> leftAt;
    // Where the window last was on the screen at its normal size (neither
    // maximised nor minimised), and where it was before that; the window
    // manager forgets it for a window that is hidden while maximised.
    QRect normalPlace;
    QRect normalPlaceBefore;
    QSize maximisedSize;
    bool normalQueued = false;
    // Shown again maximised: restored, it goes back to its normal place.
    bool maximisedWhenShown = false;
    resizing::Seen seen;
    resizing::Sight lastSight;
    bool lookQueued = false;
    bool repaintQueued = false;
    // The while a window shown again gives the window manager to finish
    // giving it back its size.
    QTimer comingBack;
};

} // namespace app
