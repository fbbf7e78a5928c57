#include "render/KeptStage.h"

#include <QPainter>

namespace lumadex {

void copyKeptPicture(const QImage& kept, QImage& target) {
    if (kept.size() == target.size() && kept.format() == target.format() &&
        kept.bytesPerLine() == target.bytesPerLine()) {
        std::memcpy(target.bits(), kept.constBits(), static_cast<std::size_t>(kept.sizeInBytes()));
        return;
    }
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), kept);
}

} // namespace lumadex
