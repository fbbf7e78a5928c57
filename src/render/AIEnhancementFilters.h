#pragma once

#include <functional>
#include <opencv2/core.hpp>
#include <optional>
#include <vector>

// The image filters behind the enhancement modes, written with OpenCV. Every filter takes and
// returns 8-bit BGRA with premultiplied alpha (the memory layout of QImage's
// Format_ARGB32_Premultiplied on little-endian machines) and leaves its input untouched.
// Colour work happens on un-premultiplied values scaled to 0...1 and is clamped to that range.
namespace lumadex::enhancement {

// Unsharp masking of the luminance only: the detail of the luminance (its difference from a
// Gaussian blur of the given radius) times `sharpness` is added equally to red, green and blue, so
// hue and chroma stay as they are. Sharpness 0 leaves the image unchanged; 2 is the strongest.
cv::Mat sharpenLuminance(const cv::Mat& image, double sharpness, double radius = 1.69);

// Noise reduction: luminance and colour changes smaller than `noiseLevel` (a fraction of the full
// range, 0...0.1) count as noise and are smoothed by non-local means; the remaining changes are
// edges, whose luminance detail is sharpened by `sharpness` (0...2). Level 0 smooths nothing.
cv::Mat reduceNoise(const cv::Mat& image, double noiseLevel, double sharpness);

// Vibrance: raises (amount > 0) or lowers (amount < 0) the saturation, the more the less saturated
// a colour already is, so strong colours and skin tones change least. Greys stay grey. -1...1.
cv::Mat vibrance(const cv::Mat& image, double amount);

// Colour controls: saturation (0 grey, 1 unchanged, up to 2) mixes each colour with its
// luminance; brightness (-1...1) is added; contrast (1 unchanged, 0.25...4) scales the distance
// from mid grey. Greys stay grey.
cv::Mat colorControls(const cv::Mat& image, double saturation, double brightness, double contrast);

// Lanczos resampling (an 8 x 8 windowed sinc): the height scaled by `scale`, the width by
// `scale` x `aspectRatio` (an extra horizontal factor), each rounded to whole pixels and at
// least 1. Works on premultiplied values so no dark fringes appear at transparent edges. Returns an
// empty matrix when the result would be too large to address.
cv::Mat lanczosScale(const cv::Mat& image, double scale, double aspectRatio);

// A cross-fade: `time` 0 gives `source`, 1 gives `target`; both have the same size.
cv::Mat dissolve(const cv::Mat& source, const cv::Mat& target, double time);

// One proposed automatic adjustment; it returns nothing when it has nothing to change.
using AutoAdjustment = std::function<std::optional<cv::Mat>(const cv::Mat&)>;

// The automatic adjustments proposed for an image, to be applied in order: a tone stretch that
// maps the darkest and brightest luminance (ignoring the outer 0.5 % on each side) to black and
// white, and a moderate vibrance boost when the image holds colour.
std::vector<AutoAdjustment> autoAdjustmentFilters(const cv::Mat& image);

} // namespace lumadex::enhancement
