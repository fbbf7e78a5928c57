// Where the watermark goes and what drawing it leaves in the pixels.
#include "editor/watermark/WatermarkPicture.h"
#include "editor/watermark/WatermarkService.h"
#include "render/ImageEncoding.h"

#include <QBuffer>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

QByteArray pngOf(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

WatermarkSettings imageSettings(QByteArray bytes) {
    WatermarkSettings settings;
    settings.type = WatermarkType::image;
    settings.imageData = std::move(bytes);
    return settings;
}

QImage filled(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

struct PlacementCase {
    const char* name;
    WatermarkPosition position;
    double scale;
    QPointF origin;
    QSizeF size;
};

// A 300 × 120 picture: at scale 0.15 on 1000 points it is the 150 × 60 box of the examples.
TEST(WatermarkRect, PlacesTheImageBoxOnTheGridWithItsOffsets) {
    const PlacementCase cases[] = {
        {"bottomRight", WatermarkPosition::bottomRight, 0.15, {830, 720}, {150, 60}},
        {"topLeft", WatermarkPosition::topLeft, 0.15, {20, 20}, {150, 60}},
        {"center ignores offsets", WatermarkPosition::center, 0.15, {425, 370}, {150, 60}},
        {"topCenter", WatermarkPosition::topCenter, 0.15, {425, 20}, {150, 60}},
        {"middleRight", WatermarkPosition::middleRight, 0.15, {830, 370}, {150, 60}},
        {"scale 0.9 draws as 0.5", WatermarkPosition::topLeft, 0.9, {20, 20}, {500, 200}},
        {"scale 0.05 draws as 0.1", WatermarkPosition::topLeft, 0.05, {20, 20}, {100, 40}},
    };
    for (const PlacementCase& c : cases) {
        WatermarkSettings settings = imageSettings(pngOf({300, 120}, Qt::red));
        settings.position = c.position;
        settings.scale = c.scale;
        const QRectF rect = calculateWatermarkRect(settings, 1000, 800);
        EXPECT_EQ(rect, QRectF(c.origin, c.size)) << c.name;
    }
}

TEST(WatermarkRect, NegativeOffsetsMovePastTheEdge) {
    WatermarkSettings settings = imageSettings(pngOf({300, 120}, Qt::red));
    settings.offsetX = -30;
    settings.offsetY = -10;
    EXPECT_EQ(calculateWatermarkRect(settings, 1000, 800), QRectF(880, 750, 150, 60));
}

TEST(WatermarkRect, AnUndecodablePictureGetsASquareBox) {
    const std::optional<QByteArray> pictures[] = {
        std::nullopt, QByteArray("not a picture"), QByteArray(),
        // A PNG header that claims a width of zero.
        QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000000000000a0806000000")};
    for (const auto& data : pictures) {
        WatermarkSettings settings;
        settings.type = WatermarkType::image;
        settings.imageData = data;
        settings.position = WatermarkPosition::topLeft;
        EXPECT_EQ(calculateWatermarkRect(settings, 1000, 800), QRectF(20, 20, 150, 150));
        EXPECT_TRUE(decodedWatermarkPicture(data.value_or(QByteArray())).isNull());
    }
}

TEST(WatermarkRect, AShortTextStillGetsHalfTheBaseWidth) {
    WatermarkSettings settings;
    settings.textContent = QStringLiteral("i");
    settings.fontName = QStringLiteral("DejaVu Sans");
    const QRectF rect = calculateWatermarkRect(settings, 1000, 800);
    EXPECT_DOUBLE_EQ(rect.width(), 75);
    EXPECT_GT(rect.height(), 45 * 1.2); // one line of a 45-point font, plus a fifth
    EXPECT_DOUBLE_EQ(rect.right(), 980);
    EXPECT_DOUBLE_EQ(rect.bottom(), 780);
}

// A red 200 × 100 picture at opacity 0.5 on black, encoded as PNG and read back.
TEST(WatermarkDrawing, AnImageWatermarkBlendsInsideItsRectangleOnly) {
    WatermarkSettings settings = imageSettings(pngOf({200, 100}, Qt::red));
    settings.opacity = 0.5;
    const QImage source = filled({1000, 800}, Qt::black);
    const WatermarkedImage watermarked(source, settings);
    const auto png = encodePng(watermarked.toImage());
    ASSERT_TRUE(png.has_value());
    const QImage read = QImage::fromData(*png, "PNG");
    ASSERT_EQ(read.size(), QSize(1000, 800));

    const QRect rect = calculateWatermarkRect(settings, 1000, 800).toRect();
    EXPECT_EQ(rect, QRect(830, 705, 150, 75));
    const QColor inside = read.pixelColor(rect.center());
    EXPECT_NEAR(inside.red(), 128, 2);
    EXPECT_EQ(inside.green(), 0);
    EXPECT_EQ(inside.blue(), 0);
    for (QPoint outside : {QPoint(rect.left() - 2, rect.center().y()), QPoint(10, 10),
                           QPoint(rect.center().x(), rect.top() - 2)}) {
        EXPECT_EQ(read.pixel(outside), qRgb(0, 0, 0)) << outside.x() << "," << outside.y();
    }
}

TEST(WatermarkDrawing, OpacityIsLimitedWhenDrawn) {
    const std::pair<double, int> cases[] = {{1.5, 255}, {-0.2, 0}};
    for (auto [opacity, red] : cases) {
        WatermarkSettings settings = imageSettings(pngOf({200, 100}, Qt::red));
        settings.opacity = opacity;
        const QImage drawn = WatermarkedImage(filled({1000, 800}, Qt::black), settings).toImage();
        EXPECT_EQ(drawn.pixelColor(900, 740).red(), red) << opacity;
    }
}

TEST(WatermarkDrawing, TextIsDrawnInItsColourTimesOpacity) {
    WatermarkSettings settings;
    settings.textContent = QStringLiteral("█████");
    settings.fontName = QStringLiteral("DejaVu Sans");
    settings.textColor = {0, 0, 1, 0.5};
    settings.opacity = 1;
    const QImage drawn = WatermarkedImage(filled({1000, 800}, Qt::white), settings).toImage();
    const QRect rect = calculateWatermarkRect(settings, 1000, 800).toRect();
    const QColor middle = drawn.pixelColor(rect.center());
    EXPECT_NEAR(middle.red(), 128, 3);
    EXPECT_NEAR(middle.blue(), 255, 1);
    EXPECT_EQ(drawn.pixel(5, 5), qRgb(255, 255, 255));

    settings.textContent.clear();
    EXPECT_EQ(WatermarkedImage(filled({1000, 800}, Qt::white), settings).toImage(),
              filled({1000, 800}, Qt::white));
}

TEST(WatermarkDrawing, TheTargetScalesTheWholeImageWithItsWatermark) {
    WatermarkSettings settings = imageSettings(pngOf({200, 100}, Qt::red));
    settings.opacity = 1;
    const WatermarkedImage watermarked(filled({1000, 800}, Qt::black), settings);
    QImage half(500, 400, QImage::Format_ARGB32_Premultiplied);
    half.fill(Qt::green);
    QPainter painter(&half);
    watermarked.draw(painter, QRectF(0, 0, 500, 400));
    painter.end();
    // The 150 × 75 box at (830, 705) lands at half those figures.
    EXPECT_EQ(half.pixel(450, 370), qRgb(255, 0, 0));
    EXPECT_EQ(half.pixel(410, 370), qRgb(0, 0, 0));
}

TEST(WatermarkDrawing, OneImageDrawnOnFourThreadsAtOnceGivesFourEqualImages) {
    WatermarkSettings settings;
    settings.fontName = QStringLiteral("DejaVu Sans");
    settings.textColor = {1, 0, 0, 1};
    const WatermarkedImage text(filled({800, 600}, Qt::darkGray), settings);
    const WatermarkedImage picture(filled({800, 600}, Qt::darkGray),
                                   imageSettings(pngOf({64, 32}, Qt::blue)));
    for (const WatermarkedImage* watermarked : {&text, &picture}) {
        QList<QFuture<QImage>> drawings;
        for (int thread = 0; thread < 4; ++thread) {
            drawings.append(QtConcurrent::run([watermarked] { return watermarked->toImage(); }));
        }
        const QImage first = drawings[0].result();
        EXPECT_NE(first, filled({800, 600}, Qt::darkGray));
        for (auto& drawing : drawings) {
            EXPECT_EQ(drawing.result(), first);
        }
    }
}

} // namespace
} // namespace lumadex
