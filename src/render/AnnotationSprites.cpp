#include "render/AnnotationSprites.h"

#include "render/AnnotationPainter.h"
#include "render/PixelBlend.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace lumadex::annotations {

// The pixels one annotation put down over transparency, as runs along rows in the picture's
// pixel coordinates. `direct` marks an annotation that is drawn straight onto the picture.
struct AnnotationSprites::Sprite {
    struct Run {
        int y = 0;
        int x = 0;
        int count = 0;
        std::size_t offset = 0; // into pixels
    };
    std::vector<Run> runs;
    std::vector<QRgb> pixels;
    bool direct = false;
};

namespace {

using Sprite = AnnotationSprites::Sprite;

// Transparent pixels a run may span before it is split in two.
constexpr int kLargestGap = 8;
// The clear border drawn around the expected extent; a sprite with anything in its outermost
// ring was drawn beyond what was expected and is not kept.
constexpr int kMargin = 2;
// Extents beyond this many pixels lie far outside any canvas.
constexpr double kExtentLimit = 1e7;

QRectF grown(const QRectF& r, double by) {
    return r.normalized().adjusted(-by, -by, by, by);
}

QRectF turned(const QRectF& r, double degrees) {
    if (degrees == 0 || !std::isfinite(degrees)) {
        return r;
    }
    QTransform t;
    t.translate(r.center().x(), r.center().y());
    t.rotate(degrees);
    t.translate(-r.center().x(), -r.center().y());
    return t.mapRect(r);
}

QRectF squareAround(QPointF c, double half) {
    return QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half);
}

// Where an annotation can paint, in picture pixels, from the same geometry its painter uses;
// nothing for the kinds drawn directly.
std::optional<QRectF> extentOf(const AnyAnnotation& annotation, const Scales& k) {
    return std::visit(
        [&](const auto& v) -> std::optional<QRectF> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, ArrowAnnotation>) {
                const double head = std::max(v.strokeWidth * 4, 12.0) * k.s;
                return grown(QRectF(k.map(v.startPoint), k.map(v.endPoint)),
                             head + std::abs(v.strokeWidth * k.s));
            } else if constexpr (std::is_same_v<T, RectangleAnnotation>) {
                const QRectF r(v.bounds.x() * k.sx, v.bounds.y() * k.sy, v.bounds.width() * k.sx,
                               v.bounds.height() * k.sy);
                return turned(grown(r, std::abs(v.strokeWidth * k.s)), v.rotation);
            } else if constexpr (std::is_same_v<T, CircleAnnotation>) {
                return squareAround(k.map(v.center),
                                    std::abs(v.radius * k.s) + std::abs(v.strokeWidth * k.s));
            } else if constexpr (std::is_same_v<T, BrushAnnotation>) {
                if (v.points.empty()) {
                    return QRectF();
                }
                const std::size_t n = std::min(v.points.size(), BrushAnnotation::maxPoints);
                QPointF low = k.map(v.points[0]);
                QPointF high = low;
                for (std::size_t i = 1; i < n; ++i) {
                    const QPointF p = k.map(v.points[i]);
                    low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
                    high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
                }
                return grown(QRectF(low, high), std::abs(v.strokeWidth * k.s) + 2 * k.s);
            } else if constexpr (std::is_same_v<T, TextAnnotation>) {
                // The text is clipped to its box.
                const QRectF r(v.bounds.x() * k.sx, v.bounds.y() * k.sy, v.bounds.width() * k.sx,
                               v.bounds.height() * k.sy);
                return turned(r.normalized(), v.rotation);
            } else if constexpr (std::is_same_v<T, NumberAnnotation>) {
                return squareAround(k.map(v.center), std::abs(v.size * k.s));
            } else if constexpr (std::is_same_v<T, EmojiAnnotation>) {
                return squareAround(k.map(v.center), 1.5 * std::abs(v.size * k.s));
            } else {
                return std::nullopt;
            }
        },
        annotation.value());
}

// The key of an annotation drawn at a scale onto a picture of a size: its whole stored form
// (equality leaves the colour out), the scales bit for bit, and the size. A stroke's points go
// in as their bytes: formatting thousands of numbers as text would cost more than the blend.
std::string keyOf(const AnyAnnotation& annotation, const Scales& k, QSize size) {
    char scales[96];
    std::snprintf(scales, sizeof scales, "|%a|%a|%a|%dx%d|", k.sx, k.sy, k.s, size.width(),
                  size.height());
    const auto* stroke = annotation.as<BrushAnnotation>();
    if (stroke == nullptr) {
        return annotation.toJson().dump() + scales;
    }
    BrushAnnotation withoutPoints = *stroke;
    withoutPoints.points.clear();
    std::string key = AnyAnnotation(withoutPoints).toJson().dump() + scales;
    key.append(reinterpret_cast<const char*>(stroke->points.data()),
               stroke->points.size() * sizeof(QPointF));
    return key;
}

bool clearRow(const QImage& image, int y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    return std::all_of(row, row + image.width(), [](QRgb p) { return p == 0; });
}

bool clearColumn(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y) {
        if (reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] != 0) {
            return false;
        }
    }
    return true;
}

// True when nothing was drawn into the outermost ring of `sprite` on the sides where the
// picture goes on (at the picture's own edges drawing is cut off anyway).
bool stayedInside(const QImage& sprite, const QRect& area, const QRect& picture) {
    return (area.top() == picture.top() || clearRow(sprite, 0)) &&
           (area.bottom() == picture.bottom() || clearRow(sprite, sprite.height() - 1)) &&
           (area.left() == picture.left() || clearColumn(sprite, 0)) &&
           (area.right() == picture.right() || clearColumn(sprite, sprite.width() - 1));
}

// The non-transparent pixels of `sprite` at `origin` as runs.
std::shared_ptr<const Sprite> runsOf(const QImage& sprite, QPoint origin) {
    auto result = std::make_shared<Sprite>();
    const int width = sprite.width();
    for (int y = 0; y < sprite.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        int x = 0;
        while (x < width) {
            while (x < width && row[x] == 0) {
                ++x;
            }
            if (x == width) {
                break;
            }
            const int start = x;
            int end = x; // one past the last covered pixel
            while (x < width && x - end < kLargestGap) {
                if (row[x] != 0) {
                    end = x + 1;
                }
                ++x;
            }
            result->runs.push_back(
                {origin.y() + y, origin.x() + start, end - start, result->pixels.size()});
            result->pixels.insert(result->pixels.end(), row + start, row + end);
            x = end;
        }
    }
    result->pixels.shrink_to_fit();
    result->runs.shrink_to_fit();
    return result;
}

// Draws one annotation over transparency within its expected extent; a sprite marked direct when
// the extent is unknown or the drawing went beyond it.
std::shared_ptr<const Sprite> makeSprite(const AnyAnnotation& annotation, const Scales& k,
                                         const QRect& picture, std::vector<QRgb>& scratch) {
    auto direct = std::make_shared<Sprite>();
    direct->direct = true;
    const std::optional<QRectF> extent = extentOf(annotation, k);
    if (!extent) {
        return direct;
    }
    const auto sane = [](double v) { return std::isfinite(v) && std::abs(v) <= kExtentLimit; };
    if (!sane(extent->left()) || !sane(extent->top()) || !sane(extent->right()) ||
        !sane(extent->bottom())) {
        return direct;
    }
    const QRect area =
        extent->toAlignedRect().adjusted(-kMargin, -kMargin, kMargin, kMargin) & picture;
    if (area.isEmpty()) {
        return direct;
    }
    // Drawn into memory shared by the annotations of one render: fresh memory for each large
    // sparse sprite (a long diagonal arrow spans megabytes) would cost more than the drawing.
    const auto pixels =
        static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height());
    if (scratch.size() < pixels) {
        scratch.resize(pixels);
    }
    std::fill_n(scratch.begin(), pixels, QRgb{0});
    QImage sprite(reinterpret_cast<uchar*>(scratch.data()), area.width(), area.height(),
                  static_cast<qsizetype>(area.width()) * 4, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&sprite);
        if (!painter.isActive()) {
            return direct;
        }
        painter.translate(-area.topLeft());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawAnnotation(painter, annotation, k);
    }
    if (!stayedInside(sprite, area, picture)) {
        return direct;
    }
    return runsOf(sprite, area.topLeft());
}

void blendRow(QRgb* destination, const QRgb* source, int count) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4) {
        auto* d = reinterpret_cast<__m128i*>(destination + x);
        _mm_storeu_si128(
            d, sourceOverFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x)),
                              _mm_loadu_si128(d)));
    }
#endif
    for (; x < count; ++x) {
        destination[x] = sourceOver(source[x], destination[x]);
    }
}

void blend(QImage& image, const Sprite& sprite) {
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Sprite::Run& run : sprite.runs) {
        blendRow(reinterpret_cast<QRgb*>(bits + stride * run.y) + run.x,
                 sprite.pixels.data() + run.offset, run.count);
    }
}

} // namespace

AnnotationSprites::AnnotationSprites() = default;
AnnotationSprites::~AnnotationSprites() = default;

void AnnotationSprites::draw(QImage& image, const std::vector<AnyAnnotation>& list,
                             const CanvasRenderGeometry& geometry) {
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) {
        QPainter painter(&image);
        drawAnnotations(painter, list, geometry);
        return;
    }
    const Scales k = scalesOf(geometry);
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> used;
    std::optional<QPainter> painter; // open while annotations are drawn directly
    std::vector<QRgb> scratch;       // where new sprites are drawn
    for (const AnyAnnotation& annotation : list) {
        if (annotation.as<BlurAnnotation>()) {
            continue; // applied before this stage
        }
        const std::string key = keyOf(annotation, k, image.size());
        // An annotation is drawn directly the first time it is seen; only when the next render
        // shows it again is it kept, so a one-off export spends no memory on it.
        std::shared_ptr<const Sprite> sprite;
        if (const auto now = used.find(key); now != used.end()) {
            sprite = now->second;
        } else if (const auto before = kept_.find(key); before != kept_.end()) {
            sprite = before->second;
            if (!sprite) {
                painter.reset();
                sprite = makeSprite(annotation, k, image.rect(), scratch);
            }
        }
        used.emplace(key, sprite);
        if (!sprite || sprite->direct) {
            if (!painter) {
                painter.emplace(&image);
                painter->setRenderHint(QPainter::SmoothPixmapTransform);
            }
            drawAnnotation(*painter, annotation, k);
        } else {
            painter.reset();
            blend(image, *sprite);
        }
    }
    kept_ = std::move(used);
}

} // namespace lumadex::annotations
