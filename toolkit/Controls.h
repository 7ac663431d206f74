#pragma once
// The standard controls, placed and measured in twips.
//
// Each control owns one Qt widget that carries the control's name as its
// object name. They differ from plain Qt widgets where the program relies on
// it: a value set from code raises Click as a user's click does, option
// buttons may all be off, a click anywhere in an option button's or a check
// box's rectangle is theirs, a graphical button shows its face flat in its
// back colour, a ticked graphical check box looks pressed in, a frame hides
// what lies under it, and a scroll bar reports a change only once the thumb is let go.

#include "toolkit/Types.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>

class QWidget;

namespace app {

// A design place: left, top, width and height in twips.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Mouse buttons and shift keys as handlers receive them.
namespace mouse {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
} // namespace mouse

using Handler = std::function<void()>;
// button, shift, x, y (in the control's own units)
using MouseHandler = std::function<void(int, int, double, double)>;

class Control;

// What a control is placed in: a window, a frame or a drawing surface.
class Parent {
public:
    Parent(QWidget* w) : widget(w) {}
    Parent(Control& c);
    QWidget* widget;
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    QWidget* widget() const { return w; }
    QString name() const;

    int left() const { return place.left; }
    int top() const { return place.top; }
    int width() const { return place.width; }
    int height() const { return place.height; }
    void setLeft(int twips);
    void setTop(int twips);
    void move(int left, int top);
    void setSize(int width, int height);

    // The control's own visibility, whether or not its window is shown.
    bool visible() const;
    void setVisible(bool on);

    void setFont(const QFont& font);

protected:
    Control(QWidget* widget, Parent parent, const char* name, Place design);
    void applyGeometry();

    QWidget* w;
    Place place;
};

class CommandButton : public Control {
public:
    enum class Style { Standard, Graphical };
    CommandButton(Parent parent, const char* name, const QString& caption, Place design,
                  double fontPoints, Style style = Style::Standard, Colour backColour = -1);

    QString caption() const;
    void setCaption(const QString& text);
    void onClick(Handler h);
    void click();  // as a press of the button by the pupil
};

class OptionButton : public Control {
public:
    OptionButton(Parent parent, const char* name, const QString& caption, Place design,
                 double fontPoints);

    QString caption() const;
    void setCaption(const QString& text);

    bool value() const;
    // True selects this option, clears the others of its container and
    // raises Click; false clears it and raises nothing.
    void setValue(bool on);
    void onClick(Handler h);
    // A caption too long for one line goes on over the next ones, within
    // the control's width (off unless asked for).
    void setWordWrap(bool on);

private:
    friend class OptionWidget;
    Handler click;
};

class CheckBox : public Control {
public:
    enum class Style { Standard, Graphical };
    CheckBox(Parent parent, const char* name, const QString& caption, Place design,
             double fontPoints, Style style = Style::Standard);

    QString caption() const;
    void setCaption(const QString& text);

    // 0 unticked, 1 ticked. A change from code raises Click; setting the
    // value it already holds raises nothing.
    int value() const;
    void setValue(int v);
    void onClick(Handler h);

private:
    Handler click;
};

class Frame : public Control {
public:
    Frame(Parent parent, const char* name, const QString& caption, Place design,
          double fontPoints = 0);

    QString caption() const;
    void onClick(Handler h);
    // Coordinates in twips from the frame's own top-left corner.
    void onMouseDown(MouseHandler h);
    void onMouseMove(MouseHandler h);
    void onMouseUp(MouseHandler h);
};

class Label : public Control {
public:
    Label(Parent parent, const char* name, const QString& caption, Place design,
          double fontPoints, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

    QString caption() const;
    void setCaption(const QString& text);
    Colour foreColour() const;
    Colour backColour() const;
    void setForeColour(Colour c);
    void setBackColour(Colour c);
    void onClick(Handler h);
};

class Image : public Control {
public:
    // A picture shown at its own size makes the box take that size.
    Image(Parent parent, const char* name, const QImage& picture, Place design, bool stretch);

    const QImage& picture() const;
    void onClick(Handler h);
};

class HScrollBar : public Control {
public:
    HScrollBar(Parent parent, const char* name, Place design, int minimum, int maximum, int value);

    // Follows the thumb while it is dragged.
    int value() const;
    void setValue(int v);  // raises Change when the value changes
    int minimum() const;
    int maximum() const;
    // Raised whenever the value changes, but not while the thumb is dragged:
    // a drag raises it once, when the thumb is let go.
    void onChange(Handler h);
};

class TextBox : public Control {
public:
    TextBox(Parent parent, const char* name, const QString& text, Place design, double fontPoints);

    QString text() const;
    void setText(const QString& t);
    void onClick(Handler h);
};

} // namespace app
