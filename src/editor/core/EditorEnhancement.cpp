#include "editor/core/EditorEnhancement.h"

#include "editor/core/EditorEdit.h"

#include <algorithm>
#include <cmath>

namespace lumadex {

EditorEnhancement::EditorEnhancement(EditorEdit& edit,
                                     std::shared_ptr<AIEnhancementServiceProtocol> service,
                                     QObject* parent)
    : AIEnhancementHost(parent), edit_(edit), service_(std::move(service)) {}

std::optional<Picture> EditorEnhancement::screenshot() const {
    if (edit_.screenshot.get().isNull()) {
        return std::nullopt;
    }
    return Picture::fromScaledImage(edit_.screenshot.get());
}

void EditorEnhancement::setScreenshot(std::optional<Picture> screenshot) {
    edit_.screenshot.set(screenshot ? screenshot->scaledImage() : QImage());
}

std::optional<Picture> EditorEnhancement::screenshotBeforeEnhancement() const {
    if (!edit_.screenshotBeforeEnhancement) {
        return std::nullopt;
    }
    return Picture::fromScaledImage(*edit_.screenshotBeforeEnhancement);
}

void EditorEnhancement::clearScreenshotBeforeEnhancement() {
    edit_.screenshotBeforeEnhancement.reset();
}

bool EditorEnhancement::isEnhancingImage() const {
    return edit_.isEnhancingImage.get();
}

QFuture<EnhanceImageResult> EditorEnhancement::enhanceImage(AIEnhancementMode mode,
                                                            double intensity) {
    const auto refused = [](EditorEnhanceError error) {
        return QtFuture::makeReadyFuture(EnhanceImageResult(std::unexpected(error)));
    };
    const std::optional<Picture> current = screenshot();
    if (!current) {
        return refused(EditorEnhanceError::noScreenshot);
    }
    if (isEnhancingImage()) {
        return refused(EditorEnhanceError::alreadyRunning);
    }
    if (!edit_.screenshotBeforeEnhancement) {
        edit_.screenshotBeforeEnhancement = edit_.screenshot.get();
    }
    edit_.isEnhancingImage.set(true);
    const double clamped = std::isnan(intensity) ? 0 : std::clamp(intensity, 0.0, 1.0);
    // The service finishes on a worker; the result is applied back here, on the GUI thread.
    return service_->enhanceImage(*current, mode, clamped)
        .then(this, [this](const AIEnhancementResult& result) -> EnhanceImageResult {
            if (result) {
                setScreenshot(*result);
            }
            edit_.isEnhancingImage.set(false);
            if (!result) {
                return std::unexpected(result.error());
            }
            return {};
        });
}

} // namespace lumadex
