#pragma once
// Which of the things a window sees is a resize, so that its layout runs.
//
// A window manager moves and resizes windows on its own. One gives a
// maximised window its normal size while the window is hidden and
// maximises it again once it is shown; others drop the maximised state of a
// hidden window altogether (the window asks for it again). Frames come in
// steps and go while a window is off the screen. None of that is a resize:
// a window shown again comes back as it left. A resize is what happens to a
// window that is shown: the pupil resizes, maximises or restores it, a
// minimised window is restored, the screen fit makes a window smaller, or
// the window manager's frame becomes known for the first time.

namespace app::resizing {

// Sizes and frames in pixels of the screen.
struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Frame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Frame&) const = default;
    bool isNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

// What a window sees at one moment.
struct Sight {
    enum Moment {
        Shown,   // the program has just shown it, before it is mapped
        Hidden,  // the program has just hidden it
        Seen,    // anything else: a resize, a state change, an exposure...
        Waited,  // a while after a window shown again came on the screen
    };
    Moment moment = Seen;
    bool exposed = false;    // the window system shows it on the screen now
    bool minimised = false;
    Size inner;              // the inner area
    Frame frame;             // the frame and caption round it, as reported now
    bool operator==(const Sight&) const = default;
};

// What a window keeps of what it has seen.
struct Seen {
    enum Where { NeverShown, Shown, Hidden };
    Where where = NeverShown;
    // Shown again, and not yet back as it left: the window manager may still
    // be giving it back its size (one maps a maximised window at its normal
    // size at times, and maximises it a moment later).
    bool comingBack = false;
    // Minimised since it was last on the screen.
    bool minimised = false;
    // The last settled frame; null until the first one arrives.
    Frame frame;
    // The outer size, frame included, and the inner size at the last
    // layout: the model area goes by the one, the controls' places by the
    // other, so a change of either is a resize.
    Size laidOutAt;
    Size laidOutInner;
};

// A frame to go by. While the window manager puts its frame round a
// window, the frame may be reported smaller than the window (negative), or
// without its caption yet; a window shown again has none for a moment.
bool settled(const Frame& f);

Size outer(const Size& inner, const Frame& f);

// Whether what the window sees now is a resize; `seen` keeps what it needs
// of it, and the sizes the layout then runs at. A window shown again is
// laid out only if it is not back at the sizes it was laid out at by the
// time it is Waited for.
bool isResize(Seen& seen, const Sight& now);

} // namespace app::resizing
