/*
 * Finds an embedded JPEG by a linear scan of the table, decodes it on first request and keeps the
 * result for later calls.
 */
#include "toolkit/Pictures.h"

#include <QHash>

#include <cstddef>

// Generated at build time from the pictures generator's output.
namespace embedded {
struct Picture {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};
extern const Picture pictures[];
extern const std::size_t pictureCount;
} // namespace embedded

namespace app {

QImage picture(const QString& name)
{
    static QHash<QString, QImage> decoded;
    if (auto it = decoded.constFind(name); it != decoded.constEnd())
        return *it;
    for (std::size_t i = 0; i < embedded::pictureCount; ++i) {
        const auto& p = embedded::pictures[i];
        if (name == QLatin1String(p.name)) {
            // Data that fails to decode gives a null image, which is cached like any other.
            QImage image = QImage::fromData(p.data, static_cast<int>(p.size), "JPG")
                               .convertToFormat(QImage::Format_RGB32);
            decoded.insert(name, image);
            return image;
        }
    }
    // An unknown name is not cached, so asking again repeats the whole scan.
    return {};
}

} // namespace app
