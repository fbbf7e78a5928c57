#include "scrolling/stitching/StitchSegment.h"

#include "scrolling/stitching/StitchPng.h"

#include <algorithm>

namespace lumadex {

std::int64_t StitchSegment::storageBytes() const {
    if (const auto* png = std::get_if<QByteArray>(&storage)) {
        return png->size();
    }
    const auto& image = std::get<QImage>(storage);
    return static_cast<std::int64_t>(image.bytesPerLine()) * image.height();
}

namespace {

// A strip stored as PNG, or as a bitmap copy when PNG is off or fails.
std::optional<StitchSegment> storeStrip(const QImage& strip, bool compress) {
    if (strip.isNull()) {
        return std::nullopt;
    }
    if (compress) {
        if (std::optional<QByteArray> png = encodeStitchPng(strip)) {
            return StitchSegment{std::move(*png), strip.width(), strip.height()};
        }
    }
    // copy() and convertToFormat() give pixels of their own, never the frame's buffer.
    QImage copy = strip.format() == QImage::Format_ARGB32_Premultiplied
                      ? strip.copy()
                      : strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (copy.isNull()) {
        return std::nullopt;
    }
    return StitchSegment{copy, copy.width(), copy.height()};
}

} // namespace

std::optional<StitchSegment> makeStitchSegment(const QImage& frame, int row, int height,
                                               bool compress) {
    if (row < 0 || height <= 0 || row + height > frame.height()) {
        return std::nullopt;
    }
    // A strip of whole rows shares the frame's buffer without copying; storeStrip copies.
    const QImage strip(frame.constScanLine(row), frame.width(), height,
                       static_cast<qsizetype>(frame.bytesPerLine()), frame.format());
    return storeStrip(strip, compress);
}

std::optional<StitchSegment> compressStitchSegment(const StitchSegment& segment) {
    if (segment.isPng()) {
        return segment;
    }
    return storeStrip(std::get<QImage>(segment.storage), true);
}

std::optional<QImage> decodeStitchSegment(const StitchSegment& segment) {
    if (const auto* png = std::get_if<QByteArray>(&segment.storage)) {
        return decodeStitchPng(*png);
    }
    return std::get<QImage>(segment.storage);
}

std::optional<StitchContent> trimStitchContent(const StitchContent& content, std::int64_t rows,
                                               bool compress) {
    StitchContent trimmed = content;
    std::int64_t left = std::clamp<std::int64_t>(rows, 0, trimmed.height);
    while (left > 0 && !trimmed.segments.empty()) {
        const StitchSegment last = trimmed.segments.back();
        trimmed.segments.pop_back();
        if (left >= last.height) {
            left -= last.height;
            trimmed.height -= last.height;
            continue;
        }
        const std::optional<QImage> pixels = decodeStitchSegment(last);
        if (!pixels) {
            return std::nullopt;
        }
        const auto keep = static_cast<int>(last.height - left);
        std::optional<StitchSegment> shorter = makeStitchSegment(*pixels, 0, keep, compress);
        if (!shorter) {
            return std::nullopt;
        }
        trimmed.segments.push_back(std::move(*shorter));
        trimmed.height -= left;
        left = 0;
    }
    return trimmed;
}

} // namespace lumadex
