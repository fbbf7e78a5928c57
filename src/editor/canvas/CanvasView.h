#pragma once

#include "editor/canvas/CanvasDrawingGesture.h"
#include "editor/canvas/CanvasFitting.h"
#include "editor/canvas/CanvasGeometry.h"
#include "editor/canvas/CanvasLayer.h"
#include "render/FrameView.h"

#include <QGraphicsObject>
#include <QGraphicsView>
#include <array>
#include <memory>
#include <optional>

namespace lumadex {

class AnnotationLayer;
class BackdropLayerItem;
class CanvasGestureOverlays;
class CanvasPlaceholderItem;
class CanvasTransparencyGrid;
class EditorCropLayer;
class OCRLayer;
class EditorViewModel;
class LightOverlayLayerItem;
class ScreenshotLayerItem;
class WatermarkOverlayItem;

// The editor's canvas: the styled screenshot fitted into the canvas area and shown zoomed,
// turned and panned as the edit's canvas transform says. Its scene holds one content item laid
// out at the fitted size (stableScaledCanvasSize) and centred in the area (plus the pan offset),
// carrying zoom and rotation about its centre; the layers are child items of it, one place per
// CanvasLayer (layerItem). Behind the content lies the transparency grid while the backdrop is
// not opaque.
//
// Everything it shows comes from the editor view model; it never writes the transform, and it
// writes the canvas size only to follow a screenshot of another size, at the edit's aspect ratio
// (syncCanvasSizeWithScreenshot). It hands the canvas-to-image mapping to the annotation engine
// whenever the canvas size or the screenshot's place changes. The backdrop and light overlay are
// rendered off the GUI thread; the last finished picture stays on screen until the next
// arrives. GUI thread only.
class CanvasView : public QGraphicsView {
    Q_OBJECT

public:
    // `frameRenderer` draws the window chrome, as for the export; none: the painted chrome.
    CanvasView(std::shared_ptr<EditorViewModel> viewModel, QSizeF containerSize,
               std::shared_ptr<FrameViewRenderer> frameRenderer = nullptr,
               QWidget* parent = nullptr);
    ~CanvasView() override;

    EditorViewModel& viewModel() const { return *viewModel_; }

    // The canvas area's size; a change refits when it moved by more than a point.
    void setContainerSize(QSizeF size);
    QSizeF containerSize() const { return containerSize_; }
    QSizeF stableScaledCanvasSize() const { return fitting_.stableScaledCanvasSize(); }

    // Canvas units per displayed point, and its inverse.
    double canvasUnitsPerPoint() const;
    double displayScale() const;
    std::optional<CanvasRenderGeometry> renderGeometry() const;
    std::optional<CanvasToImageMapping> canvasToImageMapping() const;
    double displayedBackdropPadding() const;
    // Where the screenshot lies in the content, displayed points; zero without a geometry.
    QRectF screenshotRect() const;

    // The parent item of a layer's place, in the content's coordinates. Other parts put their
    // items here (as children); the canvas shows or hides its own layers' items only.
    QGraphicsItem* layerItem(CanvasLayer layer) const;
    // The content item: laid out at the fitted size, zoomed, turned and panned.
    QGraphicsObject* contentItem() const { return content_; }

    void refitCanvas();
    void refitCanvasIfNeeded();
    void syncCanvasSizeWithScreenshot();
    void handleAnnotationModeChange(bool isAnnotationMode);
    // Escape: stops colour picking, else clears the recognised text.
    void handleExitCommand();

    bool isHoveringInactiveAnnotation() const { return isHoveringInactiveAnnotation_; }
    void setHoveringInactiveAnnotation(bool value) { isHoveringInactiveAnnotation_ = value; }

    // The pointer. A press, every move with the button held and the release go to the drawing
    // gesture (positions in the content's displayed points, Shift and Alt from each event);
    // moves also keep the hover state, and the cursor follows the rules.
    const CanvasDrawingGesture& drawingGesture() const { return gesture_; }
    bool isHovering() const { return isHovering_; }
    bool isShiftKeyPressed() const { return isShiftKeyPressed_; }
    bool isOptionKeyPressed() const { return isOptionKeyPressed_; }
    void handleHoverChange(bool isHovering);
    void handleMouseMoved(QPointF contentPoint);
    bool canInteractWithAnnotations() const;
    // The part of the canvas shown in the viewport, in canvas units.
    QRectF visibleCanvasRect() const;
    // A viewport position in the content's displayed points.
    QPointF contentPoint(QPointF viewportPosition) const;

    // The layer items the canvas builds itself (tests and benchmarks).
    BackdropLayerItem& backdropLayer() const { return *backdrop_; }
    LightOverlayLayerItem& lightOverlayLayer() const { return *lightOverlay_; }
    ScreenshotLayerItem& screenshotLayer() const { return *screenshot_; }
    WatermarkOverlayItem& watermarkOverlay() const { return *watermark_; }
    CanvasPlaceholderItem& placeholder() const { return *placeholder_; }
    CanvasTransparencyGrid& transparencyGrid() const { return *grid_; }
    EditorCropLayer& cropLayer() const { return *cropLayer_; }
    OCRLayer& ocrLayer() const { return *ocrLayer_; }
    AnnotationLayer& annotationLayer() const { return *annotationLayer_; }
    CanvasGestureOverlays& gestureOverlays() const { return *gestureOverlays_; }
    // Waits for the off-thread layers and takes their pictures (tests and benchmarks).
    void waitForLayers();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    void connectViewModel();
    void canvasStateChanged();
    void screenshotChanged();
    // Brings every layer up to the published state; cheap when nothing they depend on changed.
    void updateLayers();
    void updateTransform();
    void publishMapping();
    canvasgeometry::CanvasInputs inputs() const;
    void updateAnnotationPlacement();
    CanvasGestureContext gestureContext() const;
    CanvasGestureValue gestureValue(QPointF location) const;
    void updateModifiers(Qt::KeyboardModifiers modifiers);
    void updateCursor();
    // Whether the press lands on an item that takes typing (an inline editor).
    bool isOnTextInput(QPoint viewportPosition) const;

    std::shared_ptr<EditorViewModel> viewModel_;
    std::shared_ptr<FrameViewRenderer> frameRenderer_;
    QSizeF containerSize_;
    CanvasFitting fitting_;
    bool isHoveringInactiveAnnotation_ = false;
    QSizeF lastSeenCanvasSize_;
    std::optional<QSizeF> lastSeenScreenshotSize_;
    std::optional<std::optional<CanvasToImageMapping>> publishedMapping_;

    QGraphicsObject* content_;
    std::array<QGraphicsItem*, kCanvasLayerCount> layers_{};
    CanvasTransparencyGrid* grid_;
    BackdropLayerItem* backdrop_;
    ScreenshotLayerItem* screenshot_;
    WatermarkOverlayItem* watermark_;
    CanvasPlaceholderItem* placeholder_;
    LightOverlayLayerItem* lightOverlay_;
    EditorCropLayer* cropLayer_;
    OCRLayer* ocrLayer_;

    // Declared after the view model, so they go before it: views commit typed text on their
    // way out.
    std::unique_ptr<AnnotationLayer> annotationLayer_;
    std::unique_ptr<CanvasGestureOverlays> gestureOverlays_;
    CanvasDrawingGesture gesture_;
    bool isGestureActive_ = false;
    // A Shift or Option click of the select tool is the canvas's alone: the view under the
    // pointer must not select on release what the canvas toggled or cycled.
    bool canvasOwnsClick_ = false;
    QPointF gestureStart_;
    bool isHovering_ = false;
    bool isShiftKeyPressed_ = false;
    bool isOptionKeyPressed_ = false;
    std::optional<Qt::CursorShape> shownCursor_;
};

} // namespace lumadex
