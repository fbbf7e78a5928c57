#include "render/AIEnhancementService.h"

#include <QtConcurrent/QtConcurrentRun>

namespace lumadex {

AIEnhancementService::AIEnhancementService(QThreadPool* pool) : pool_(pool) {}

QFuture<AIEnhancementResult>
AIEnhancementService::enhanceImage(const Picture& image, AIEnhancementMode mode, double intensity) {
    return QtConcurrent::run(pool_,
                             [image, mode, intensity] { return enhance(image, mode, intensity); });
}

} // namespace lumadex
