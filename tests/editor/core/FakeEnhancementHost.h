#pragma once

#include "render/AIEnhancementHost.h"

#include <QPromise>
#include <deque>
#include <memory>
#include <vector>

namespace lumadex::test {

// Stands in for the editor until its view model implements the host: the editor's enhance
// operation as the sheet relies on it, around any enhancement service.
class FakeEnhancementHost : public AIEnhancementHost {
    Q_OBJECT

public:
    FakeEnhancementHost(AIEnhancementServiceProtocol& service, std::optional<Picture> screenshot);

    std::optional<Picture> screenshot() const override { return screenshot_; }
    void setScreenshot(std::optional<Picture> screenshot) override;
    std::optional<Picture> screenshotBeforeEnhancement() const override { return before_; }
    void clearScreenshotBeforeEnhancement() override { before_.reset(); }
    bool isEnhancingImage() const override { return enhancing_; }
    QFuture<EnhanceImageResult> enhanceImage(AIEnhancementMode mode, double intensity) override;

    int enhanceRequests = 0;

private:
    AIEnhancementServiceProtocol& service_;
    std::optional<Picture> screenshot_;
    std::optional<Picture> before_;
    bool enhancing_ = false;
};

// A service whose enhancements finish only when the test says so.
class ControlledService : public AIEnhancementServiceProtocol {
public:
    struct Request {
        AIEnhancementMode mode;
        double intensity;
        Picture image;
    };

    QFuture<AIEnhancementResult> enhanceImage(const Picture& image, AIEnhancementMode mode,
                                              double intensity) override;
    // Finishes the oldest pending enhancement.
    void finish(const AIEnhancementResult& result);
    std::size_t pending() const { return pending_.size(); }

    std::vector<Request> requests;

private:
    std::deque<std::shared_ptr<QPromise<AIEnhancementResult>>> pending_;
};

} // namespace lumadex::test
