#pragma once

#include "render/FrameView.h"
#include "render/ImageRendererService.h"

#include <memory>

namespace lumadex {

// The renderer's frame pictures drawn by the window-frame painters: the window of the style with
// the screenshot fitted into its content area (or that area left transparent), the title bar of
// the renderer's reserved height directly above it, the content at the picture's left edge, and
// the cards of the stacked styles reaching into the trailing and bottom padding.
class WindowFrameRenderer final : public FrameViewRenderer {
public:
    std::optional<QImage> render(const FrameView& view) override;
};

// The frame renderer every image renderer and canvas of the program gets.
std::shared_ptr<FrameViewRenderer> makeWindowFrameRenderer();
// An image renderer on the shared blur renderer that draws frames with these painters.
std::shared_ptr<ImageRendererService> makeFramedImageRenderer();

} // namespace lumadex
