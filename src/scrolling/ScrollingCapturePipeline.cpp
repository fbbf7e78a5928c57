#include "scrolling/ScrollingCapturePipeline.h"

#include "scrolling/ScrollingFrameSource.h"
#include "scrolling/ScrollingStitchEngine.h"
#include "scrolling/ScrollingStitchWorker.h"

namespace lumadex {

std::shared_ptr<ScrollingStitchWorkerProtocol>
makeScrollingStitchWorker(const ScrollingStitchEngineConfig& config) {
    return std::make_shared<ScrollingStitchWorker>(std::make_unique<ScrollingStitchEngine>(config));
}

std::function<std::shared_ptr<ScrollingFrameSourceProtocol>(int streamRate, int deliveryRate)>
screenFrameSources(std::shared_ptr<ScreenGrabberProtocol> grabber,
                   std::shared_ptr<const DisplayLayoutProtocol> layout) {
    return [grabber, layout](int streamRate, int deliveryRate) {
        return std::make_shared<ScrollingFrameSource>(grabber, layout, streamRate, deliveryRate);
    };
}

} // namespace lumadex
