#include "render/AIEnhancementFilters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

namespace lumadex::enhancement {

namespace {

// Rec. 709 luma weights, the ones the colour controls and vibrance measure luminance with.
constexpr float kLumaRed = 0.2126f;
constexpr float kLumaGreen = 0.7152f;
constexpr float kLumaBlue = 0.0722f;

float luma(const cv::Vec4f& bgra) {
    return kLumaRed * bgra[2] + kLumaGreen * bgra[1] + kLumaBlue * bgra[0];
}

// 8-bit premultiplied BGRA -> float BGRA in 0...1 with the colour divided by alpha.
cv::Mat toStraightFloat(const cv::Mat& premultiplied) {
    cv::Mat out(premultiplied.size(), CV_32FC4);
    premultiplied.forEach<cv::Vec4b>([&out](const cv::Vec4b& in, const int* pos) {
        cv::Vec4f& px = out.at<cv::Vec4f>(pos[0], pos[1]);
        const float alpha = in[3];
        if (alpha <= 0.0f) {
            px = cv::Vec4f(0, 0, 0, 0);
            return;
        }
        px = cv::Vec4f(in[0] / alpha, in[1] / alpha, in[2] / alpha, alpha / 255.0f);
    });
    return out;
}

// The inverse: clamps the colour to 0...1, multiplies it by alpha and rounds to 8 bits.
cv::Mat toPremultiplied8(const cv::Mat& straight) {
    cv::Mat out(straight.size(), CV_8UC4);
    straight.forEach<cv::Vec4f>([&out](const cv::Vec4f& in, const int* pos) {
        const float alpha = std::clamp(in[3], 0.0f, 1.0f) * 255.0f;
        cv::Vec4b& px = out.at<cv::Vec4b>(pos[0], pos[1]);
        for (int c = 0; c < 3; ++c) {
            px[c] = cv::saturate_cast<uchar>(std::clamp(in[c], 0.0f, 1.0f) * alpha);
        }
        px[3] = cv::saturate_cast<uchar>(alpha);
    });
    return out;
}

// The luminance plane of straight float BGRA.
cv::Mat lumaPlane(const cv::Mat& straight) {
    cv::Mat y(straight.size(), CV_32FC1);
    straight.forEach<cv::Vec4f>(
        [&y](const cv::Vec4f& px, const int* pos) { y.at<float>(pos[0], pos[1]) = luma(px); });
    return y;
}

// Adds `delta` (one value per pixel) to red, green and blue of straight float BGRA, in place.
void addToColour(cv::Mat& straight, const cv::Mat& delta) {
    straight.forEach<cv::Vec4f>([&delta](cv::Vec4f& px, const int* pos) {
        const float d = delta.at<float>(pos[0], pos[1]);
        px[0] += d;
        px[1] += d;
        px[2] += d;
    });
}

// The detail of the luminance: its difference from a Gaussian blur of the given radius.
cv::Mat lumaDetail(const cv::Mat& y, double radius) {
    cv::Mat blurred;
    cv::GaussianBlur(y, blurred, cv::Size(), std::max(radius, 0.1), 0, cv::BORDER_REPLICATE);
    return y - blurred;
}

} // namespace

cv::Mat sharpenLuminance(const cv::Mat& image, double sharpness, double radius) {
    cv::Mat straight = toStraightFloat(image);
    cv::Mat delta = lumaDetail(lumaPlane(straight), radius) * sharpness;
    addToColour(straight, delta);
    return toPremultiplied8(straight);
}

cv::Mat reduceNoise(const cv::Mat& image, double noiseLevel, double sharpness) {
    cv::Mat straight = toStraightFloat(image);
    if (noiseLevel > 0.0) {
        // Non-local means averages each pixel with the pixels whose 7 x 7 neighbourhood looks
        // alike (searched within 21 x 21). Its filter strength h is in 8-bit units, so the noise
        // level, a fraction of the full range, becomes noiseLevel x 255 for luminance and colour
        // alike: differences below it are smoothed, larger ones (edges) kept.
        cv::Mat bgr8;
        cv::Mat alpha;
        cv::Mat straight8;
        straight.convertTo(straight8, CV_8UC4, 255.0);
        cv::cvtColor(straight8, bgr8, cv::COLOR_BGRA2BGR);
        cv::extractChannel(straight, alpha, 3);
        const float h = static_cast<float>(noiseLevel * 255.0);
        cv::Mat denoised;
        cv::fastNlMeansDenoisingColored(bgr8, denoised, h, h, 7, 21);
        cv::Mat denoisedFloat;
        denoised.convertTo(denoisedFloat, CV_32FC3, 1.0 / 255.0);
        std::array<cv::Mat, 4> planes;
        cv::split(denoisedFloat, planes.data());
        planes[3] = alpha;
        cv::merge(planes.data(), planes.size(), straight);
    }
    if (sharpness > 0.0) {
        // Edges are the luminance changes above the noise level; only they are sharpened, so
        // the smoothed areas do not get their grain back.
        cv::Mat detail = lumaDetail(lumaPlane(straight), 1.69);
        const float threshold = static_cast<float>(noiseLevel);
        const float amount = static_cast<float>(sharpness);
        detail.forEach<float>([threshold, amount](float& d, const int*) {
            d = std::abs(d) > threshold ? d * amount : 0.0f;
        });
        addToColour(straight, detail);
    }
    return toPremultiplied8(straight);
}

cv::Mat vibrance(const cv::Mat& image, double amount) {
    cv::Mat straight = toStraightFloat(image);
    const float a = static_cast<float>(amount);
    straight.forEach<cv::Vec4f>([a](cv::Vec4f& px, const int*) {
        const float hi = std::max({px[0], px[1], px[2]});
        const float lo = std::min({px[0], px[1], px[2]});
        // The saturation factor shrinks as the colour's own saturation (hi - lo) grows.
        const float factor = 1.0f + a * (1.0f - (hi - lo));
        const float y = luma(px);
        for (int c = 0; c < 3; ++c) {
            px[c] = y + (px[c] - y) * factor;
        }
    });
    return toPremultiplied8(straight);
}

cv::Mat colorControls(const cv::Mat& image, double saturation, double brightness, double contrast) {
    cv::Mat straight = toStraightFloat(image);
    const float s = static_cast<float>(saturation);
    const float b = static_cast<float>(brightness);
    const float k = static_cast<float>(contrast);
    straight.forEach<cv::Vec4f>([s, b, k](cv::Vec4f& px, const int*) {
        const float y = luma(px);
        for (int c = 0; c < 3; ++c) {
            const float saturated = y + (px[c] - y) * s;
            px[c] = (saturated + b - 0.5f) * k + 0.5f;
        }
    });
    return toPremultiplied8(straight);
}

cv::Mat lanczosScale(const cv::Mat& image, double scale, double aspectRatio) {
    const double width = std::round(image.cols * scale * aspectRatio);
    const double height = std::round(image.rows * scale);
    constexpr double kLargest = 1 << 16;
    if (!(width <= kLargest && height <= kLargest)) {
        return {};
    }
    const cv::Size size(std::max(1, static_cast<int>(width)),
                        std::max(1, static_cast<int>(height)));
    // OpenCV weighs 8-bit input with float coefficients that sum to one, so a flat area stays
    // flat; the kernel's ringing can push a colour above its alpha, which premultiplied values
    // must never exceed, so colour is clamped to alpha afterwards.
    cv::Mat out;
    cv::resize(image, out, size, 0, 0, cv::INTER_LANCZOS4);
    out.forEach<cv::Vec4b>([](cv::Vec4b& px, const int*) {
        for (int c = 0; c < 3; ++c) {
            px[c] = std::min(px[c], px[3]);
        }
    });
    return out;
}

cv::Mat dissolve(const cv::Mat& source, const cv::Mat& target, double time) {
    cv::Mat out;
    cv::addWeighted(source, 1.0 - time, target, time, 0.0, out);
    return out;
}

std::vector<AutoAdjustment> autoAdjustmentFilters(const cv::Mat& image) {
    std::vector<AutoAdjustment> filters;
    const cv::Mat straight = toStraightFloat(image);

    // Luminance histogram of the visible pixels, in 256 bins.
    std::array<long long, 256> histogram{};
    long long visible = 0;
    double saturationSum = 0.0;
    for (int row = 0; row < straight.rows; ++row) {
        const auto* px = straight.ptr<cv::Vec4f>(row);
        for (int col = 0; col < straight.cols; ++col) {
            if (px[col][3] <= 0.0f) {
                continue;
            }
            const int bin =
                std::clamp(static_cast<int>(std::lround(luma(px[col]) * 255.0f)), 0, 255);
            ++histogram[static_cast<std::size_t>(bin)];
            ++visible;
            saturationSum += std::max({px[col][0], px[col][1], px[col][2]}) -
                             std::min({px[col][0], px[col][1], px[col][2]});
        }
    }
    if (visible == 0) {
        return filters;
    }

    // Tone stretch between the 0.5th and 99.5th luminance percentiles.
    const long long clip = visible / 200;
    int low = 0;
    for (long long seen = 0; low < 255; ++low) {
        seen += histogram[static_cast<std::size_t>(low)];
        if (seen > clip) {
            break;
        }
    }
    int high = 255;
    for (long long seen = 0; high > 0; --high) {
        seen += histogram[static_cast<std::size_t>(high)];
        if (seen > clip) {
            break;
        }
    }
    // A flat image has no range to stretch; one that already spans the full range needs none.
    constexpr int kSmallestRange = 4;
    if (high - low >= kSmallestRange && (low > 0 || high < 255)) {
        const float black = low / 255.0f;
        const float gain = 255.0f / static_cast<float>(high - low);
        filters.emplace_back([black, gain](const cv::Mat& input) -> std::optional<cv::Mat> {
            cv::Mat work = toStraightFloat(input);
            work.forEach<cv::Vec4f>([black, gain](cv::Vec4f& px, const int*) {
                for (int c = 0; c < 3; ++c) {
                    px[c] = (px[c] - black) * gain;
                }
            });
            return toPremultiplied8(work);
        });
    }

    // A moderate vibrance boost for images that hold colour at all; greys gain nothing from it.
    constexpr double kMeanSaturationWithColour = 0.02;
    constexpr double kAutoVibrance = 0.25;
    if (saturationSum / static_cast<double>(visible) > kMeanSaturationWithColour) {
        filters.emplace_back([](const cv::Mat& input) -> std::optional<cv::Mat> {
            return vibrance(input, kAutoVibrance);
        });
    }
    return filters;
}

} // namespace lumadex::enhancement
