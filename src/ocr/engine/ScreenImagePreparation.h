#pragma once

#include <QImage>
#include <opencv2/core.hpp>

namespace lumadex::screenimage {

// The image in grey, 8 bits a pixel.
cv::Mat grey(const QImage& image);

// Inverts every area whose background is dark (light text on a dark sidebar, a coloured
// button), so that all text reads dark on light, and stretches their background to white. The
// background of each 16-pixel tile is its median; dark tiles joined into regions at least two
// tiles wide and high are found, and in each the pixels of its background colour with the text
// they enclose are inverted. Glyph strokes are too thin to darken a tile, so dark text on the
// page is never inverted.
void invertDarkBackgrounds(cv::Mat& grey);

// A crop of `grey` scaled up twice with Lanczos filtering, for small or doubtful lines.
cv::Mat enlargedCrop(const cv::Mat& grey, const cv::Rect& area);

} // namespace lumadex::screenimage
