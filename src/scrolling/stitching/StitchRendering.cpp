#include "scrolling/stitching/StitchRendering.h"

#include "scrolling/stitching/StitchPng.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/mman.h>
#include <unistd.h>

namespace lumadex {

uchar* makeMappedBuffer(std::size_t byteCount) {
    if (byteCount < 1) {
        return nullptr;
    }
    QByteArray path = QFile::encodeName(QDir::tempPath() + "/Lumadex-long-image.XXXXXX");
    const int fd = mkstemp(path.data());
    if (fd < 0) {
        return nullptr;
    }
    // Nameless from here on: the file goes with its last user, even after a crash.
    unlink(path.constData());
    void* mapped = MAP_FAILED;
    if (posix_fallocate(fd, 0, static_cast<off_t>(byteCount)) == 0) {
        mapped = mmap(nullptr, byteCount, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    close(fd);
    return mapped == MAP_FAILED ? nullptr : static_cast<uchar*>(mapped);
}

namespace {

struct Mapping {
    uchar* data;
    std::size_t size;
};

void unmapImageBuffer(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->data, mapping->size);
    delete mapping;
}

// Copies a strip's rows into the image from row `top`; false when it cannot be decoded.
bool drawSegment(const StitchSegment& segment, QImage& target, std::int64_t top) {
    const auto* png = std::get_if<QByteArray>(&segment.storage);
    if (png != nullptr && segment.width == target.width() && top >= 0 &&
        top + segment.height <= target.height()) {
        // Straight into the result, without a decoded copy of the strip.
        return decodeStitchPngInto(*png, segment.width, segment.height,
                                   target.scanLine(static_cast<int>(top)), target.bytesPerLine());
    }
    const std::optional<QImage> pixels = decodeStitchSegment(segment);
    if (!pixels) {
        return false;
    }
    const auto bytes =
        static_cast<std::size_t>(std::min(pixels->width(), target.width())) * sizeof(quint32);
    const int rows = std::min<std::int64_t>(pixels->height(), target.height() - top);
    for (int y = 0; y < rows; ++y) {
        std::memcpy(target.scanLine(static_cast<int>(top) + y), pixels->constScanLine(y), bytes);
    }
    return true;
}

bool drawSegments(const StitchContent& content, const std::optional<StitchSegment>& footer,
                  QImage& target) {
    std::int64_t y = 0;
    for (const StitchSegment& segment : content.segments) {
        if (!drawSegment(segment, target, y)) {
            return false;
        }
        y += segment.height;
    }
    return !footer || drawSegment(*footer, target, target.height() - footer->height);
}

} // namespace

std::expected<QImage, StitchRenderError>
renderStitchedImage(const StitchContent& content, const std::optional<StitchSegment>& footer,
                    int width, const StitchRenderLimits& limits) {
    const std::int64_t total = content.height + (footer ? footer->height : 0);
    if (content.segments.empty() || width < 1 || total <= 0) {
        return std::unexpected(StitchRenderError::nothingToRender);
    }
    if (limits.maximumOutputBytes / (4 * static_cast<std::int64_t>(width)) < total ||
        total > std::numeric_limits<int>::max()) {
        return std::unexpected(StitchRenderError::outputTooLarge);
    }
    const auto height = static_cast<int>(total);
    const std::int64_t bytes = 4 * static_cast<std::int64_t>(width) * total;
    QImage image;
    if (bytes >= limits.mappedRenderingThresholdBytes) {
        uchar* buffer = makeMappedBuffer(static_cast<std::size_t>(bytes));
        if (buffer == nullptr) {
            return std::unexpected(StitchRenderError::storageExhausted);
        }
        // From here the image owns the mapping: every way out unmaps it with the image.
        image = QImage(buffer, width, height, 4 * width, QImage::Format_ARGB32_Premultiplied,
                       unmapImageBuffer, new Mapping{buffer, static_cast<std::size_t>(bytes)});
    } else {
        image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            return std::unexpected(StitchRenderError::storageExhausted);
        }
    }
    if (!drawSegments(content, footer, image)) {
        return std::unexpected(StitchRenderError::storageExhausted);
    }
    return image;
}

} // namespace lumadex
