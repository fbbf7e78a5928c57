#include "render/BlurredRoundedRect.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumadex {

namespace {

// The table covers z in [-kReach, kReach]; linear steps keep its error below 1e-6.
constexpr double kReach = 8;
constexpr int kSteps = 8192;

const std::array<float, kSteps + 2>& cdfTable() {
    static const auto table = [] {
        std::array<float, kSteps + 2> t{};
        for (int i = 0; i <= kSteps + 1; ++i) {
            const double z = -kReach + 2 * kReach * i / kSteps;
            t[static_cast<std::size_t>(i)] =
                static_cast<float>(0.5 * std::erfc(-z / std::sqrt(2.0)));
        }
        return t;
    }();
    return table;
}

// The standard normal distribution function, from the table: the Gaussian's integral up to z.
float normalCdf(double z) {
    if (!(z > -kReach)) {
        return 0;
    }
    if (z >= kReach) {
        return 1;
    }
    const double position = (z + kReach) * (kSteps / (2 * kReach));
    const int i = static_cast<int>(position);
    const auto f = static_cast<float>(position - i);
    const auto& table = cdfTable();
    return table[static_cast<std::size_t>(i)] +
           f * (table[static_cast<std::size_t>(i) + 1] - table[static_cast<std::size_t>(i)]);
}

} // namespace

BlurredRoundedRect::BlurredRoundedRect(const QRectF& rect, double radius, double sigma,
                                       QPointF offset, const QRect& area)
    : rect_(rect.normalized()), radius_(std::clamp(std::isfinite(radius) ? radius : 0.0, 0.0,
                                                   std::min(rect.width(), rect.height()) / 2)),
      sigma_(std::max(sigma, 0.25)), offset_(offset), area_(area) {
    // The blurred rectangle: one profile per column times one per row. Pixel centres are taken
    // in the rectangle's own frame (before the shadow's offset).
    columnProfile_.resize(static_cast<std::size_t>(std::max(0, area.width())));
    for (int i = 0; i < area.width(); ++i) {
        const double x = area.left() + i + 0.5 - offset.x();
        columnProfile_[static_cast<std::size_t>(i)] =
            normalCdf((rect_.right() - x) / sigma_) - normalCdf((rect_.left() - x) / sigma_);
    }
    rowProfile_.resize(static_cast<std::size_t>(std::max(0, area.height())));
    for (int i = 0; i < area.height(); ++i) {
        const double y = area.top() + i + 0.5 - offset.y();
        rowProfile_[static_cast<std::size_t>(i)] =
            normalCdf((rect_.bottom() - y) / sigma_) - normalCdf((rect_.top() - y) / sigma_);
    }
    if (radius_ > 0) {
        // Strips of at most one pixel (a quarter of the deviation for narrow blurs), at most
        // 128 of them: far thinner than the blur.
        const double height = std::min(1.0, sigma_ / 4);
        strips_ = std::clamp(static_cast<int>(std::ceil(radius_ / height)), 1, 128);
        addCorner(rect_.left(), rect_.top(), false, false);
        addCorner(rect_.right(), rect_.top(), true, false);
        addCorner(rect_.left(), rect_.bottom(), false, true);
        addCorner(rect_.right(), rect_.bottom(), true, true);
    }
}

// A corner's cut-out (the square of side R at the corner minus the quarter circle) in the
// corner's own frame: a runs inward from the corner along x, b along y. Strip j covers
// b in [j h, (j + 1) h) and a in [0, w_j), where w_j is the cut-out's width at the strip's
// middle. Its blurred coverage at (a, b) is the sum over strips of
// (Phi((j+1)h - b) - Phi(j h - b)) (Phi(w_j - a) - Phi(-a)), lengths divided by sigma.
void BlurredRoundedRect::addCorner(double cornerX, double cornerY, bool mirrorX, bool mirrorY) {
    const double r = radius_;
    const double reach = 3 * sigma_ + 1;
    // Device columns and rows where the cut-out's blur is felt: within reach of its square.
    const double lowX = (mirrorX ? cornerX - r : cornerX) - reach + offset_.x();
    const double lowY = (mirrorY ? cornerY - r : cornerY) - reach + offset_.y();
    const double span = r + 2 * reach;
    const auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    const int x0 = std::max(area_.left(), whole(std::floor(lowX)));
    const int x1 = std::min(area_.right() + 1, whole(std::ceil(lowX + span)));
    const int y0 = std::max(area_.top(), whole(std::floor(lowY)));
    const int y1 = std::min(area_.bottom() + 1, whole(std::ceil(lowY + span)));
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    Corner corner;
    corner.firstColumn = x0;
    corner.columns = x1 - x0;
    corner.firstRow = y0;
    corner.rows = y1 - y0;
    const double h = r / strips_;
    corner.columnTerms.resize(static_cast<std::size_t>(strips_) * corner.columns);
    corner.rowWeights.resize(static_cast<std::size_t>(strips_) * corner.rows);
    for (int j = 0; j < strips_; ++j) {
        const double middle = (j + 0.5) * h; // distance from the corner's edge along b
        const double w = r - std::sqrt(std::max(0.0, r * r - (r - middle) * (r - middle)));
        for (int i = 0; i < corner.columns; ++i) {
            const double x = x0 + i + 0.5 - offset_.x();
            const double a = mirrorX ? cornerX - x : x - cornerX;
            corner.columnTerms[static_cast<std::size_t>(j) * corner.columns + i] =
                normalCdf((w - a) / sigma_) - normalCdf(-a / sigma_);
        }
        for (int i = 0; i < corner.rows; ++i) {
            const double y = y0 + i + 0.5 - offset_.y();
            const double b = mirrorY ? cornerY - y : y - cornerY;
            corner.rowWeights[static_cast<std::size_t>(j) * corner.rows + i] =
                normalCdf(((j + 1) * h - b) / sigma_) - normalCdf((j * h - b) / sigma_);
        }
    }
    corners_.push_back(std::move(corner));
}

void BlurredRoundedRect::row(int y, int left, int width, float* out) const {
    const float py = rowProfile_[static_cast<std::size_t>(y - area_.top())];
    const float* px = columnProfile_.data() + (left - area_.left());
    for (int i = 0; i < width; ++i) {
        out[i] = px[i] * py;
    }
    for (const Corner& corner : corners_) {
        const int ry = y - corner.firstRow;
        if (ry < 0 || ry >= corner.rows) {
            continue;
        }
        const int from = std::max(left, corner.firstColumn);
        const int to = std::min(left + width, corner.firstColumn + corner.columns);
        if (to <= from) {
            continue;
        }
        float* target = out + (from - left);
        const int count = to - from;
        for (int j = 0; j < strips_; ++j) {
            const float weight = corner.rowWeights[static_cast<std::size_t>(j) * corner.rows + ry];
            if (weight < 1e-7f) {
                continue;
            }
            const float* terms = corner.columnTerms.data() +
                                 static_cast<std::size_t>(j) * corner.columns +
                                 (from - corner.firstColumn);
            for (int i = 0; i < count; ++i) {
                target[i] -= weight * terms[i];
            }
        }
    }
}

void BlurredRoundedRect::hidden(int y, int left, int width, std::uint8_t* out) const {
    std::fill(out, out + width, std::uint8_t{0});
    // Whole pixels at least one pixel inside the outline; rows near the top and bottom edges
    // are shortened by the corner radius.
    const double top = y;
    const double bottom = y + 1.0;
    if (top < rect_.top() + 1 || bottom > rect_.bottom() - 1) {
        return;
    }
    const bool inCorners = top < rect_.top() + radius_ || bottom > rect_.bottom() - radius_;
    const double inset = (inCorners ? radius_ : 0) + 1;
    const double first = std::ceil(std::clamp(rect_.left() + inset, -1e9, 1e9));
    const double last = std::floor(std::clamp(rect_.right() - inset, -1e9, 1e9));
    const int from = std::max(left, static_cast<int>(first));
    const int to = std::min(left + width, static_cast<int>(last));
    if (to > from) {
        std::fill(out + (from - left), out + (to - left), std::uint8_t{1});
    }
}

} // namespace lumadex
