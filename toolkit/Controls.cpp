/*
 * Wraps Qt widgets as controls placed in twips, so that windows work with captions, values and
 * handlers instead of Qt signals and events. A control's constructor creates its widget and passes
 * it to Control, which parents, names, places and shows it; the derived constructor then sets the
 * font and the rest. User input reaches the widget first, as a Qt signal or an overridden event
 * method, and from there the stored handler through call() or report(). Setting a value from code
 * does not make Qt emit clicked, so OptionButton and CheckBox run their click handler themselves,
 * each by its own rule. Control keeps its place in twips and works out the pixels anew after a
 * change.
 */
#include "toolkit/Controls.h"

#include "toolkit/Fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace app {

namespace {

// Buttons other than these three give 0, and a Frame still reports them with that number.
// mouseMoveEvent combines the results with OR, so the mouse constants must stay distinct bits.
int buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return mouse::Left;
    case Qt::RightButton: return mouse::Right;
    case Qt::MiddleButton: return mouse::Middle;
    default: return 0;
    }
}

// Adds up the keys held: Shift and Alt together give 1 | 4 = 5, and no key gives 0. Other
// modifiers are ignored.
int shiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
           | (m & Qt::AltModifier ? 4 : 0);
}

// An empty handler is skipped, so a control without one needs no check where the event arises.
void call(const Handler& h)
{
    if (h)
        h();
}

// A press and a release of the left button inside the widget make a click.
class ClickTracker {
public:
    // Only the latest press counts: pressing another button while the left one is held clears the
    // flag, and the left release that follows is no click.
    void press(QMouseEvent* e) { pressed = e->button() == Qt::LeftButton; }
    // The event's position must be in the coordinates of w. Qt sends the release to the widget
    // that took the press even when the pointer has left it, hence the test against the rectangle.
    // The flag is cleared whichever button was released, so one press gives at most one click.
    bool release(QWidget* w, QMouseEvent* e)
    {
        const bool clicked = pressed && e->button() == Qt::LeftButton
                             && w->rect().contains(e->position().toPoint());
        pressed = false;
        return clicked;
    }

private:
    bool pressed = false;
};

class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;
    // Set by CommandButton::onClick and looked up at the moment of the click, so it may be set or
    // replaced after the signal is connected.
    Handler click;
    // A graphical button shows its face flat in its back colour, inside the
    // style's own bevel; pressed, the face darkens and the caption moves one
    // pixel down and to the right.
    bool graphical = false;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (!graphical) {
            QPushButton::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        // The order matters: the bevel covers the whole button, the fill then covers its middle,
        // and the caption comes last so that the fill does not hide it.
        p.drawControl(QStyle::CE_PushButtonBevel, opt);
        const bool down = isDown();
        const QColor back = palette().color(QPalette::Button);
        // Two pixels on each side are left to the bevel: a button of 89 by 33 pixels gets a face
        // of 85 by 29. The back colour comes from the palette entry that CommandButton's
        // constructor sets.
        p.fillRect(rect().adjusted(2, 2, -2, -2), down ? back.darker(115) : back);
        // Moves only the caption, since the bevel and the face are already drawn.
        if (down)
            opt.rect.translate(1, 1);
        p.drawControl(QStyle::CE_PushButtonLabel, opt);
    }
};

// A check box drawn as a push button. Ticked, it stays pushed in: a darker
// face in a sunken bevel, its caption one pixel down and to the right.
class ToggleWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // Only the ticked state is drawn by hand; unticked, the style paints an ordinary push
        // button.
        if (!isChecked()) {
            QPushButton::paintEvent(e);
            return;
        }
        QPainter p(this);
        const QRect r = rect();
        // darker(140) divides the brightness by 1.4, so a grey of 240 becomes about 171.
        p.fillRect(r, palette().color(QPalette::Button).darker(140));
        const QColor shadow(64, 64, 64), darkShadow(16, 16, 16), light(255, 255, 255);
        p.setPen(darkShadow);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(shadow);
        p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
        // The light edges come last and so take the two corners they share with the dark ones,
        // bottom left and top right.
        p.setPen(light);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(palette().color(QPalette::ButtonText));
        p.setFont(font());
        p.drawText(r.translated(1, 1), Qt::AlignCenter, text());
    }
};

} // namespace

// ---- Option button -------------------------------------------------------

class OptionWidget : public QRadioButton {
public:
    OptionWidget(OptionButton* owner, QWidget* parent) : QRadioButton(parent), owner(owner)
    {
        // Qt's own exclusive groups refuse to uncheck their selected button, but
        // OptionButton::setValue(false) must be able to leave none selected. selectAlone() does
        // the grouping instead.
        setAutoExclusive(false);
    }

    // Clears the other options of the same container without raising anything.
    void selectAlone()
    {
        // Looks at direct children only, so options inside a nested container form a group of
        // their own. The widget must have a parent by now; Control's constructor gives it one.
        // setChecked() does not emit clicked, which is why no handler runs here.
        for (QObject* o : parentWidget()->children()) {
            if (auto* other = dynamic_cast<OptionWidget*>(o); other && other != this)
                other->setChecked(false);
        }
        setChecked(true);
    }

    // Chooses between the style's own painting and the wrapped one. A change needs a repaint,
    // which OptionButton::setWordWrap asks for.
    bool wordWrap = false;

protected:
    // A click always selects; clicking the selected option leaves it selected.
    void nextCheckState() override { selectAlone(); }

    // A wrapped caption: the style draws the round mark, the caption is set
    // in the rest of the control's width, centred on the mark's height.
    void paintEvent(QPaintEvent* e) override
    {
        if (!wordWrap) {
            QRadioButton::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        // The caption is kept aside before it is cleared from the option; otherwise the style
        // would draw it on one line beneath the wrapped text.
        const QString caption = opt.text;
        opt.text.clear();
        p.drawControl(QStyle::CE_RadioButton, opt);
        const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
    }
    // The whole rectangle of the control is the control: a click beside a
    // short caption selects it too.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

public:
    OptionButton* owner;
};

namespace {

class CheckWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // As with option buttons, a click anywhere in the rectangle flips the tick.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A group box that reports presses, moves and releases with their places, and clicks besides. The
// events are not passed on to QGroupBox.
class FrameWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    Handler click;
    MouseHandler down, moved, up;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        tracker.press(e);
        report(down, e, buttonOf(e->button()));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // A move event has no button of its own, so the buttons held down are gathered from
        // buttons(). The result is 0 when the mouse moves with none pressed, which Frame's mouse
        // tracking lets through.
        int buttons = 0;
        for (auto b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (e->buttons() & b)
                buttons |= buttonOf(b);
        report(moved, e, buttons);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The release is reported before the click, so a click handler can count on the mouse-up
        // handler having run.
        report(up, e, buttonOf(e->button()));
        if (tracker.release(this, e))
            call(click);
    }

private:
    // Places are given in twips from the frame's top left corner: at 15 twips to the pixel, a
    // point 10 pixels in is reported as 150. While a button is held, a drag beyond the left or top
    // edge gives negative values.
    void report(const MouseHandler& h, QMouseEvent* e, int button)
    {
        if (h)
            h(button, shiftOf(e->modifiers()), e->position().x() * TwipsPerPixel,
              e->position().y() * TwipsPerPixel);
    }
    ClickTracker tracker;
};

class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;
    Handler click;
    // The colours are kept here as they were set, so Label's getters return exactly that value
    // without converting it back from the palette.
    Colour fore = colour::Black;
    // Stands only until Label's constructor reads the real background from the palette.
    Colour back = -1;

protected:
    void mousePressEvent(QMouseEvent* e) override { tracker.press(e); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (tracker.release(this, e))
            call(click);
    }

private:
    ClickTracker tracker;
};

// Paints a picture either scaled to the widget or at its own size from the top left corner.
class ImageWidget : public QWidget {
public:
    ImageWidget(QWidget* parent, const QImage& picture, bool stretch)
        : QWidget(parent), picture(picture), stretch(stretch)
    {
    }
    Handler click;
    QImage picture;
    bool stretch;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Smoothing matters only when the picture is scaled; at its own size the pixels are copied
        // as they are.
        p.setRenderHint(QPainter::SmoothPixmapTransform, stretch);
        // Without stretching, Image makes the widget as large as the picture, so drawing at 0, 0
        // fills it. If the control is made smaller later, the picture is cut off, not shrunk.
        if (stretch)
            p.drawImage(rect(), picture);
        else
            p.drawImage(0, 0, picture);
    }
    void mousePressEvent(QMouseEvent* e) override { tracker.press(e); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (tracker.release(this, e))
            call(click);
    }

private:
    ClickTracker tracker;
};

// A text editor that also reports clicks. The mouse events reach it through its viewport, so their
// positions are in the viewport's coordinates.
class TextWidget : public QPlainTextEdit {
public:
    explicit TextWidget(QWidget* parent) : QPlainTextEdit(parent) {}
    Handler click;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        tracker.press(e);
        // The base class still needs the press to place the cursor and start a selection.
        QPlainTextEdit::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The base class finishes the selection first, so the click handler finds the editor
        // settled.
        QPlainTextEdit::mouseReleaseEvent(e);
        // Tests against the viewport, not this widget, because the position is measured from the
        // viewport's corner.
        if (tracker.release(viewport(), e))
            call(click);
    }

private:
    ClickTracker tracker;
};

} // namespace

// ---- Control ----------------------------------------------------------------

Parent::Parent(Control& c) : widget(c.widget()) {}

Control::Control(QWidget* widget, Parent parent, const char* name, Place design)
    : w(widget), place(design)
{
    // Qt's parent now owns the widget. setParent() also hides it, which is why show() is called at
    // the end, once the geometry is set.
    w->setParent(parent.widget);
    w->setObjectName(QString::fromUtf8(name));
    // A click on a control belongs to it, never to the window behind it.
    w->setAttribute(Qt::WA_NoMousePropagation);
    // A control that takes keys takes the focus from a click as well as
    // from the tab key, so that a key acts on the control last used.
    if (w->focusPolicy() != Qt::NoFocus)
        w->setFocusPolicy(Qt::StrongFocus);
    applyGeometry();
    w->show();
}

// Does not delete the widget, which belongs to its Qt parent.
Control::~Control() = default;

QString Control::name() const { return w->objectName(); }

void Control::applyGeometry()
{
    // Each number is converted by itself: {13320, 7080, 1335, 495} becomes 888, 472, 89 and 33
    // pixels. As place stays in twips, repeated moves add up no rounding errors.
    w->setGeometry(toPixels(place.left), toPixels(place.top), toPixels(place.width),
                   toPixels(place.height));
}

void Control::setLeft(int twips)
{
    place.left = twips;
    applyGeometry();
}

void Control::setTop(int twips)
{
    place.top = twips;
    applyGeometry();
}

void Control::move(int left, int top)
{
    place.left = left;
    place.top = top;
    applyGeometry();
}

void Control::setSize(int width, int height)
{
    // Negative sizes become 0; negative positions, by contrast, are kept, and -300 twips is 20
    // pixels left of the parent's edge.
    place.width = width < 0 ? 0 : width;
    place.height = height < 0 ? 0 : height;
    applyGeometry();
}

// Asks whether the control itself was hidden. isVisible() would also be false for a control whose
// window has not been shown yet.
bool Control::visible() const { return !w->isHidden(); }

void Control::setVisible(bool on)
{
    // A control that goes with the focus leaves it to its window, not to
    // the next control, on which a key would act unasked.
    QWidget* window = w->window();
    // The window's focusWidget() is known even while the window is not active. A focused control
    // inside the one being hidden, such as a button in a frame, counts too. This has to come
    // before setVisible(), because hiding makes Qt move the focus on.
    QWidget* focus = window->focusWidget();
    if (!on && focus && (focus == w || w->isAncestorOf(focus)))
        window->setFocus(Qt::OtherFocusReason);
    w->setVisible(on);
}

void Control::setFont(const QFont& font) { w->setFont(font); }

// ---- Command button -----------------------------------------------------

CommandButton::CommandButton(Parent parent, const char* name, const QString& caption,
                             Place design, double fontPoints, Style style, Colour backColour)
    : Control(new ButtonWidget(caption), parent, name, design)
{
    auto* b = static_cast<ButtonWidget*>(w);
    b->setFont(captionFont(fontPoints));
    // Both are needed for the flat face: with a negative colour, even a graphical button is
    // painted by the style.
    if (style == Style::Graphical && backColour >= 0) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::Button, toQColor(backColour));
        b->setPalette(pal);
        b->graphical = true;
    }
    QObject::connect(b, &QPushButton::clicked, b, [b] { call(b->click); });
}

QString CommandButton::caption() const { return static_cast<QPushButton*>(w)->text(); }

void CommandButton::setCaption(const QString& text) { static_cast<QPushButton*>(w)->setText(text); }

// Replaces the handler set before; a button has one at a time.
void CommandButton::onClick(Handler h) { static_cast<ButtonWidget*>(w)->click = std::move(h); }

// Takes the same path as a click of the mouse, through the clicked signal. Qt ignores it while the
// button is disabled.
void CommandButton::click() { static_cast<QPushButton*>(w)->click(); }

// ---- Option button --------------------------------------------------------

OptionButton::OptionButton(Parent parent, const char* name, const QString& caption, Place design,
                           double fontPoints)
    : Control(new OptionWidget(this, nullptr), parent, name, design)
{
    auto* o = static_cast<OptionWidget*>(w);
    o->setText(caption);
    o->setFont(captionFont(fontPoints));
    // Qt changes the state before it emits clicked, so value() is already true in the handler. The
    // handler is kept in the OptionButton, not in its widget, so this object must live as long as
    // the widget can be clicked.
    QObject::connect(o, &QRadioButton::clicked, o, [this] { call(click); });
}

QString OptionButton::caption() const { return static_cast<QRadioButton*>(w)->text(); }

void OptionButton::setCaption(const QString& text) { static_cast<QRadioButton*>(w)->setText(text); }

bool OptionButton::value() const { return static_cast<QRadioButton*>(w)->isChecked(); }

// Unselecting is silent. Selecting runs the handler even if the option was selected already, so
// two calls with true give two clicks.
void OptionButton::setValue(bool on)
{
    auto* o = static_cast<OptionWidget*>(w);
    if (!on) {
        o->setChecked(false);
        return;
    }
    // Selects first, so that the handler sees the new state of the whole group.
    o->selectAlone();
    call(click);
}

void OptionButton::onClick(Handler h) { click = std::move(h); }

void OptionButton::setWordWrap(bool on)
{
    auto* o = static_cast<OptionWidget*>(w);
    o->wordWrap = on;
    o->update();
}

// ---- Check box ----------------------------------------------------------------

CheckBox::CheckBox(Parent parent, const char* name, const QString& caption, Place design,
                   double fontPoints, Style style)
    : Control(style == Style::Graphical ? static_cast<QWidget*>(new ToggleWidget(caption))
                                        : static_cast<QWidget*>(new CheckWidget(caption)),
              parent, name, design)
{
    // ToggleWidget and CheckWidget share only this base, so the methods below cast to it and work
    // for both styles. A push button is not checkable until told so.
    auto* b = static_cast<QAbstractButton*>(w);
    b->setCheckable(true);
    b->setFont(captionFont(fontPoints));
    QObject::connect(b, &QAbstractButton::clicked, b, [this] { call(click); });
}

QString CheckBox::caption() const { return static_cast<QAbstractButton*>(w)->text(); }

void CheckBox::setCaption(const QString& text) { static_cast<QAbstractButton*>(w)->setText(text); }

int CheckBox::value() const { return static_cast<QAbstractButton*>(w)->isChecked() ? 1 : 0; }

void CheckBox::setValue(int v)
{
    // Any number but 0 means ticked. From 0, setValue(5) ticks the box, runs the handler once and
    // makes value() return 1; a setValue(1) after that does nothing. An OptionButton, by contrast,
    // would run its handler again.
    const bool on = v != 0;
    auto* b = static_cast<QAbstractButton*>(w);
    if (b->isChecked() == on)
        return;
    b->setChecked(on);
    call(click);
}

void CheckBox::onClick(Handler h) { click = std::move(h); }

// ---- Frame ----------------------------------------------------------------------

Frame::Frame(Parent parent, const char* name, const QString& caption, Place design,
             double fontPoints)
    : Control(new FrameWidget(caption), parent, name, design)
{
    auto* f = static_cast<FrameWidget*>(w);
    // A size of 0 or less selects the default of 8.25 points.
    f->setFont(fontPoints > 0 ? captionFont(fontPoints) : captionFont(8.25, false));
    // A frame hides what lies under it, a drawing surface's drawings too.
    f->setAutoFillBackground(true);
    // Without tracking, Qt sends moves only while a button is held, and the mouse-move handler
    // would miss the rest.
    f->setMouseTracking(true);
}

QString Frame::caption() const { return static_cast<QGroupBox*>(w)->title(); }
void Frame::onClick(Handler h) { static_cast<FrameWidget*>(w)->click = std::move(h); }
void Frame::onMouseDown(MouseHandler h) { static_cast<FrameWidget*>(w)->down = std::move(h); }
void Frame::onMouseMove(MouseHandler h) { static_cast<FrameWidget*>(w)->moved = std::move(h); }
void Frame::onMouseUp(MouseHandler h) { static_cast<FrameWidget*>(w)->up = std::move(h); }

// ---- Label ----------------------------------------------------------------------

Label::Label(Parent parent, const char* name, const QString& caption, Place design,
             double fontPoints, Qt::Alignment alignment)
    : Control(new LabelWidget(caption), parent, name, design)
{
    auto* l = static_cast<LabelWidget*>(w);
    l->setFont(captionFont(fontPoints));
    l->setAlignment(alignment);
    l->setWordWrap(true);
    // Shows a caption that contains markup as it is written; by default QLabel guesses whether a
    // text is rich text.
    l->setTextFormat(Qt::PlainText);
    // Read once the label has its parent, so it is the background colour inherited there. A later
    // change to the parent's palette does not update it.
    l->back = fromQColor(l->palette().color(QPalette::Window));
}

QString Label::caption() const { return static_cast<QLabel*>(w)->text(); }
void Label::setCaption(const QString& text) { static_cast<QLabel*>(w)->setText(text); }
Colour Label::foreColour() const { return static_cast<LabelWidget*>(w)->fore; }
Colour Label::backColour() const { return static_cast<LabelWidget*>(w)->back; }

void Label::setForeColour(Colour c)
{
    auto* l = static_cast<LabelWidget*>(w);
    l->fore = c;
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, toQColor(c));
    l->setPalette(pal);
}

void Label::setBackColour(Colour c)
{
    auto* l = static_cast<LabelWidget*>(w);
    l->back = c;
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, toQColor(c));
    l->setPalette(pal);
    // Until a back colour is set, the label fills nothing and its parent shows through.
    l->setAutoFillBackground(true);
}

void Label::onClick(Handler h) { static_cast<LabelWidget*>(w)->click = std::move(h); }

// ---- Image ----------------------------------------------------------------------

Image::Image(Parent parent, const char* name, const QImage& picture, Place design, bool stretch)
    : Control(new ImageWidget(nullptr, picture, stretch), parent, name,
              stretch || picture.isNull()
                  ? design
                  : Place{design.left, design.top, toTwips(picture.width()),
                          toTwips(picture.height())})
{
}

// The picture as it was given, not scaled. The reference is good only as long as the widget
// exists.
const QImage& Image::picture() const { return static_cast<ImageWidget*>(w)->picture; }
void Image::onClick(Handler h) { static_cast<ImageWidget*>(w)->click = std::move(h); }

// ---- Horizontal scroll bar ----------------------------------------------------

HScrollBar::HScrollBar(Parent parent, const char* name, Place design, int minimum, int maximum,
                       int value)
    : Control(new QScrollBar(Qt::Horizontal), parent, name, design)
{
    auto* s = static_cast<QScrollBar*>(w);
    // The range comes before the value, because setValue() limits to the range in force: a new
    // QScrollBar ends at 99, so a larger start value would be cut.
    s->setRange(minimum, maximum);
    s->setValue(value);
    s->setSingleStep(1);
    // A click beside the thumb moves by one, just like an arrow.
    s->setPageStep(1);
    s->setTracking(false);  // valueChanged comes once the thumb is let go
    // A QScrollBar takes no focus by default, so the rule in Control's constructor passes it over.
    s->setFocusPolicy(Qt::StrongFocus);
}

// While the thumb is dragged the value follows it, though Change waits for
// the thumb to be let go.
int HScrollBar::value() const { return static_cast<QScrollBar*>(w)->sliderPosition(); }
// Qt keeps the value within the range and signals only a real change: with a maximum of 10,
// setting 11 while at 10 runs no handler.
void HScrollBar::setValue(int v) { static_cast<QScrollBar*>(w)->setValue(v); }
int HScrollBar::minimum() const { return static_cast<QScrollBar*>(w)->minimum(); }
int HScrollBar::maximum() const { return static_cast<QScrollBar*>(w)->maximum(); }

void HScrollBar::onChange(Handler h)
{
    auto* s = static_cast<QScrollBar*>(w);
    // Each call adds a connection, so handlers set earlier go on running, unlike the onClick
    // methods. The new value is not passed on; a handler reads value().
    QObject::connect(s, &QScrollBar::valueChanged, s, [h = std::move(h)](int) { call(h); });
}

// ---- Text box -----------------------------------------------------------------

TextBox::TextBox(Parent parent, const char* name, const QString& text, Place design,
                 double fontPoints)
    : Control(new TextWidget(nullptr), parent, name, design)
{
    auto* t = static_cast<TextWidget*>(w);
    t->setPlainText(text);
    t->setFont(captionFont(fontPoints));
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, long lines wrap at the width of the box instead of running out of
    // sight.
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The viewport is a widget of its own and the one that gets the mouse events, so the attribute
    // set in Control's constructor does not cover it.
    t->viewport()->setAttribute(Qt::WA_NoMousePropagation);
}

QString TextBox::text() const { return static_cast<QPlainTextEdit*>(w)->toPlainText(); }
// Also clears the undo history, as setPlainText() does.
void TextBox::setText(const QString& t) { static_cast<QPlainTextEdit*>(w)->setPlainText(t); }
void TextBox::onClick(Handler h) { static_cast<TextWidget*>(w)->click = std::move(h); }

} // namespace app
