#pragma once
// The pictures built into the program (drawn by the generator in assets/
// and embedded as JPEG at build time), looked up by name.

#include <QImage>
#include <QString>

namespace app {

// The decoded picture, or a null image when no picture has that name.
QImage picture(const QString& name);

} // namespace app
