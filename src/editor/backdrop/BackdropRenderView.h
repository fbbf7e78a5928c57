#pragma once

#include "editor/backdrop/BackdropRenderRules.h"

#include <QImage>
#include <QThreadPool>
#include <QWidget>
#include <functional>
#include <optional>

namespace lumadex {

// Draws a whole backdrop or one light overlay at the device resolution of its screen, filling
// the widget. The rendering is kept and made again only when the content, the logical canvas
// size, the widget's size or the screen's pixel ratio changes; a repaint without such a change
// only draws the kept picture. Rendering happens inside the paint that first needs it, so the
// new picture is on screen in that same paint. A complete component that a host places.
class BackdropRenderView : public QWidget {
    Q_OBJECT

public:
    // Renders one key's picture; nothing when its bitmap cannot be made.
    using Renderer = std::function<std::optional<QImage>(const BackdropRenderKey&)>;

    // Without a renderer the view renders through the renderer's backdrop functions, its
    // filter work on one queue that every render view shares.
    explicit BackdropRenderView(QWidget* parent = nullptr, Renderer renderer = {});

    // What to draw (nothing: draw nothing) for a canvas of `logicalCanvasSize` points. Equal
    // to what the view has: nothing happens. Otherwise the kept picture is dropped and the
    // view repaints.
    void configure(std::optional<BackdropRenderLayer> layer, QSizeF logicalCanvasSize);

    // The process-wide queue of the default renderer's filter work.
    static QThreadPool& sharedQueue();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void invalidate();
    // The picture for the current size and pixel ratio, rendered when the kept one does not
    // fit; null when there is nothing to draw.
    const QImage* currentPicture();

    Renderer renderer_;
    BackdropRenderContent content_{std::nullopt, QSizeF(0, 0)};
    std::optional<BackdropRenderKey> cachedKey_;
    QImage cachedImage_;
};

} // namespace lumadex
