#pragma once

#include "render/AIEnhancementServiceProtocol.h"

#include <QThreadPool>

namespace lumadex {

// Applies the one-step enhancements with fixed filter chains (no learned model). The work runs on
// a worker thread of the given pool (Qt's global pool by default) and touches nothing of the
// service, so the service may go away while an enhancement is still running.
class AIEnhancementService final : public AIEnhancementServiceProtocol {
public:
    explicit AIEnhancementService(QThreadPool* pool = QThreadPool::globalInstance());

    QFuture<AIEnhancementResult> enhanceImage(const Picture& image, AIEnhancementMode mode,
                                              double intensity) override;

    // The same work, synchronously on the calling thread. Intensity is clamped to 0...1.
    static AIEnhancementResult enhance(const Picture& image, AIEnhancementMode mode,
                                       double intensity);

private:
    QThreadPool* pool_;
};

} // namespace lumadex
