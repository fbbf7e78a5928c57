#include "QtPrinters.h"

#include "editor/canvas/CanvasOverlays.h"
#include "editor/canvas/WatermarkOverlayItem.h"
#include "editor/watermark/WatermarkService.h"
#include "render/AsyncLayerRenderer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace lumadex {
namespace {

TEST(TransparencyGridTest, DrawsAlternatingCellsClippedToTheSurface) {
    const QColor light(Qt::white);
    const QColor dark(Qt::black);
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paintTransparencyGrid(painter, {25, 12}, 10, light, dark);
    }
    struct Cell {
        int column, row;
        QColor color;
    } const cells[] = {{0, 0, light}, {2, 0, light}, {1, 1, light},
                       {1, 0, dark},  {0, 1, dark},  {2, 1, dark}};
    for (const Cell& c : cells) {
        EXPECT_EQ(image.pixelColor(c.column * 10 + 2, c.row * 10 + 1), c.color)
            << c.column << "," << c.row;
    }
    EXPECT_EQ(image.pixelColor(25, 5).alpha(), 0) << "third column clipped";
    EXPECT_EQ(image.pixelColor(5, 12).alpha(), 0) << "second row clipped";

    for (const QSizeF empty : {QSizeF(25, 0), QSizeF(0, 12)}) {
        QImage blank(40, 40, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        QPainter painter(&blank);
        paintTransparencyGrid(painter, empty, 10, light, dark);
        paintTransparencyGrid(painter, {25, 12}, 0, light, dark);
        painter.end();
        EXPECT_EQ(blank.pixelColor(1, 1).alpha(), 0);
    }
}

// A render that waits until the test lets it finish.
class Gate {
public:
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

QImage filled(const QColor& color) {
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

TEST(AsyncLayerRendererTest, AStaleRenderIsDroppedAndTheLastPictureStaysUntilTheNewOneArrives) {
    QObject context;
    int deliveries = 0;
    AsyncLayerRenderer<int> renderer(&context, [&] { ++deliveries; });
    renderer.request(1, [] { return std::optional(filled(Qt::red)); });
    renderer.waitForRender();
    QCoreApplication::processEvents();
    ASSERT_EQ(renderer.picture().pixelColor(0, 0), QColor(Qt::red));

    Gate gate;
    renderer.request(2, [&] {
        gate.wait();
        return std::optional(filled(Qt::green));
    });
    renderer.request(3, [] { return std::optional(filled(Qt::blue)); });
    renderer.request(3, [] { return std::optional(filled(Qt::yellow)); }); // same key: ignored
    EXPECT_EQ(renderer.picture().pixelColor(0, 0), QColor(Qt::red)) << "the last one stays";
    EXPECT_TRUE(renderer.isPending());
    gate.open();
    renderer.waitForRender();
    QCoreApplication::processEvents();
    EXPECT_EQ(renderer.picture().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(renderer.pictureKey(), 3);
    EXPECT_EQ(deliveries, 2) << "the stale green picture never reached the screen";
    EXPECT_FALSE(renderer.isPending());

    Gate second;
    renderer.request(4, [&] {
        second.wait();
        return std::optional(filled(Qt::green));
    });
    renderer.request(3, {}); // back to the picture on screen before 4 finished
    second.open();
    renderer.waitForRender();
    QCoreApplication::processEvents();
    EXPECT_EQ(renderer.picture().pixelColor(0, 0), QColor(Qt::blue)) << "4 arrived too late";
    EXPECT_EQ(deliveries, 2);
}

// Places every watermark at one fixed rectangle of the image.
class FixedRectWatermarkService final : public WatermarkServiceProtocol {
public:
    WatermarkedImage applyWatermark(const QImage& source,
                                    const WatermarkSettings& settings) const override {
        return WatermarkedImage(source, settings);
    }
    QList<WatermarkPreset> loadPresets() const override { return {}; }
    std::expected<void, WatermarkError> savePresets(const QList<WatermarkPreset>&) override {
        return {};
    }
    std::expected<void, WatermarkError> deletePreset(const QUuid&) override { return {}; }
    QRectF calculateWatermarkRect(const WatermarkSettings&, double, double) const override {
        return {600, 300, 200, 100};
    }
};

QByteArray greenPng() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    filled(Qt::green).save(&buffer, "PNG");
    return bytes;
}

TEST(WatermarkOverlayTest, DrawsAtTheServicesRectangleScaledWithTheDisplayedScreenshot) {
    FixedRectWatermarkService service;
    WatermarkSettings settings;
    settings.type = WatermarkType::image;
    settings.imageData = greenPng();
    settings.opacity = 1.5; // drawn as 1
    struct Case {
        QSizeF displayed;
        QRectF expected;
    } const cases[] = {{{500, 250}, {300, 150, 100, 50}}, {{250, 125}, {150, 75, 50, 25}}};
    for (const Case& c : cases) {
        QGraphicsScene scene;
        auto* item = new WatermarkOverlayItem();
        scene.addItem(item);
        item->show(service, settings, {1000, 500}, c.displayed);
        ASSERT_EQ(item->watermarkRect(), c.expected);
        QImage image(c.displayed.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene.render(&painter, QRectF(QPointF(), c.displayed), QRectF(QPointF(), c.displayed));
        painter.end();
        EXPECT_EQ(image.pixelColor(c.expected.center().toPoint()), QColor(Qt::green));
        EXPECT_EQ(image.pixelColor((c.expected.topLeft() - QPointF(3, 3)).toPoint()),
                  QColor(Qt::black));
    }

    QGraphicsScene scene;
    auto* item = new WatermarkOverlayItem();
    scene.addItem(item);
    item->show(service, std::nullopt, {1000, 500}, {500, 250});
    EXPECT_FALSE(item->watermarkRect()) << "the watermark is off";
    settings.imageData.reset();
    item->show(service, settings, {0, 0}, {500, 250});
    EXPECT_FALSE(item->watermarkRect()) << "no valid mapping: no overlay";
}

} // namespace
} // namespace lumadex
