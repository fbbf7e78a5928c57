#pragma once

// What the batch suites share: source images on disk, a service over the real renderer and
// watermark drawing, and waiting for a future while the GUI thread keeps turning.
#include "batch/BatchProcessorService.h"
#include "editor/watermark/WatermarkService.h"
#include "platform/UserDefaults.h"
#include "render/BlurEffectRenderer.h"
#include "render/ImageRendererService.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFuture>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace lumadex::test {

// A solid image of the colour written to `path` in the format its extension names.
inline void writeImage(const QString& path, QSize size, QColor color = Qt::blue) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    if (!image.save(path)) {
        ADD_FAILURE() << "could not write " << path.toStdString();
    }
}

template <typename T> void waitFor(const QFuture<T>& future) {
    while (!future.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Work the finished future posted to the GUI thread (continuations, reports).
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

template <typename T> T resultOf(QFuture<T> future) {
    waitFor(future);
    return future.result();
}

// The items' base names in queue order, one letter each for items named A, B, C, ...
inline QString baseNames(const std::vector<BatchItem>& items) {
    QString names;
    for (const BatchItem& item : items) {
        names += item.baseName();
    }
    return names;
}

// A real service: the process's blur renderer, watermarks drawn as the editor draws them.
inline std::shared_ptr<BatchProcessorService> makeService(UserDefaults& defaults) {
    return std::make_shared<BatchProcessorService>(
        ImageRendererService::create(BlurEffectRenderer::shared()),
        std::make_shared<WatermarkService>(defaults));
}

// An image watermark: a solid red square in the middle, fully opaque, half the image wide.
inline WatermarkSettings redCentreWatermark() {
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    WatermarkSettings settings;
    settings.type = WatermarkType::image;
    settings.imageData = png;
    settings.position = WatermarkPosition::center;
    settings.opacity = 1;
    settings.scale = 0.5;
    return settings;
}

} // namespace lumadex::test
