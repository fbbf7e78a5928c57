#pragma once

#include "render/AIEnhancementHost.h"

#include <memory>

namespace lumadex {

struct EditorEdit;

// The editor as the enhancement sheet sees it: the screenshot, the copy kept from before the
// first enhancement, and the enhance operation over the editor's enhancement service. The
// editor owns it and announces its screenshot and isEnhancingImage through it. No undo
// snapshot: snapshots do not hold the screenshot's enhancement.
class EditorEnhancement final : public AIEnhancementHost {
    Q_OBJECT

public:
    EditorEnhancement(EditorEdit& edit, std::shared_ptr<AIEnhancementServiceProtocol> service,
                      QObject* parent = nullptr);

    std::optional<Picture> screenshot() const override;
    void setScreenshot(std::optional<Picture> screenshot) override;
    std::optional<Picture> screenshotBeforeEnhancement() const override;
    void clearScreenshotBeforeEnhancement() override;
    bool isEnhancingImage() const override;
    QFuture<EnhanceImageResult> enhanceImage(AIEnhancementMode mode, double intensity) override;

    AIEnhancementServiceProtocol& service() const { return *service_; }

private:
    EditorEdit& edit_;
    std::shared_ptr<AIEnhancementServiceProtocol> service_;
};

} // namespace lumadex
