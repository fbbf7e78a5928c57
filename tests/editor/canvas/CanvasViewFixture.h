#pragma once

#include "TempDir.h"
#include "editor/canvas/CanvasView.h"
#include "editor/core/EditorViewModel.h"
#include "platform/UserDefaults.h"

#include <QGraphicsObject>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace lumadex::test {

inline QImage solidImage(QSize pixels, const QColor& color, double devicePixelRatio = 1) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

inline int brightness(const QColor& c) {
    return c.red() + c.green() + c.blue();
}

// An editor view model over a temporary defaults file, with a plain style (solid blue backdrop,
// no shadow, square corners, no frame), and the canvas view built on it and shown.
class CanvasViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        viewModel = std::make_shared<EditorViewModel>(EditorServices{.userDefaults = &defaults});
        BackdropSettings backdrop;
        backdrop.type = BackdropType::solid;
        backdrop.solidColor = CodableColor{0, 0, 1, 1};
        backdrop.padding = 40;
        viewModel->setBackdrop(backdrop);
        MockupSettings mockup;
        mockup.shadowEnabled = false;
        mockup.cornerRadius = 0;
        viewModel->setMockup(mockup);
        viewModel->setFrameStyle(FrameStyle::none);
    }

    CanvasView& makeView(QSizeF container, std::shared_ptr<FrameViewRenderer> frames = nullptr) {
        view = std::make_unique<CanvasView>(viewModel, container, std::move(frames));
        view->resize(container.toSize());
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        QCoreApplication::processEvents(); // the appear hook's queued fit
        return *view;
    }

    void changeBackdrop(const std::function<void(BackdropSettings&)>& edit) {
        BackdropSettings backdrop = viewModel->backdrop();
        edit(backdrop);
        viewModel->setBackdrop(backdrop);
    }
    void changeMockup(const std::function<void(MockupSettings&)>& edit) {
        MockupSettings mockup = viewModel->mockup();
        edit(mockup);
        viewModel->setMockup(mockup);
    }
    void changeTransform(const ImageTransform& transform) {
        CanvasState canvas = viewModel->canvasState();
        canvas.transform = transform;
        viewModel->setCanvasState(canvas);
    }

    QImage grab() {
        view->waitForLayers();
        return view->grab().toImage();
    }
    double ratio() const { return view->devicePixelRatioF(); }
    // The pixel of the grabbed view at a point of the canvas content (zoom 1, no rotation).
    QColor at(const QImage& image, QPointF contentPoint) const {
        const QPointF p = (view->contentItem()->mapToScene(contentPoint)) * ratio();
        return image.pixelColor(static_cast<int>(std::floor(p.x())),
                                static_cast<int>(std::floor(p.y())));
    }

    TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    std::shared_ptr<EditorViewModel> viewModel;
    std::unique_ptr<CanvasView> view;
};

} // namespace lumadex::test
