#include "render/ReusedBitmaps.h"

#include "render/RenderBitmap.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace lumadex {

namespace {

std::int64_t bytesFor(QSize size) {
    return std::int64_t{size.width()} * size.height() * 4;
}

// A picture of `size` over the start of `block`'s memory, which it holds until its last copy
// goes. `block` must be held by nobody else, so that taking its bits copies nothing.
QImage pictureIn(QImage& block, QSize size) {
    uchar* bits = block.bits();
    auto* holder = new QImage(block);
    return QImage(
        bits, size.width(), size.height(), static_cast<qsizetype>(size.width()) * 4,
        QImage::Format_ARGB32_Premultiplied, [](void* info) { delete static_cast<QImage*>(info); },
        holder);
}

} // namespace

std::optional<QImage> ReusedBitmaps::take(QSize size, Fit fit) {
    if (size.isEmpty()) {
        return std::nullopt;
    }
    const std::int64_t needed = bytesFor(size);
    {
        const std::lock_guard lock(mutex_);
        // The smallest (or largest) free block that holds the picture.
        const auto better = [fit](const QImage& block, const QImage& than) {
            return fit == Fit::smallest ? block.sizeInBytes() < than.sizeInBytes()
                                        : block.sizeInBytes() > than.sizeInBytes();
        };
        QImage* best = nullptr;
        for (QImage& block : blocks_) {
            if (!block.isNull() && block.isDetached() && block.sizeInBytes() >= needed &&
                (best == nullptr || better(block, *best))) {
                best = &block;
            }
        }
        if (best != nullptr) {
            return pictureIn(*best, size);
        }
    }
    std::optional<QImage> fresh = makeRenderBitmap(size);
    if (!fresh) {
        return std::nullopt;
    }
    const std::lock_guard lock(mutex_);
    // A free block too small for this picture makes room first, else the oldest does (a held
    // one lives on with its holders).
    auto replaced = std::ranges::find_if(
        blocks_, [](const QImage& block) { return block.isNull() || block.isDetached(); });
    if (replaced == blocks_.end()) {
        replaced = blocks_.begin();
    }
    std::rotate(replaced, replaced + 1, blocks_.end());
    blocks_.back() = std::move(*fresh);
    return pictureIn(blocks_.back(), size);
}

} // namespace lumadex
