#pragma once

#include "editor/backdrop/BackdropRenderRules.h"
#include "model/BackdropSettings.h"
#include "render/AsyncLayerRenderer.h"

#include <QGraphicsObject>
#include <QSizeF>
#include <QThreadPool>
#include <optional>

namespace lumadex {

// A canvas layer that fills the canvas content with a picture rendered off the GUI thread at
// the displayed size times the device pixel ratio (the backdrop and the light overlay), keyed
// by the backdrop render rules shared with the backdrop render view. It takes no pointer input,
// so presses reach the canvas beneath.
class RenderedLayerItem : public QGraphicsObject {
    Q_OBJECT

public:
    explicit RenderedLayerItem(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return QRectF(QPointF(), size_); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setSize(QSizeF size);
    // The picture on screen (null before the first render finishes).
    virtual const QImage& picture() const = 0;
    // Blocks until the render under way has finished (tests and benchmarks).
    virtual void waitForRender() = 0;

protected:
    QSizeF size_;
};

// Layer 1: the backdrop with its effects.
class BackdropLayerItem final : public RenderedLayerItem {
    Q_OBJECT

public:
    explicit BackdropLayerItem(QGraphicsItem* parent = nullptr);

    // The backdrop of a canvas of `logicalCanvasSize`, shown at the item's size.
    void show(const BackdropSettings& backdrop, QSizeF logicalCanvasSize, double devicePixelRatio);
    const QImage& picture() const override { return renderer_.picture(); }
    void waitForRender() override { renderer_.waitForRender(); }

private:
    QThreadPool filterQueue_; // the effects' filter work, never the render's own queue
    AsyncLayerRenderer<BackdropRenderKey> renderer_;
};

// Layer 3: the light overlay laid over the screenshot.
class LightOverlayLayerItem final : public RenderedLayerItem {
    Q_OBJECT

public:
    explicit LightOverlayLayerItem(QGraphicsItem* parent = nullptr);

    void show(const OverlaySettings& overlay, double devicePixelRatio);
    const QImage& picture() const override { return renderer_.picture(); }
    void waitForRender() override { renderer_.waitForRender(); }

private:
    AsyncLayerRenderer<BackdropRenderKey> renderer_;
};

} // namespace lumadex
