#pragma once

// What the editor view model's suites share: a view model over a temporary defaults file, a
// small screenshot and annotations told apart by their place.
#include "TempDir.h"
#include "editor/core/EditorViewModel.h"
#include "platform/UserDefaults.h"

#include "QtPrinters.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace lumadex::test {

inline QImage screenshotImage(QSize pixels = QSize(40, 30), double pixelRatio = 1) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkCyan);
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

inline AnyAnnotation square(int n) {
    RectangleAnnotation rectangle;
    rectangle.id = QUuid::createUuid();
    rectangle.bounds = QRectF(n * 10, n * 10, 8, 8);
    rectangle.color = CodableColor{1, 0, 0, 1};
    rectangle.strokeWidth = 4;
    return rectangle;
}

// Lets queued deliveries run: the editor's subscriptions arrive one turn late.
inline void nextTurn() {
    QCoreApplication::processEvents();
}

class EditorFixture : public ::testing::Test {
protected:
    std::unique_ptr<EditorViewModel> makeEditor(EditorServices services = {}) {
        services.userDefaults = &defaults;
        return std::make_unique<EditorViewModel>(std::move(services));
    }
    // A view model with a capture loaded and the first snapshot taken.
    std::unique_ptr<EditorViewModel> loadedEditor(EditorServices services = {}) {
        auto editor = makeEditor(std::move(services));
        editor->loadCapture(screenshotImage(), QRectF(5, 5, 40, 30), QDateTime::currentDateTime());
        nextTurn();
        return editor;
    }

    TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
};

} // namespace lumadex::test
