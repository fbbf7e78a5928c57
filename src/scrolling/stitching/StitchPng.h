#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace lumadex {

// PNG coding of stitched strips, tuned for speed: zlib level 1 and no row filter (the library's
// filter search costs more than the rest together), since a strip is written once
// per frame and read once at the end. The 32-bit pixels are stored as they are in memory
// (premultiplied, read back into the same format), so a strip comes back bit for bit.
std::optional<QByteArray> encodeStitchPng(const QImage& image);
std::optional<QImage> decodeStitchPng(const QByteArray& data);

// Decodes a strip of exactly `width` x `height` pixels straight into rows of 32-bit pixels
// `bytesPerLine` apart; false, with the rows in an unknown state, when it is not such a strip.
bool decodeStitchPngInto(const QByteArray& data, int width, int height, uchar* pixels,
                         qsizetype bytesPerLine);

} // namespace lumadex
