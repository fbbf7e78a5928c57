#pragma once

#include "scrolling/stitching/StitchSegment.h"

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>

namespace lumadex {

enum class StitchRenderError {
    nothingToRender,  // no content, or no width
    outputTooLarge,   // beyond the byte limit
    storageExhausted, // no memory or disk for the pixels, or a strip could not be decoded
};

struct StitchRenderLimits {
    std::int64_t maximumOutputBytes = 0;
    // Results of at least this many bytes live in a memory-mapped temporary file.
    std::int64_t mappedRenderingThresholdBytes = 0;
};

// Draws the content's segments from the top and the footer at the very bottom into one image
// `width` pixels wide (Format_ARGB32_Premultiplied). A large result lives in the pages of an
// unlinked temporary file, so the system can write it out instead of holding it in memory;
// the image unmaps them when its last copy goes. A failure never gives a partial image.
std::expected<QImage, StitchRenderError>
renderStitchedImage(const StitchContent& content, const std::optional<StitchSegment>& footer,
                    int width, const StitchRenderLimits& limits);

// A shared, writable mapping of `byteCount` bytes backed by a new, already unlinked file
// "Lumadex-long-image.XXXXXX" in the temporary folder, its space reserved up front so that a
// full disk fails here and not with a fault while drawing. None when any step fails; the file
// descriptor is closed in every case (the mapping keeps the file).
uchar* makeMappedBuffer(std::size_t byteCount);

} // namespace lumadex
