#pragma once
// Where a drag of a scroll bar's thumb takes hold, for tests that drag it.

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

namespace thumb {

// The middle of the thumb of a scroll bar's widget.
inline QPoint middleOf(QWidget* scrollBar)
{
    auto* s = qobject_cast<QScrollBar*>(scrollBar);
    if (!s)
        qFatal("%s is no scroll bar", qPrintable(scrollBar->objectName()));
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.orientation = s->orientation();
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = s->sliderPosition();
    opt.sliderValue = s->value();
    opt.singleStep = s->singleStep();
    opt.pageStep = s->pageStep();
    opt.subControls = QStyle::SC_All;
    return s->style()
        ->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, s)
        .center();
}

} // namespace thumb
