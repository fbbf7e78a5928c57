#include "FakeEnhancementHost.h"

#include <algorithm>

namespace lumadex::test {

FakeEnhancementHost::FakeEnhancementHost(AIEnhancementServiceProtocol& service,
                                         std::optional<Picture> screenshot)
    : service_(service), screenshot_(std::move(screenshot)) {}

void FakeEnhancementHost::setScreenshot(std::optional<Picture> screenshot) {
    screenshot_ = std::move(screenshot);
    emit screenshotChanged();
}

QFuture<EnhanceImageResult> FakeEnhancementHost::enhanceImage(AIEnhancementMode mode,
                                                              double intensity) {
    ++enhanceRequests;
    if (!screenshot_) {
        return QtFuture::makeReadyFuture(
            EnhanceImageResult(std::unexpected(EditorEnhanceError::noScreenshot)));
    }
    if (enhancing_) {
        return QtFuture::makeReadyFuture(
            EnhanceImageResult(std::unexpected(EditorEnhanceError::alreadyRunning)));
    }
    if (!before_) {
        before_ = screenshot_;
    }
    enhancing_ = true;
    emit isEnhancingImageChanged();
    return service_.enhanceImage(*screenshot_, mode, std::clamp(intensity, 0.0, 1.0))
        .then(this, [this](const AIEnhancementResult& result) -> EnhanceImageResult {
            if (result) {
                setScreenshot(*result);
            }
            enhancing_ = false;
            emit isEnhancingImageChanged();
            if (!result) {
                return std::unexpected(result.error());
            }
            return {};
        });
}

QFuture<AIEnhancementResult>
ControlledService::enhanceImage(const Picture& image, AIEnhancementMode mode, double intensity) {
    requests.push_back({mode, intensity, image});
    auto promise = std::make_shared<QPromise<AIEnhancementResult>>();
    promise->start();
    pending_.push_back(promise);
    return promise->future();
}

void ControlledService::finish(const AIEnhancementResult& result) {
    auto promise = pending_.front();
    pending_.pop_front();
    promise->addResult(result);
    promise->finish();
}

} // namespace lumadex::test
