#pragma once

#include <QImage>
#include <opencv2/core.hpp>

namespace lumadex::screenimage {

// The image in grey, 8 bits a pixel.
cv::Mat grey(const QImage& image);

// Inverts every area whose background is dark (light text on a dark sidebar, a coloured
// button), so that all text reads dark on light. The background of each 8-pixel tile is its
// median; dark tiles joined into regions at least three tiles wide and high are inverted, so a
// bold glyph alone never is.
void invertDarkBackgrounds(cv::Mat& grey);

// A crop of `grey` scaled up twice with Lanczos filtering, for small or doubtful lines.
cv::Mat enlargedCrop(const cv::Mat& grey, const cv::Rect& area);

} // namespace lumadex::screenimage
