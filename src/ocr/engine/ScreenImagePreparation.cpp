#include "ocr/engine/ScreenImagePreparation.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>

namespace lumadex::screenimage {

namespace {

constexpr int tileSize = 16;
constexpr int darkBackground = 128;
constexpr int smallestRegionInTiles = 2;
constexpr int backgroundTolerance = 40;

// The median of the pixels of `values` (where `mask` is set, when given).
int medianOf(const cv::Mat& values, const cv::Mat& mask = {}) {
    std::array<int, 256> histogram{};
    int count = 0;
    for (int y = 0; y < values.rows; ++y) {
        const uchar* row = values.ptr<uchar>(y);
        for (int x = 0; x < values.cols; ++x) {
            if (mask.empty() || mask.at<uchar>(y, x) != 0) {
                ++histogram[row[x]];
                ++count;
            }
        }
    }
    const int half = count / 2;
    int seen = 0;
    for (int value = 0; value < 256; ++value) {
        seen += histogram[static_cast<std::size_t>(value)];
        if (seen > half) {
            return value;
        }
    }
    return 255;
}

cv::Rect tileRect(int column, int row, const cv::Mat& image) {
    return cv::Rect(column * tileSize, row * tileSize, tileSize, tileSize) &
           cv::Rect(0, 0, image.cols, image.rows);
}

// The pixels of a dark area: those of its background colour and all they enclose (the text),
// but not the page around it, however light.
cv::Mat backgroundWithEnclosedText(const cv::Mat& pixels, int background) {
    cv::Mat difference;
    cv::absdiff(pixels, cv::Scalar(background), difference);
    cv::Mat padded = cv::Mat::zeros(pixels.rows + 2, pixels.cols + 2, CV_8UC1);
    cv::Mat(difference <= backgroundTolerance)
        .copyTo(padded(cv::Rect(1, 1, pixels.cols, pixels.rows)));
    cv::floodFill(padded, cv::Point(0, 0), cv::Scalar(128));
    return padded(cv::Rect(1, 1, pixels.cols, pixels.rows)) != 128;
}

} // namespace

cv::Mat grey(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const cv::Mat view(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                       static_cast<std::size_t>(grey.bytesPerLine()));
    return view.clone();
}

void invertDarkBackgrounds(cv::Mat& grey) {
    const int columns = (grey.cols + tileSize - 1) / tileSize;
    const int rows = (grey.rows + tileSize - 1) / tileSize;
    cv::Mat tileMedians(rows, columns, CV_8UC1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            tileMedians.at<uchar>(row, column) =
                static_cast<uchar>(medianOf(grey(tileRect(column, row, grey))));
        }
    }
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centroids;
    const int regions =
        cv::connectedComponentsWithStats(tileMedians < darkBackground, labels, stats, centroids, 4);
    const cv::Mat original = grey.clone();
    for (int region = 1; region < regions; ++region) {
        const int width = stats.at<int>(region, cv::CC_STAT_WIDTH);
        const int height = stats.at<int>(region, cv::CC_STAT_HEIGHT);
        if (width < smallestRegionInTiles || height < smallestRegionInTiles) {
            continue;
        }
        const cv::Rect around = cv::Rect((stats.at<int>(region, cv::CC_STAT_LEFT) - 1) * tileSize,
                                         (stats.at<int>(region, cv::CC_STAT_TOP) - 1) * tileSize,
                                         (width + 2) * tileSize, (height + 2) * tileSize) &
                                cv::Rect(0, 0, grey.cols, grey.rows);
        const int background = medianOf(tileMedians, labels == region);
        const cv::Mat area = backgroundWithEnclosedText(original(around), background);
        // Inverted, the background turns light grey; stretched to white, the area reads as
        // plain text on the page instead of a box that layout analysis takes for a picture.
        cv::Mat inverted;
        cv::Mat(255 - original(around))
            .convertTo(inverted, -1, 255.0 / std::max(1, 255 - background));
        inverted.copyTo(grey(around), area);
    }
}

cv::Mat enlargedCrop(const cv::Mat& grey, const cv::Rect& area) {
    cv::Mat enlarged;
    cv::resize(grey(area & cv::Rect(0, 0, grey.cols, grey.rows)), enlarged, cv::Size(), 2.0, 2.0,
               cv::INTER_LANCZOS4);
    return enlarged;
}

} // namespace lumadex::screenimage
