#pragma once

#include "editor/backdrop/BackdropRenderRules.h"
#include "render/AsyncLayerRenderer.h"

#include <QImage>
#include <QThreadPool>
#include <QWidget>
#include <functional>
#include <optional>

namespace lumadex {

// Draws a whole backdrop or one light overlay at the device resolution of its screen, filling
// the widget. A picture is rendered once per change of the content, the logical canvas size,
// the widget's size or the screen (a move to another screen renders again even at the same
// pixel ratio); a repaint without such a change only draws the kept picture. A heavy backdrop
// takes far longer than a frame to render, so the rendering runs on the view's render queue
// and the previous picture stays on screen, stretched, until the new one arrives. A complete
// component that a host places.
class BackdropRenderView : public QWidget {
    Q_OBJECT

public:
    // Renders one key's picture, on the view's render queue; nothing when its bitmap cannot be
    // made.
    using Renderer = std::function<std::optional<QImage>(const BackdropRenderKey&)>;

    // Without a renderer the view renders through the renderer's backdrop functions, their
    // filter work on one queue that every render view shares.
    explicit BackdropRenderView(QWidget* parent = nullptr, Renderer renderer = {});

    // What to draw (nothing: draw nothing) for a canvas of `logicalCanvasSize` points. Equal
    // to what the view has: nothing happens. Otherwise the view repaints and renders anew.
    void configure(std::optional<BackdropRenderLayer> layer, QSizeF logicalCanvasSize);

    // The picture on screen (null before the first rendering arrives).
    const QImage& picture() const { return renderer_.picture(); }
    // Blocks until the rendering under way has finished (tests and benchmarks); the picture
    // arrives through a queued call.
    void waitForRender() { renderer_.waitForRender(); }

    // The process-wide queue of the default renderer's filter work.
    static QThreadPool& sharedQueue();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A rendering is asked for by its key and the number of screen changes so far, so that a
    // screen change renders again even when the key stays the same.
    struct Request {
        BackdropRenderKey key;
        int screenChanges = 0;
        bool operator==(const Request& other) const {
            return key == other.key && screenChanges == other.screenChanges;
        }
    };

    // Asks for the picture of the current content, size and pixel ratio; false when there is
    // nothing to draw (no layer, an empty widget or an empty logical canvas).
    bool requestPicture();

    Renderer render_;
    BackdropRenderContent content_{std::nullopt, QSizeF(0, 0)};
    int screenChanges_ = 0;
    AsyncLayerRenderer<Request> renderer_;
};

} // namespace lumadex
