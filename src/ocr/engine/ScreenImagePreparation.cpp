#include "ocr/engine/ScreenImagePreparation.h"

#include <opencv2/imgproc.hpp>

#include <array>

namespace lumadex::screenimage {

namespace {

constexpr int tileSize = 8;
constexpr int darkBackground = 128;
constexpr int smallestRegionInTiles = 3;

int medianOf(const cv::Mat& tile) {
    std::array<int, 256> histogram{};
    for (int y = 0; y < tile.rows; ++y) {
        const uchar* row = tile.ptr<uchar>(y);
        for (int x = 0; x < tile.cols; ++x) {
            ++histogram[row[x]];
        }
    }
    const int half = tile.rows * tile.cols / 2;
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
    cv::Mat dark(rows, columns, CV_8UC1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            dark.at<uchar>(row, column) =
                medianOf(grey(tileRect(column, row, grey))) < darkBackground ? 1 : 0;
        }
    }
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centroids;
    const int regions = cv::connectedComponentsWithStats(dark, labels, stats, centroids, 8);
    for (int region = 1; region < regions; ++region) {
        if (stats.at<int>(region, cv::CC_STAT_WIDTH) < smallestRegionInTiles ||
            stats.at<int>(region, cv::CC_STAT_HEIGHT) < smallestRegionInTiles) {
            continue;
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (labels.at<int>(row, column) == region) {
                    cv::Mat tile = grey(tileRect(column, row, grey));
                    cv::bitwise_not(tile, tile);
                }
            }
        }
    }
}

cv::Mat enlargedCrop(const cv::Mat& grey, const cv::Rect& area) {
    cv::Mat enlarged;
    cv::resize(grey(area & cv::Rect(0, 0, grey.cols, grey.rows)), enlarged, cv::Size(), 2.0, 2.0,
               cv::INTER_LANCZOS4);
    return enlarged;
}

} // namespace lumadex::screenimage
