#pragma once

#include "editor/canvas/CanvasView.h"
#include "editor/core/EditorViewModel.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// The editor canvas as the canvas benchmarks build it, so that their figures compare: a view
// model over a defaults file of its own, and the canvas view shown at the canvas area's size
// with its off-thread layers rendered.
namespace lumadex::bench {

struct BenchCanvas {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    std::shared_ptr<EditorViewModel> viewModel =
        std::make_shared<EditorViewModel>(EditorServices{.userDefaults = &defaults});
    std::unique_ptr<CanvasView> view;

    // No backdrop given: the edit's own default one.
    BenchCanvas(const QImage& screenshot, QSizeF area,
                const std::optional<BackdropSettings>& backdrop = std::nullopt) {
        viewModel->setScreenshot(screenshot);
        if (backdrop) {
            viewModel->setBackdrop(*backdrop);
        }
        view = std::make_unique<CanvasView>(viewModel, area);
        view->resize(area.toSize());
        view->show();
        QApplication::processEvents();
        view->waitForLayers();
    }
};

} // namespace lumadex::bench
