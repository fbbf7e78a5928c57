#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace lumadex {

// A horizontal strip of stitched content: the rows one frame added, or the fixed bottom band.
// Held as PNG data (small, decoded once when the result is drawn) or as a private bitmap copy.
// Copies share the immutable payload.
struct StitchSegment {
    std::variant<QByteArray, QImage> storage;
    int width = 0;
    int height = 0;

    bool isPng() const { return std::holds_alternative<QByteArray>(storage); }
    // Bytes the payload holds.
    std::int64_t storageBytes() const;
};

// The stitched content from the top, with its height.
struct StitchContent {
    std::vector<StitchSegment> segments;
    std::int64_t height = 0;
};

// Rows row ..< row + height of a frame as a segment independent of the frame's pixel buffer:
// PNG when `compress` is set (a bitmap copy when encoding fails), else a bitmap copy. None when
// the rows fall outside the frame or no copy can be made.
std::optional<StitchSegment> makeStitchSegment(const QImage& frame, int row, int height,
                                               bool compress);

// The segment as PNG: a PNG one as it is, a bitmap coded (it stays a bitmap when coding fails,
// as in makeStitchSegment). None when no copy can be made.
std::optional<StitchSegment> compressStitchSegment(const StitchSegment& segment);

// The segment's pixels in Format_ARGB32_Premultiplied; none when its PNG cannot be decoded.
std::optional<QImage> decodeStitchSegment(const StitchSegment& segment);

// The content with `rows` rows removed from its bottom (a negative count trims nothing, more rows
// than it holds empty it). A segment cut part way is stored again like a new one. None when that
// segment cannot be decoded or stored; the given content is never changed.
std::optional<StitchContent> trimStitchContent(const StitchContent& content, std::int64_t rows,
                                               bool compress);

} // namespace lumadex
