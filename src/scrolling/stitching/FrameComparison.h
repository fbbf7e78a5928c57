#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <optional>

namespace lumadex {

// A frame reduced to 64 x 64 grey cells, each the mean of the pixels it covers.
using FrameThumbnail = std::array<std::uint8_t, 64 * 64>;

// None for an empty frame.
std::optional<FrameThumbnail> makeFrameThumbnail(const QImage& frame);

// 1 - mean absolute difference of two thumbnails / 255: 1 for frames that look the same.
double thumbnailSimilarity(const FrameThumbnail& a, const FrameThumbnail& b);

// The row of the current frame where the appended part starts, given that the content moved by
// `deltaY` rows and the current frame's first `overlap` rows (below a fixed top band of
// `fixedTop` rows) repeat the previous frame: the row of the search window just above the
// default (two rows inside the overlap) where the two frames agree best, so that a cut never
// runs through a line of text that changed. `blendHeight` sets the window; `columnTarget` the
// columns sampled per row.
int findCutRow(const QImage& previous, const QImage& current, int deltaY, int overlap, int fixedTop,
               int blendHeight, int columnTarget);

// The content's shift measured again at full resolution among deltaY - 1, deltaY and
// deltaY + 1: an estimate made on a reduced frame is a whole number of reduced rows and may miss
// by one frame row, which would repeat or drop a row of the page. Rows of the fixed bands are
// left out. Keeps deltaY unless a neighbour matches clearly better.
int refineShift(const QImage& previous, const QImage& current, int deltaY, int fixedTop,
                int fixedBottom);

// How many rows at the top (or bottom) edge, at most `limit`, are the same in both frames:
// the part of a reported fixed band that really stayed in place.
int unchangedEdgeRows(const QImage& previous, const QImage& current, int limit, bool fromBottom);

} // namespace lumadex
