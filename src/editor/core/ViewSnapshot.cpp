#include "editor/core/ViewSnapshot.h"

#include "render/RenderingUtilities.h"

#include <QWidget>

namespace lumadex {

std::optional<QImage> snapshotView(QWidget& view) {
    const QSize size = view.sizeHint();
    if (size.width() <= 0 || size.height() <= 0) {
        return std::nullopt;
    }
    view.resize(size);
    view.ensurePolished();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return std::nullopt;
    }
    image.fill(Qt::transparent);
    view.render(&image);
    if (!hasVisiblePixels(image)) {
        return std::nullopt;
    }
    return image;
}

} // namespace lumadex
