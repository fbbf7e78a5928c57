#pragma once

#include "model/BackdropSettings.h"

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QThreadPool>
#include <optional>
#include <variant>

namespace lumadex {

// What a backdrop picture shows: a whole backdrop, or one light overlay alone.
using BackdropRenderLayer = std::variant<BackdropSettings, OverlaySettings>;

// The content of a backdrop picture (no layer: nothing to draw) and the canvas it belongs to.
// Configuring a picture with content equal to what it has changes nothing; any other content
// throws its rendering away.
struct BackdropRenderContent {
    std::optional<BackdropRenderLayer> layer;
    QSizeF logicalCanvasSize; // canvas points; sets the backdrop's render scale

    // Field by field; sizes compare exactly (Qt's own comparison is fuzzy) and a NaN anywhere
    // makes two values unequal.
    bool operator==(const BackdropRenderContent& other) const;
};

// Everything one rendering depends on. A rendering serves a later draw only while content,
// pixel size and device pixel ratio are all equal: a new size or a move to a screen of another
// ratio renders again, even when the pixel count happens to stay the same.
struct BackdropRenderKey {
    BackdropRenderContent content;
    QSize pixels;
    double devicePixelRatio = 1;

    bool operator==(const BackdropRenderKey& other) const;
    // Pixels per canvas point for the backdrop's measures (radii, pattern spacing).
    double renderScale() const;
};

namespace backdroprender {

// The pixel ratio a picture is rendered at: the reported one, raised to 1.
double backingScale(double devicePixelRatio);

// The bitmap size covering `size` at `devicePixelRatio`: each side rounded up, at least 1
// (300.2 x 200 at 2 gives 601 x 400).
QSize pixelSize(QSizeF size, double devicePixelRatio);

// The smaller of pixel width / max(logical width, 1) and pixel height / max(logical height, 1),
// at least the smallest positive double: a logical size under 1 counts as 1.
double renderScale(QSize pixels, QSizeF logicalCanvasSize);

// Renders the key's layer at its pixel size through the renderer's backdrop functions: a
// backdrop with its effects at the key's render scale, or the overlay alone (its position does
// not change the picture); nothing without a layer. Filter work runs synchronously on `queue`,
// never the caller's own.
std::optional<QImage> render(const BackdropRenderKey& key, QThreadPool& queue);

} // namespace backdroprender
} // namespace lumadex
