#pragma once

#include "model/AnyAnnotation.h"
#include "render/CanvasRenderGeometry.h"

#include <QImage>

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumadex::annotations {

// Keeps what each annotation puts down between renders of one document. An annotation seen in
// two renders running is drawn over transparency, and only the pixels it covers are kept; a later
// render of the same
// annotation at the same scale lays them over the picture again instead of stroking and filling
// its outline anew, which for long strokes and colour emoji costs far more than the blend. The
// picture is the same as drawing the list with drawAnnotations: one fill laid over transparency
// and then over the picture gives the same levels as that fill laid over the picture directly.
// Kinds whose look depends on more than their own value (the measurement label follows the
// desktop's colour scheme) and annotations whose extent cannot be told beforehand are drawn
// directly every time. Not thread-safe: one render at a time.
class AnnotationSprites {
public:
    AnnotationSprites();
    ~AnnotationSprites();
    AnnotationSprites(const AnnotationSprites&) = delete;
    AnnotationSprites& operator=(const AnnotationSprites&) = delete;

    // Draws the list over `image` (premultiplied ARGB32) in list order, skipping blur regions,
    // as drawAnnotations does on a painter over it. Afterwards only the annotations of this list
    // stay kept.
    void draw(QImage& image, const std::vector<AnyAnnotation>& list,
              const CanvasRenderGeometry& geometry);

    // How many annotations are kept, or remembered as seen once.
    std::size_t keptCount() const { return kept_.size(); }

    struct Sprite;

private:
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> kept_;
};

} // namespace lumadex::annotations
