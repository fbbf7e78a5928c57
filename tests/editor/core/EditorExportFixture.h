#pragma once

// What the suites of the editor's deliveries share: a history that records what it is given, a
// screenshot with a point size apart from its pixels, and waiting for a future on the GUI thread.
#include "EditorFixture.h"
#include "HistoryStoreDouble.h"

#include <QFuture>

namespace lumadex::test {

struct RecordingHistory final : HistoryStoreDouble {
    std::expected<ScreenshotHistoryRecord, ScreenshotHistoryError>
    addItem(const QRectF& captureRect, const QImage& original, const QImage& rendered,
            const HistoryEditState& edit) override {
        renderedImages.push_back(rendered);
        return HistoryStoreDouble::addItem(captureRect, original, rendered, edit);
    }
    std::expected<void, ScreenshotHistoryError> updateItem(const QUuid&, const QImage& rendered,
                                                           const HistoryEditState&) override {
        renderedImages.push_back(rendered);
        return {};
    }
    std::vector<QImage> renderedImages; // added and updated, in order
};

// A white screenshot of `points` at twice the pixels, with a red block at points (20, 20, 40, 40).
inline QImage doubleDensityShot(QSize points) {
    QImage image(points * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    for (int y = 40; y < 120; ++y) {
        for (int x = 40; x < 120; ++x) {
            image.setPixelColor(x, y, Qt::red);
        }
    }
    image.setDevicePixelRatio(2);
    return image;
}

// Runs the event loop until the future is done; its result.
template <typename T> T waitFor(QFuture<T> future) {
    while (!future.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    return future.result();
}

inline void waitFor(QFuture<void> future) {
    while (!future.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
}

class EditorExportFixture : public EditorFixture {
protected:
    // A loaded editor over the history, on a canvas of the screenshot's point size.
    std::unique_ptr<EditorViewModel> editorWith(QImage image, EditorServices services = {}) {
        services.history = &history;
        auto editor = makeEditor(std::move(services));
        editor->loadCapture(image, QRectF(0, 0, 10, 10), QDateTime::currentDateTime());
        nextTurn();
        return editor;
    }

    RecordingHistory history;
};

} // namespace lumadex::test
