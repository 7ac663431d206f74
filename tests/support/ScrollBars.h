#pragma once
// Where the parts of a scroll bar (arrows, track, thumb) are drawn, for
// tests that click and drag them.

#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

namespace scrollbars {

inline QRect partOf(QWidget* scrollBar, QStyle::SubControl part)
{
    auto* s = qobject_cast<QScrollBar*>(scrollBar);
    if (!s)
        qFatal("%s is no scroll bar", qPrintable(scrollBar->objectName()));
    QStyleOptionSlider option;
    option.initFrom(s);
    option.orientation = s->orientation();
    option.minimum = s->minimum();
    option.maximum = s->maximum();
    option.sliderPosition = s->sliderPosition();
    option.sliderValue = s->value();
    option.singleStep = s->singleStep();
    option.pageStep = s->pageStep();
    option.subControls = QStyle::SC_All;
    return s->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, s);
}

// The middle of the thumb, where a drag takes hold.
inline QPoint thumbOf(QWidget* scrollBar)
{
    return partOf(scrollBar, QStyle::SC_ScrollBarSlider).center();
}

} // namespace scrollbars
