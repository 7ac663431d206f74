/*
 * Replaces the desktop's widget style and colours with fixed ones for the whole application.
 * useOneLook installs the style, then the palette that onePalette builds afresh on each call; no
 * state is kept between calls.
 */
#include "toolkit/Look.h"

#include <QApplication>
#include <QStyleFactory>

namespace app {

QPalette onePalette()
{
    const QColor window(239, 239, 239);
    const QColor black(0, 0, 0), white(255, 255, 255);
    const QColor greyedText(190, 190, 190);
    QPalette p;
    // Every role of every group is set, so that none follows a theme that
    // changes while the program runs.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Active and inactive windows share their colours, so losing the focus changes nothing;
        // only disabled controls differ.
        const bool on = group != QPalette::Disabled;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, on ? black : greyedText);
        // A disabled field drops from white to the window's grey 239 and blends into its
        // surroundings.
        p.setColor(group, QPalette::Base, on ? white : window);
        p.setColor(group, QPalette::AlternateBase, QColor(247, 247, 247));
        p.setColor(group, QPalette::Text, on ? black : greyedText);
        // Alpha 128 of 255 lets about half the background through: on the white base this black
        // shows as grey 127.
        p.setColor(group, QPalette::PlaceholderText, QColor(0, 0, 0, 128));
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, on ? black : greyedText);
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(202, 202, 202));
        p.setColor(group, QPalette::Mid, QColor(184, 184, 184));
        p.setColor(group, QPalette::Dark, on ? QColor(159, 159, 159) : greyedText);
        p.setColor(group, QPalette::Shadow, on ? QColor(118, 118, 118) : QColor(177, 177, 177));
        // The text on a selection stays white even when disabled, so this grey has to stay dark
        // enough to read it.
        p.setColor(group, QPalette::Highlight, on ? QColor(48, 140, 198) : QColor(145, 145, 145));
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::Link, QColor(0, 0, 255));
        p.setColor(group, QPalette::LinkVisited, QColor(255, 0, 255));
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
        p.setColor(group, QPalette::ToolTipText, black);
        p.setColor(group, QPalette::NoRole, black);
    }
    return p;
}

void useOneLook()
{
    // QApplication takes ownership of the style. Fusion paints from the palette, which some native
    // styles partly ignore.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(onePalette());
}

} // namespace app
