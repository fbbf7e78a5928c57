// Annotations laid again from what an earlier render kept must give the picture a painter draws
// for the same list, on the first render and on every one after it.
#include "PixelDifference.h"

#include "render/AnnotationPainter.h"
#include "render/AnnotationSprites.h"
#include "render/CanvasRenderGeometry.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace lumadex;
using namespace lumadex::test;

namespace {

// Opaque stripes and translucent noise, so a wrong blend shows in every channel.
QImage busyPicture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int a = (x / 16 + y / 16) % 2 == 0 ? 255 : static_cast<int>(random() % 256);
            row[x] = qRgba(static_cast<int>(random() % (a + 1)), a * x / size.width(),
                           a * y / size.height(), a);
        }
    }
    return image;
}

QImage paintedDirectly(const QImage& picture, const std::vector<AnyAnnotation>& list,
                       const CanvasRenderGeometry& geometry) {
    QImage out = picture.copy();
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    annotations::drawAnnotations(painter, list, geometry);
    return out;
}

QImage laid(annotations::AnnotationSprites& sprites, const QImage& picture,
            const std::vector<AnyAnnotation>& list, const CanvasRenderGeometry& geometry) {
    QImage out = picture.copy();
    sprites.draw(out, list, geometry);
    return out;
}

ArrowAnnotation arrow(QPointF from, QPointF to, CodableColor color, double width = 3) {
    ArrowAnnotation a;
    a.id = QUuid::createUuid();
    a.startPoint = from;
    a.endPoint = to;
    a.color = color;
    a.strokeWidth = width;
    return a;
}

BrushAnnotation brush(QPointF from, bool highlighter, CodableColor color) {
    BrushAnnotation b;
    b.id = QUuid::createUuid();
    b.isHighlighter = highlighter;
    b.type = highlighter ? AnnotationType::highlighter : AnnotationType::brush;
    b.strokeWidth = highlighter ? 14 : 3;
    b.color = color;
    QPointF p = from;
    for (int k = 0; k < 120; ++k) {
        p += QPointF(std::sin(k * 0.2) * 3, std::cos(k * 0.13) * 2);
        b.points.push_back(p);
    }
    return b;
}

// Every kind, translucent colours, rotations, overlaps and annotations running off the picture.
std::vector<AnyAnnotation> everyKind() {
    const CodableColor red{1, 0.2, 0.2, 1};
    const CodableColor glass{0.1, 0.5, 1, 0.55};
    RectangleAnnotation rectangle;
    rectangle.bounds = QRectF(40, 30, 90, 50);
    rectangle.color = glass;
    rectangle.strokeWidth = 4;
    rectangle.fillMode = FillMode::both;
    rectangle.cornerRadius = 8;
    rectangle.rotation = 15;
    CircleAnnotation circle;
    circle.center = QPointF(200, 60);
    circle.radius = 35;
    circle.color = red;
    circle.strokeWidth = 3;
    circle.fillMode = FillMode::both;
    TextAnnotation text;
    text.bounds = QRectF(30, 110, 150, 50);
    text.text = QStringLiteral("Release notes: the export keeps colour across formats");
    text.color = glass;
    text.fontSize = 14;
    text.rotation = -8;
    NumberAnnotation number;
    number.center = QPointF(250, 150);
    number.number = 42;
    number.size = 26;
    number.color = red;
    EmojiAnnotation emoji;
    emoji.center = QPointF(120, 170);
    emoji.emoji = QStringLiteral("\U0001F680");
    emoji.size = 30;
    emoji.rotation = 20;
    MeasurementAnnotation measurement;
    measurement.startPoint = QPointF(20, 190);
    measurement.endPoint = QPointF(280, 120);
    measurement.color = red;
    measurement.strokeWidth = 2;
    BrushAnnotation dot;
    dot.points = {QPointF(290, 10)};
    dot.strokeWidth = 4;
    dot.color = red;
    return {rectangle,
            circle,
            brush(QPointF(60, 60), false, red),
            brush(QPointF(150, 100), true, glass),
            arrow(QPointF(20, 20), QPointF(280, 180), red),
            arrow(QPointF(250, 30), QPointF(340, -20), glass, 6), // off the top right
            arrow(QPointF(-50, 250), QPointF(-10, 300), red),     // wholly outside
            text,
            number,
            emoji,
            measurement,
            dot};
}

TEST(AnnotationSprites, LaidAnnotationsMatchThePaintersPictureOnEveryRender) {
    const std::vector<AnyAnnotation> list = everyKind();
    const QSizeF canvas(300, 200);
    annotations::AnnotationSprites sprites;
    // The same kept sprites serve two scales: each must get its own.
    for (const double scale : {2.0, 1.5}) {
        SCOPED_TRACE(scale);
        const CanvasRenderGeometry geometry{canvas, canvas * scale, canvas, 0, FrameStyle::none, 1};
        const QImage picture = busyPicture((canvas * scale).toSize());
        const QImage expected = paintedDirectly(picture, list, geometry);
        // Drawn directly, then kept, then laid from what was kept.
        const QImage first = laid(sprites, picture, list, geometry);
        const QImage kept = laid(sprites, picture, list, geometry);
        const QImage again = laid(sprites, picture, list, geometry);
        EXPECT_TRUE(first == expected);
        EXPECT_LE(largestChannelDifference(kept, expected), 1);
        EXPECT_TRUE(again == kept);
        // Each annotation alone through its sprite, too: nothing of one may leak into another's
        // place.
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(i);
            const std::vector<AnyAnnotation> one{list[i]};
            QImage seen = picture.copy();
            sprites.draw(seen, list, geometry); // every annotation seen once more
            EXPECT_LE(largestChannelDifference(laid(sprites, picture, one, geometry),
                                               paintedDirectly(picture, one, geometry)),
                      1);
        }
    }
}

TEST(AnnotationSprites, AChangedColourOrPointIsDrawnAndOnlyTheLastListIsKept) {
    const QSizeF canvas(100, 80);
    const CanvasRenderGeometry geometry{canvas, canvas, canvas, 0, FrameStyle::none, 1};
    QImage picture(canvas.toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    annotations::AnnotationSprites sprites;
    ArrowAnnotation line = arrow(QPointF(10, 40), QPointF(90, 40), CodableColor{1, 0, 0, 1});
    const ArrowAnnotation other = arrow(QPointF(10, 10), QPointF(90, 10), CodableColor{0, 0, 0, 1});
    for (int render = 0; render < 2; ++render) { // seen, then kept
        EXPECT_EQ(laid(sprites, picture, {line, other}, geometry).pixel(40, 40), qRgb(255, 0, 0));
    }
    EXPECT_EQ(sprites.keptCount(), 2U);
    // Equal by the annotation's own equality, which leaves the colour out.
    line.color = CodableColor{0, 0, 1, 1};
    EXPECT_EQ(laid(sprites, picture, {line}, geometry).pixel(40, 40), qRgb(0, 0, 255));
    EXPECT_EQ(sprites.keptCount(), 1U);
    // A stroke whose point moved is drawn where it now is.
    BrushAnnotation stroke;
    stroke.points = {QPointF(10, 60), QPointF(30, 60)};
    stroke.strokeWidth = 4;
    stroke.color = CodableColor{0, 0, 0, 1};
    for (int render = 0; render < 2; ++render) {
        EXPECT_EQ(laid(sprites, picture, {stroke}, geometry).pixel(50, 60), qRgb(255, 255, 255));
    }
    stroke.points[1] = QPointF(90, 60);
    EXPECT_EQ(laid(sprites, picture, {stroke}, geometry).pixel(50, 60), qRgb(0, 0, 0));
}

} // namespace
