#include "editor/annotation-views/AxisDashedLine.h"

#include "platform/ClipBands.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace lumadex {
namespace {

// Beyond these the line is left to the toolkit rather than built as one image.
constexpr int kMostPixelsAlong = 1 << 16;
constexpr int kMostPixelsAcross = 1 << 10;
constexpr double kFarthest = 1 << 30; // device pixels, within an int's reach

// The device pixels [first, first + size) and how much of each the intervals added cover.
struct Coverage {
    int first = 0;
    std::vector<double> amounts;

    static Coverage spanning(double from, double to) {
        Coverage coverage;
        coverage.first = static_cast<int>(std::floor(from));
        const int last = static_cast<int>(std::ceil(to));
        coverage.amounts.assign(static_cast<std::size_t>(std::max(0, last - coverage.first)), 0);
        return coverage;
    }
    int size() const { return static_cast<int>(amounts.size()); }
    void add(double from, double to) {
        if (to < from) {
            std::swap(from, to);
        }
        const auto firstPixel = static_cast<int>(std::floor(from));
        const int lastPixel = static_cast<int>(std::ceil(to)) - 1;
        if (lastPixel <= firstPixel) {
            addTo(firstPixel, to - from);
            return;
        }
        addTo(firstPixel, firstPixel + 1 - from);
        for (int pixel = firstPixel + 1; pixel < lastPixel; ++pixel) {
            addTo(pixel, 1);
        }
        addTo(lastPixel, to - lastPixel);
    }
    void addTo(int pixel, double amount) {
        const int index = pixel - first;
        if (index >= 0 && index < size()) {
            amounts[static_cast<std::size_t>(index)] += amount;
        }
    }
    double at(int index) const { return std::min(1.0, amounts[static_cast<std::size_t>(index)]); }
};

// A device coordinate on the rasteriser's grid of 1/64 pixel.
double onRasterGrid(double coordinate) {
    const double sixtyFourths = coordinate * 64;
    return static_cast<double>(static_cast<long long>(sixtyFourths >= 0 ? sixtyFourths + 0.5
                                                                        : sixtyFourths - 0.5)) /
           64;
}

// The toolkit's multiplication of a colour channel by an 8-bit coverage.
int byteMultiplied(int channel, int coverage) {
    const int t = channel * coverage + 0x80;
    return (t + (t >> 8)) >> 8;
}

// Empty (a solid line), or dashes and gaps of finite lengths with some dash in them.
bool isUsablePattern(std::span<const double> pattern) {
    if (pattern.empty()) {
        return true;
    }
    if (pattern.size() % 2 != 0) {
        return false;
    }
    double period = 0;
    double on = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (!std::isfinite(pattern[i]) || pattern[i] < 0) {
            return false;
        }
        period += pattern[i];
        on += i % 2 == 0 ? pattern[i] : 0;
    }
    return period > 0 && on > 0;
}

QPointF itemPoint(const AxisDashedLine& line, double along, double across) {
    return line.isHorizontal ? QPointF(along, across) : QPointF(across, along);
}

// The toolkit's dashed outline of the line, filled: right under any transform, and what the
// pixels below must equal.
void fillDashedOutline(QPainter& painter, const AxisDashedLine& line, const QColor& color) {
    QPainterPathStroker outline;
    outline.setWidth(line.width);
    outline.setCapStyle(Qt::FlatCap);
    if (!line.pattern.empty()) {
        QList<qreal> inWidths; // the stroker counts dashes in line widths
        for (const double length : line.pattern) {
            inWidths.append(length / line.width);
        }
        outline.setDashPattern(inWidths);
    }
    // Along the line the stretch stops at the limits; across, only a line at their edge reaches
    // past them and is clipped.
    const QRectF& limits = line.limits;
    const double from = std::max(line.from, line.isHorizontal ? limits.left() : limits.top());
    const double to = std::min(line.to, line.isHorizontal ? limits.right() : limits.bottom());
    if (!(to > from)) {
        return;
    }
    outline.setDashOffset(from / line.width); // the pattern counts from 0 along the line
    QPainterPath path(itemPoint(line, from, line.position));
    path.lineTo(itemPoint(line, to, line.position));
    const QPainterPath dashes = outline.createStroke(path);
    painter.save();
    if (!limits.contains(dashes.boundingRect())) {
        painter.setClipRect(limits, Qt::IntersectClip);
    }
    painter.fillPath(dashes, color);
    painter.restore();
}

// What fixes the pixels of a line built on the device: where its stretch lies along the device,
// its pattern there, the parts of a pixel its edges across fall on, and its colour. Lines at
// other whole pixels across (the guides of many annotations) share these.
struct BuiltLineKey {
    bool alongDeviceX = true;
    double alongOrigin = 0; // device pixels of along 0, and per unit along
    double alongScale = 0;
    double alongFrom = 0; // the stretch, the item's units
    double alongTo = 0;
    double acrossA = 0; // the edges across, device pixels from the first pixel's edge
    double acrossB = 0;
    QRgb color = 0;
    std::vector<double> pattern;

    bool operator==(const BuiltLineKey&) const = default;
};

// The device pixels a line covers, as one image: along the device's x or y as the key says,
// its first pixel along at floor(min(alongA, alongB)) and across at 0.
QImage builtLinePixels(const BuiltLineKey& key) {
    const auto deviceAlong = [&key](double along) {
        return onRasterGrid(key.alongOrigin + along * key.alongScale);
    };
    const double alongA = deviceAlong(key.alongFrom);
    const double alongB = deviceAlong(key.alongTo);
    Coverage across =
        Coverage::spanning(std::min(key.acrossA, key.acrossB), std::max(key.acrossA, key.acrossB));
    across.add(key.acrossA, key.acrossB);
    Coverage along = Coverage::spanning(std::min(alongA, alongB), std::max(alongA, alongB));
    if (key.pattern.empty()) {
        along.add(alongA, alongB);
    }
    // The dashes, counted from 0 along the line.
    double period = 0;
    for (const double length : key.pattern) {
        period += length;
    }
    double start = period > 0 ? std::floor(key.alongFrom / period) * period : key.alongTo;
    for (std::size_t i = 0; start < key.alongTo; i = (i + 1) % key.pattern.size()) {
        const double end = start + key.pattern[i];
        if (i % 2 == 0 && end > key.alongFrom) {
            along.add(deviceAlong(std::max(start, key.alongFrom)),
                      deviceAlong(std::min(end, key.alongTo)));
        }
        start = end;
    }

    const bool alongDeviceX = key.alongDeviceX;
    QImage pixels(alongDeviceX ? QSize(along.size(), across.size())
                               : QSize(across.size(), along.size()),
                  QImage::Format_ARGB32_Premultiplied);
    const QRgb premultiplied = qPremultiply(key.color);
    // The colour over `coverage` of a pixel, as the rasteriser's 0 to 255.
    const auto covering = [premultiplied](double coverage) {
        const auto level = static_cast<int>(coverage * 255 + 0.5);
        return qRgba(byteMultiplied(qRed(premultiplied), level),
                     byteMultiplied(qGreen(premultiplied), level),
                     byteMultiplied(qBlue(premultiplied), level),
                     byteMultiplied(qAlpha(premultiplied), level));
    };
    // Most pixels along lie wholly in a dash or a gap: each row across has one colour for them.
    std::vector<QRgb> inDash(static_cast<std::size_t>(across.size()));
    for (int i = 0; i < across.size(); ++i) {
        inDash[static_cast<std::size_t>(i)] = covering(across.at(i));
    }
    // Row by row of the image, with everything the inner loop reads held locally.
    const double* const alongCoverage = along.amounts.data();
    const int alongCount = along.size();
    const auto pixelAt = [&covering](double alongAmount, double acrossAmount, QRgb inDash) {
        if (alongAmount <= 0) {
            return QRgb(0);
        }
        return alongAmount >= 1 ? inDash : covering(std::min(1.0, alongAmount) * acrossAmount);
    };
    uchar* const bits = pixels.bits();
    const qsizetype stride = pixels.bytesPerLine();
    if (alongDeviceX) {
        for (int c = 0; c < across.size(); ++c) {
            auto* const out = reinterpret_cast<QRgb*>(bits + c * stride);
            const double acrossAmount = across.at(c);
            const QRgb full = inDash[static_cast<std::size_t>(c)];
            for (int a = 0; a < alongCount; ++a) {
                out[a] = pixelAt(alongCoverage[a], acrossAmount, full);
            }
        }
    } else {
        for (int a = 0; a < alongCount; ++a) {
            auto* const out = reinterpret_cast<QRgb*>(bits + a * stride);
            for (int c = 0; c < across.size(); ++c) {
                out[c] =
                    pixelAt(alongCoverage[a], across.at(c), inDash[static_cast<std::size_t>(c)]);
            }
        }
    }
    return pixels;
}

// The lines built last, newest first: the guides of a drag are mostly the same few stretches
// at other places across. Few and each at most kMostPixelsAlong by kMostPixelsAcross.
// GUI thread only.
const QImage& keptLinePixels(BuiltLineKey key) {
    constexpr std::size_t kKept = 8;
    static std::vector<std::pair<BuiltLineKey, QImage>> kept;
    const auto found =
        std::ranges::find_if(kept, [&key](const auto& entry) { return entry.first == key; });
    if (found != kept.end()) {
        std::rotate(kept.begin(), found, found + 1);
    } else {
        QImage pixels = builtLinePixels(key);
        if (kept.size() == kKept) {
            kept.pop_back();
        }
        kept.emplace(kept.begin(), std::move(key), std::move(pixels));
    }
    return kept.front().second;
}

// The covered pixels as one image copied onto the device; false where the transform turns the
// line off the device's axes or the painter does not antialias.
bool paintAsPixels(QPainter& painter, const AxisDashedLine& line, const QColor& color) {
    if (!painter.testRenderHint(QPainter::Antialiasing)) {
        return false;
    }
    const QTransform device = painter.deviceTransform();
    const bool keepsAxes = qFuzzyIsNull(device.m12()) && qFuzzyIsNull(device.m21());
    const bool swapsAxes = qFuzzyIsNull(device.m11()) && qFuzzyIsNull(device.m22());
    if (!device.isAffine() || !(keepsAxes || swapsAxes)) {
        return false;
    }
    // The stretch to draw, within the limits, in the item's space.
    const QRectF& limits = line.limits;
    const double alongFrom = std::max(line.from, line.isHorizontal ? limits.left() : limits.top());
    const double alongTo = std::min(line.to, line.isHorizontal ? limits.right() : limits.bottom());
    const double acrossFrom =
        std::max(line.position - line.width / 2, line.isHorizontal ? limits.top() : limits.left());
    const double acrossTo = std::min(line.position + line.width / 2,
                                     line.isHorizontal ? limits.bottom() : limits.right());
    if (!(alongTo > alongFrom) || !(acrossTo > acrossFrom)) {
        return true; // nothing of it lies within the limits
    }

    // The transform keeps the axes apart: a point's place along the line on the device depends
    // only on its place along the line, and likewise across.
    const bool alongDeviceX = line.isHorizontal == keepsAxes;
    const QPointF origin = device.map(itemPoint(line, 0, line.position));
    const QPointF unit = device.map(itemPoint(line, 1, line.position)) - origin;
    const double alongOrigin = alongDeviceX ? origin.x() : origin.y();
    const double alongScale = alongDeviceX ? unit.x() : unit.y();
    const auto deviceAlong = [&](double along) {
        return onRasterGrid(alongOrigin + along * alongScale);
    };
    const auto deviceAcross = [&](double across) {
        const QPointF p = device.map(itemPoint(line, alongFrom, across));
        return onRasterGrid(alongDeviceX ? p.y() : p.x());
    };

    const double acrossA = deviceAcross(acrossFrom);
    const double acrossB = deviceAcross(acrossTo);
    const double alongA = deviceAlong(alongFrom);
    const double alongB = deviceAlong(alongTo);
    const auto pixelsBetween = [](double a, double b) {
        return std::ceil(std::max(a, b)) - std::floor(std::min(a, b));
    };
    const double alongPixels = pixelsBetween(alongA, alongB);
    const double acrossPixels = pixelsBetween(acrossA, acrossB);
    const bool onDevice = std::ranges::all_of(std::array{alongA, alongB, acrossA, acrossB},
                                              [](double v) { return std::fabs(v) < kFarthest; });
    if (!onDevice || alongPixels > kMostPixelsAlong || acrossPixels > kMostPixelsAcross) {
        return false; // also where a coordinate is not a number
    }
    const auto alongFirst = static_cast<int>(std::floor(std::min(alongA, alongB)));
    const auto acrossFirst = static_cast<int>(std::floor(std::min(acrossA, acrossB)));
    const QImage& pixels =
        keptLinePixels({alongDeviceX, alongOrigin, alongScale, alongFrom, alongTo,
                        acrossA - acrossFirst, acrossB - acrossFirst, color.rgba(),
                        std::vector(line.pattern.begin(), line.pattern.end())});
    // Copied one to one onto the device's pixels.
    drawImageInClipBands(
        painter, alongDeviceX ? QPoint(alongFirst, acrossFirst) : QPoint(acrossFirst, alongFirst),
        pixels);
    return true;
}

} // namespace

void paintAxisDashedLine(QPainter& painter, const AxisDashedLine& line, const QColor& color) {
    if (!(line.width > 0) || !(line.to > line.from) || !isUsablePattern(line.pattern)) {
        return;
    }
    if (!paintAsPixels(painter, line, color)) {
        fillDashedOutline(painter, line, color);
    }
}

} // namespace lumadex
