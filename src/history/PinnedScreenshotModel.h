#pragma once

#include <QDateTime>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QUuid>

namespace lumadex {

// One pinned screenshot. Pins are never saved: they live until closed or until the program ends.
struct PinnedScreenshotModel {
    QUuid id;
    QImage image;         // shared with the caller (implicitly shared, not copied)
    double opacity = 1.0; // the window's opacity, applied once when the window is built
    QPointF position;     // (0, 0) at pinning; not updated when the window moves
    QSizeF size;          // the image's size, each side clamped to 100...1200 on its own
    QDateTime createdAt;

    // The image takes no part in the comparison.
    bool operator==(const PinnedScreenshotModel& other) const {
        return id == other.id && opacity == other.opacity && position == other.position &&
               size == other.size && createdAt == other.createdAt;
    }
};

} // namespace lumadex
