// The alignment guides' dashes are drawn as device pixels, not stroked: each picture must still
// equal the toolkit's own dashed, flat-capped, antialiased stroke of the whole line (clipped to
// the canvas), at device pixel ratios 1 and 2, zoomed in and out, turned a quarter, and in a
// repaint of part of the canvas.
#include "editor/annotation-views/AlignmentGuidesView.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace lumadex {
namespace {

const QSizeF kCanvas(300, 200);
const QColor kAccent = [] {
    QColor accent(48, 120, 230);
    accent.setAlphaF(0.8F);
    return accent;
}();

AlignmentGuide guideLine(double position, GuideOrientation orientation) {
    AlignmentGuide g;
    g.position = position;
    g.orientation = orientation;
    return g;
}

// Guides on and between pixel boundaries, both ways.
const std::vector<AlignmentGuide> kGuides = {
    guideLine(50.5, GuideOrientation::horizontal), guideLine(73.3, GuideOrientation::horizontal),
    guideLine(120, GuideOrientation::vertical), guideLine(17.75, GuideOrientation::vertical)};

struct Case {
    const char* name;
    double ratio;
    QTransform zoom;  // the canvas's place on the device, in logical pixels
    QRectF repainted; // in canvas points; empty: the whole canvas
};

QImage blankDevice(double ratio) {
    QImage image((QSizeF(520, 520) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// A whole repaint reaches past the canvas: the lines end at its edges by themselves.
QRectF repaintedPart(const Case& c) {
    return c.repainted.isEmpty() ? QRectF(QPointF(), kCanvas).adjusted(-10, -10, 10, 10)
                                 : c.repainted;
}

// The guides view rendered as the canvas renders it: the scene's part, exposed, under the zoom.
QImage drawnByTheView(const Case& c) {
    QImage image = blankDevice(c.ratio);
    QGraphicsScene scene(QRectF(QPointF(), kCanvas));
    scene.addItem(new AlignmentGuidesView(kGuides, kCanvas, kAccent, 1, {4, 4}));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWorldTransform(c.zoom);
    const QRectF part = repaintedPart(c);
    scene.render(&painter, part, part);
    return image;
}

// The toolkit's dashed outline of each whole line, the pattern counted from the canvas's edge,
// filled in the part repainted. (Asked to stroke a line that is at most a device pixel wide, the
// toolkit takes a shortcut of its own: a one-pixel line with dashes four pixels long whatever
// the zoom, counted from wherever the repaint begins.)
QImage strokedByTheToolkit(const Case& c) {
    QImage image = blankDevice(c.ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWorldTransform(c.zoom);
    painter.setClipRect(repaintedPart(c));
    QPainterPathStroker dashes;
    dashes.setWidth(1);
    dashes.setCapStyle(Qt::FlatCap);
    dashes.setDashPattern({4, 4});
    for (const AlignmentGuide& g : kGuides) {
        QPainterPath line;
        const bool horizontal = g.orientation == GuideOrientation::horizontal;
        line.moveTo(horizontal ? QPointF(0, g.position) : QPointF(g.position, 0));
        line.lineTo(horizontal ? QPointF(kCanvas.width(), g.position)
                               : QPointF(g.position, kCanvas.height()));
        painter.fillPath(dashes.createStroke(line), kAccent);
    }
    return image;
}

int largestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (p[x] != q[x]) {
                largest = std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])),
                                    std::abs(qGreen(p[x]) - qGreen(q[x])),
                                    std::abs(qBlue(p[x]) - qBlue(q[x])),
                                    std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
            }
        }
    }
    return largest;
}

int paintedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        count += static_cast<int>(
            std::count_if(line, line + image.width(), [](QRgb p) { return qAlpha(p) > 0; }));
    }
    return count;
}

TEST(GuideDashes, EqualTheToolkitsDashedStroke) {
    QTransform quarterTurn;
    quarterTurn.translate(260.4, 10.2).rotate(90);
    QTransform mirrored;
    mirrored.translate(420.6, 3.7).scale(-1.25, 1.6);
    const std::vector<Case> cases = {
        {"ratio 1", 1, QTransform(), {}},
        {"zoomed out at ratio 1", 1, QTransform::fromTranslate(3.3, 5.1).scale(0.8, 0.8), {}},
        {"ratio 2", 2, QTransform(), {}},
        {"zoomed in, fractional offset",
         1,
         QTransform::fromTranslate(3.3, 5.1).scale(1.37, 1.37),
         {}},
        {"zoomed out at ratio 2", 2, QTransform::fromTranslate(7.6, 2.2).scale(0.63, 0.63), {}},
        {"mirrored, stretched", 1, mirrored, {}},
        {"turned a quarter", 1, quarterTurn, {}},
        {"part repainted at ratio 2", 2, QTransform::fromTranslate(3.3, 5.1).scale(1.37, 1.37),
         QRectF(41.3, 30.7, 97.4, 120.2)},
        {"part repainted, zoomed in", 1, QTransform::fromScale(2.5, 2.5),
         QRectF(101.2, 60, 33.3, 40.4)},
        {"part repainted, turned", 2, quarterTurn, QRectF(13, 45, 120, 35)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage drawn = drawnByTheView(c);
        const QImage stroked = strokedByTheToolkit(c);
        EXPECT_GT(paintedPixels(stroked), 100) << "the case shows dashes";
        EXPECT_LE(largestChannelDifference(drawn, stroked), 2);
    }
}

// Under a transform that turns the line off the device's axes, the toolkit strokes it as before.
TEST(GuideDashes, AnOddlyTurnedCanvasIsStillStroked) {
    const Case turned{"turned 30 degrees", 1, QTransform::fromTranslate(150, 20).rotate(30), {}};
    const QImage drawn = drawnByTheView(turned);
    EXPECT_GT(paintedPixels(drawn), 100);
    EXPECT_LE(largestChannelDifference(drawn, strokedByTheToolkit(turned)), 2);
}

} // namespace
} // namespace lumadex
