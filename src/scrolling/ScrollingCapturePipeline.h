#pragma once

#include "scrolling/ScrollingCaptureService.h"

#include <memory>

namespace lumadex {

class DisplayLayoutProtocol;
class ScreenGrabberProtocol;

// The real stitching pipeline for ScrollingCaptureServices: a stitch worker over a new engine
// with the given settings.
std::shared_ptr<ScrollingStitchWorkerProtocol>
makeScrollingStitchWorker(const ScrollingStitchEngineConfig& config);

// Screen streams over the platform's grabber and display layout. During a manual capture the
// stream is the grabber's only user (no stills are taken while the user scrolls).
std::function<std::shared_ptr<ScrollingFrameSourceProtocol>(int streamRate, int deliveryRate)>
screenFrameSources(std::shared_ptr<ScreenGrabberProtocol> grabber,
                   std::shared_ptr<const DisplayLayoutProtocol> layout);

} // namespace lumadex
