#include "editor/canvas/CanvasView.h"

#include "editor/backdrop/ScreenChangeWatcher.h"
#include "editor/canvas/AnnotationLayer.h"
#include "editor/canvas/CanvasGestureOverlays.h"
#include "editor/canvas/CanvasHitTests.h"
#include "editor/canvas/CanvasOverlays.h"
#include "editor/canvas/CanvasPlaceholderItem.h"
#include "editor/canvas/CanvasPointerRules.h"
#include "editor/canvas/CropOverlayView.h"
#include "editor/canvas/EditorCropLayer.h"
#include "editor/canvas/OCRLayer.h"
#include "editor/canvas/OCROverlayView.h"
#include "editor/canvas/RenderedLayerItem.h"
#include "editor/canvas/ScreenshotLayerItem.h"
#include "editor/canvas/WatermarkOverlayItem.h"
#include "editor/colors/ColorPickerViewModel.h"
#include "editor/core/EditorViewModel.h"
#include "editor/watermark/WatermarkViewModel.h"
#include "model/CanvasSizing.h"
#include "ocr/OCRViewModel.h"
#include "platform/ClipBands.h"
#include "render/FramedScreenshot.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

namespace lumadex {
namespace {

// An item that draws nothing itself: the content and the layers' places.
class GroupItem final : public QGraphicsObject {
public:
    explicit GroupItem(QGraphicsItem* parent = nullptr) : QGraphicsObject(parent) {
        setFlag(ItemHasNoContents);
    }
    QRectF boundingRect() const override { return QRectF(QPointF(), size_); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    void setSize(QSizeF size) {
        if (size != size_) {
            prepareGeometryChange();
            size_ = size;
        }
    }

private:
    QSizeF size_;
};

bool isCanvasUnitLayer(CanvasLayer layer) {
    return layer == CanvasLayer::drawingPreviews || layer == CanvasLayer::selectionRect ||
           layer == CanvasLayer::multiSelection || layer == CanvasLayer::alignmentGuides ||
           layer == CanvasLayer::toolCursor;
}

std::size_t indexOf(CanvasLayer layer) {
    return static_cast<std::size_t>(layer) - 1;
}

} // namespace

CanvasView::CanvasView(std::shared_ptr<EditorViewModel> viewModel, QSizeF containerSize,
                       std::shared_ptr<FrameViewRenderer> frameRenderer, QWidget* parent)
    : QGraphicsView(parent), viewModel_(std::move(viewModel)),
      frameRenderer_(frameRenderer ? std::move(frameRenderer)
                                   : std::make_shared<PaintedFrameViewRenderer>()),
      containerSize_(containerSize), gesture_(*viewModel_, [this] {
          // Taking the focus from the inline editor ends its editing (it commits).
          if (QGraphicsScene* s = scene()) {
              s->setFocusItem(nullptr);
          }
      }) {
    setObjectName(QStringLiteral("editor.canvas"));
    setAccessibleName(tr("Editor canvas"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setFocusPolicy(Qt::StrongFocus);
    QColor background = palette().color(QPalette::Base);
    background.setAlphaF(0.3F);
    setBackgroundBrush(background);

    auto* scene = new QGraphicsScene(this);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(scene);
    grid_ = new CanvasTransparencyGrid();
    scene->addItem(grid_);
    auto* content = new GroupItem();
    content_ = content;
    scene->addItem(content_);
    for (int i = 0; i < kCanvasLayerCount; ++i) {
        auto* slot = new GroupItem(content_);
        slot->setZValue(i);
        layers_[static_cast<std::size_t>(i)] = slot;
    }
    backdrop_ = new BackdropLayerItem(layerItem(CanvasLayer::backdrop));
    screenshot_ = new ScreenshotLayerItem(frameRenderer_, layerItem(CanvasLayer::screenshot));
    watermark_ = new WatermarkOverlayItem(layerItem(CanvasLayer::screenshot));
    placeholder_ = new CanvasPlaceholderItem(layerItem(CanvasLayer::screenshot));
    lightOverlay_ = new LightOverlayLayerItem(layerItem(CanvasLayer::lightOverlay));
    cropLayer_ = new EditorCropLayer(*viewModel_, layerItem(CanvasLayer::crop), this);
    ocrLayer_ = new OCRLayer(*viewModel_, layerItem(CanvasLayer::ocr));
    annotationLayer_ =
        std::make_unique<AnnotationLayer>(*viewModel_, layerItem(CanvasLayer::annotations));
    gestureOverlays_ = std::make_unique<CanvasGestureOverlays>(
        *viewModel_, CanvasGestureOverlays::Places{layerItem(CanvasLayer::drawingPreviews),
                                                   layerItem(CanvasLayer::selectionRect),
                                                   layerItem(CanvasLayer::multiSelection),
                                                   layerItem(CanvasLayer::alignmentGuides),
                                                   layerItem(CanvasLayer::toolCursor)});
    viewport()->setMouseTracking(true);
    // A text box opening its inline editor needs the keys: the canvas takes the focus, and the
    // scene hands the keys to the editor.
    connect(&viewModel_->annotationVM(), &AnnotationViewModel::isTextEditingChanged, this, [this] {
        if (viewModel_->annotationVM().isTextEditing()) {
            setFocus(Qt::OtherFocusReason);
        }
    });

    lastSeenCanvasSize_ = viewModel_->canvasState().canvasSize;
    if (!viewModel_->screenshot().isNull()) {
        lastSeenScreenshotSize_ = viewModel_->screenshot().deviceIndependentSize();
    }
    // The initial fit: with a canvas size that is not positive the fitted size stays 400 x 300.
    if (lastSeenCanvasSize_.width() > 0 && lastSeenCanvasSize_.height() > 0) {
        fitting_.refitCanvas(containerSize_, lastSeenCanvasSize_);
    }
    connectViewModel();
    // A move to a screen of another pixel ratio renders the pictures again at the new ratio.
    new ScreenChangeWatcher(this, [this] { updateLayers(); });
    updateLayers();
    annotationLayer_->sync();
}

CanvasView::~CanvasView() {
    gestureOverlays_.reset();
    annotationLayer_.reset();
}

void CanvasView::connectViewModel() {
    EditorViewModel& vm = *viewModel_;
    AnnotationViewModel& annotations = vm.annotationVM();
    connect(&vm, &EditorViewModel::canvasStateChanged, this, &CanvasView::canvasStateChanged);
    connect(&vm, &EditorViewModel::screenshotChanged, this, &CanvasView::screenshotChanged);
    connect(&vm, &EditorViewModel::isAnnotationModeChanged, this,
            [this] { handleAnnotationModeChange(viewModel_->isAnnotationMode()); });
    connect(&vm, &EditorViewModel::isProcessingCaptureChanged, this, &CanvasView::updateLayers);
    for (auto signal : {&EditorViewModel::backdropChanged, &EditorViewModel::mockupChanged,
                        &EditorViewModel::frameStyleChanged, &EditorViewModel::frameScaleChanged}) {
        connect(&vm, signal, this, &CanvasView::updateLayers);
    }
    connect(&annotations, &AnnotationViewModel::isDraggingAnnotationChanged, this, [this] {
        if (!viewModel_->annotationVM().isDraggingAnnotation()) {
            refitCanvasIfNeeded();
        }
    });
    connect(&annotations, &AnnotationViewModel::isResizingViaControlPointChanged, this, [this] {
        if (!viewModel_->annotationVM().isResizingViaControlPoint()) {
            refitCanvasIfNeeded();
        }
    });
    WatermarkViewModel& watermark = vm.watermarkVM();
    connect(&watermark, &WatermarkViewModel::isEnabledChanged, this, &CanvasView::updateLayers);
    connect(&watermark, &WatermarkViewModel::settingsChanged, this, &CanvasView::updateLayers);
}

void CanvasView::canvasStateChanged() {
    const QSizeF size = viewModel_->canvasState().canvasSize;
    if (size != lastSeenCanvasSize_) {
        lastSeenCanvasSize_ = size;
        refitCanvas();
    } else {
        updateLayers();
    }
}

void CanvasView::screenshotChanged() {
    const QImage& image = viewModel_->screenshot();
    const std::optional<QSizeF> size =
        image.isNull() ? std::nullopt : std::optional(image.deviceIndependentSize());
    if (size != lastSeenScreenshotSize_) {
        lastSeenScreenshotSize_ = size;
        syncCanvasSizeWithScreenshot();
    }
    updateLayers();
}

void CanvasView::setContainerSize(QSizeF size) {
    containerSize_ = size;
    refitCanvasIfNeeded();
    updateLayers();
}

canvasgeometry::CanvasInputs CanvasView::inputs() const {
    const EditorViewModel& vm = *viewModel_;
    canvasgeometry::CanvasInputs in;
    in.canvasSize = vm.canvasState().canvasSize;
    in.displayedSize = fitting_.stableScaledCanvasSize();
    if (!vm.screenshot().isNull()) {
        in.imageSize = vm.screenshot().deviceIndependentSize();
    }
    in.padding = vm.backdrop().padding;
    in.frameStyle = vm.frameStyle();
    in.frameScale = vm.frameScale();
    return in;
}

double CanvasView::canvasUnitsPerPoint() const {
    return canvasgeometry::canvasUnitsPerPoint(viewModel_->canvasState().canvasSize,
                                               fitting_.stableScaledCanvasSize());
}

double CanvasView::displayScale() const {
    return 1 / canvasUnitsPerPoint();
}

std::optional<CanvasRenderGeometry> CanvasView::renderGeometry() const {
    return canvasgeometry::renderGeometry(inputs());
}

std::optional<CanvasToImageMapping> CanvasView::canvasToImageMapping() const {
    return canvasgeometry::canvasToImageMapping(inputs());
}

double CanvasView::displayedBackdropPadding() const {
    return canvasgeometry::displayedBackdropPadding(inputs());
}

QRectF CanvasView::screenshotRect() const {
    return canvasgeometry::screenshotRect(renderGeometry());
}

QGraphicsItem* CanvasView::layerItem(CanvasLayer layer) const {
    return layers_[indexOf(layer)];
}

void CanvasView::refitCanvas() {
    fitting_.refitCanvas(containerSize_, viewModel_->canvasState().canvasSize);
    updateLayers();
}

void CanvasView::refitCanvasIfNeeded() {
    const AnnotationViewModel& annotations = viewModel_->annotationVM();
    if (fitting_.refitCanvasIfNeeded(containerSize_, viewModel_->canvasState().canvasSize,
                                     annotations.isDraggingAnnotation(),
                                     annotations.isResizingViaControlPoint())) {
        updateLayers();
    }
}

void CanvasView::syncCanvasSizeWithScreenshot() {
    const QImage& image = viewModel_->screenshot();
    if (image.isNull()) {
        return;
    }
    // The canvas that goes with the screenshot keeps the edit's aspect ratio: an edit reopened
    // from the history shows its stored canvas, not one cut down to the screenshot.
    CanvasState canvas = viewModel_->canvasState();
    const QSizeF size = canvasSizeFor(image.deviceIndependentSize(), canvas.aspectRatio);
    if (canvas.canvasSize != size) {
        canvas.canvasSize = size;
        viewModel_->setCanvasState(std::move(canvas)); // no undo snapshot
    }
}

void CanvasView::handleAnnotationModeChange(bool isAnnotationMode) {
    if (isAnnotationMode) {
        isHoveringInactiveAnnotation_ = false;
    }
    refitCanvas();
}

void CanvasView::handleExitCommand() {
    ColorPickerViewModel& picker = viewModel_->colorPickerVM();
    if (picker.isColorPickingMode()) {
        picker.stopColorPicking();
        return;
    }
    OCRViewModel& ocr = viewModel_->ocrVM();
    if (ocr.isRegionSelectionMode() || !ocr.highlightedRegions().empty()) {
        ocr.clearResults();
    }
}

void CanvasView::updateTransform() {
    const QSizeF size = fitting_.stableScaledCanvasSize();
    const ImageTransform t =
        canvasgeometry::displayedTransform(viewModel_->canvasState().transform);
    content_->setTransformOriginPoint(size.width() / 2, size.height() / 2);
    content_->setScale(t.scale);
    content_->setRotation(t.rotation);
    content_->setPos(containerSize_.width() / 2 + t.offset.width() - size.width() / 2,
                     containerSize_.height() / 2 + t.offset.height() - size.height() / 2);
}

void CanvasView::updateLayers() {
    const EditorViewModel& vm = *viewModel_;
    const QSizeF size = fitting_.stableScaledCanvasSize();
    const double ratio = devicePixelRatioF();
    scene()->setSceneRect(QRectF(QPointF(), containerSize_));
    static_cast<GroupItem*>(content_)->setSize(size);
    for (int i = 0; i < kCanvasLayerCount; ++i) {
        auto* slot = static_cast<GroupItem*>(layers_[static_cast<std::size_t>(i)]);
        slot->setSize(size);
        slot->setScale(isCanvasUnitLayer(static_cast<CanvasLayer>(i + 1)) ? displayScale() : 1);
    }
    updateTransform();

    grid_->setSize(containerSize_);
    grid_->setVisible(vm.backdrop().opacity < 1.0);

    backdrop_->setSize(size);
    backdrop_->show(vm.backdrop(), vm.canvasState().canvasSize, ratio);

    const std::optional<CanvasRenderGeometry> geometry = renderGeometry();
    const bool hasScreenshot = !vm.screenshot().isNull();
    screenshot_->setVisible(hasScreenshot);
    watermark_->setVisible(hasScreenshot);
    placeholder_->setVisible(!hasScreenshot);
    if (hasScreenshot) {
        const QRectF r = canvasgeometry::screenshotRect(geometry);
        const double zoom = canvasgeometry::displayedTransform(vm.canvasState().transform).scale;
        screenshot_->show({vm.screenshot(), r, vm.mockup(), vm.frameStyle(), vm.frameScale(),
                           canvasgeometry::displayScale(geometry)},
                          std::abs(zoom) * ratio);
        const WatermarkViewModel& watermark = vm.watermarkVM();
        watermark_->setPos(r.topLeft());
        watermark_->show(watermark.watermarkService(),
                         watermark.isEnabled() ? std::optional(watermark.settings()) : std::nullopt,
                         vm.screenshot().deviceIndependentSize(), r.size());
    } else {
        placeholder_->setKind(vm.isProcessingCapture() ? CanvasPlaceholderItem::Kind::stitching
                                                       : CanvasPlaceholderItem::Kind::empty);
        placeholder_->setPos((size.width() - CanvasPlaceholderItem::kWidth) / 2,
                             (size.height() - CanvasPlaceholderItem::kHeight) / 2);
    }

    // The crop overlay fills the whole canvas area, not only the fitted canvas, so that its
    // label and bars find room beside the image: its place starts at the area's corner.
    const QPointF contentOrigin = content_->pos();
    layerItem(CanvasLayer::crop)->setPos(-contentOrigin);
    cropLayer_->setImageDisplayRect(
        hasScreenshot ? canvasgeometry::screenshotRect(geometry).translated(contentOrigin)
                      : QRectF());
    cropLayer_->setAreaSize(containerSize_);
    // The recognised text's boxes cover the screenshot as drawn, so that they meet their text.
    if (hasScreenshot && geometry) {
        ocrLayer_->setPlacement(canvasgeometry::screenshotRect(geometry));
    } else {
        ocrLayer_->setPlacement(size, displayedBackdropPadding());
    }

    const std::optional<OverlaySettings>& overlay = vm.backdrop().overlay;
    const bool showsOverlay = overlay && overlay->type != OverlayType::none &&
                              overlay->position == OverlayPosition::overlay;
    lightOverlay_->setVisible(showsOverlay);
    if (showsOverlay) {
        lightOverlay_->setSize(size);
        lightOverlay_->show(*overlay, ratio);
    }
    publishMapping();
    updateAnnotationPlacement();
}

void CanvasView::updateAnnotationPlacement() {
    if (!annotationLayer_) {
        return;
    }
    const bool hasScreenshot = !viewModel_->screenshot().isNull();
    annotationLayer_->setPlacement({displayScale(), visibleCanvasRect(),
                                    hasScreenshot ? screenshotRect() : QRectF(),
                                    canvasToImageMapping()});
    gestureOverlays_->setPlacement(canvasUnitsPerPoint(), canvasToImageMapping());
}

QRectF CanvasView::visibleCanvasRect() const {
    return annotationlayer::visibleCanvasRect(content_->sceneTransform() * viewportTransform(),
                                              viewport()->size(), canvasUnitsPerPoint());
}

QPointF CanvasView::contentPoint(QPointF viewportPosition) const {
    return content_->mapFromScene(viewportTransform().inverted().map(viewportPosition));
}

bool CanvasView::canInteractWithAnnotations() const {
    return canvaspointer::canInteractWithAnnotations(*viewModel_);
}

CanvasGestureContext CanvasView::gestureContext() const {
    return {canvasUnitsPerPoint(), canvasToImageMapping(), canInteractWithAnnotations(),
            isShiftKeyPressed_, isOptionKeyPressed_};
}

CanvasGestureValue CanvasView::gestureValue(QPointF location) const {
    const QPointF moved = location - gestureStart_;
    return {gestureStart_, location, QSizeF(moved.x(), moved.y())};
}

void CanvasView::updateModifiers(Qt::KeyboardModifiers modifiers) {
    isShiftKeyPressed_ = modifiers.testFlag(Qt::ShiftModifier);
    isOptionKeyPressed_ = modifiers.testFlag(Qt::AltModifier);
}

void CanvasView::handleHoverChange(bool isHovering) {
    isHovering_ = isHovering;
    if (!isHovering) {
        isHoveringInactiveAnnotation_ = false;
        AnnotationViewModel& model = viewModel_->annotationVM();
        model.setCursorPosition(std::nullopt);
        model.setHoveredAnnotation(std::nullopt);
    }
    updateCursor();
}

void CanvasView::handleMouseMoved(QPointF point) {
    const QPointF q = point * canvasUnitsPerPoint();
    AnnotationViewModel& model = viewModel_->annotationVM();
    if (viewModel_->isAnnotationMode()) {
        model.setCursorPosition(q);
        if (!model.isDraggingAnnotation()) {
            model.setHoveredAnnotation(model.topAnnotationAtPoint(q));
        }
    } else {
        const bool hovering =
            canInteractWithAnnotations() &&
            canvashits::annotationAtPoint(model.annotations(), q, canvasToImageMapping())
                .has_value();
        if (hovering != isHoveringInactiveAnnotation_) {
            isHoveringInactiveAnnotation_ = hovering;
        }
    }
    updateCursor();
}

void CanvasView::updateCursor() {
    const AnnotationViewModel& model = viewModel_->annotationVM();
    const Qt::CursorShape shape = canvaspointer::canvasCursor(
        {viewModel_->isAnnotationMode(), isHoveringInactiveAnnotation_,
         model.isDraggingAnnotation(), model.isHoveringAnnotation(), model.currentTool()});
    if (shownCursor_ != shape) {
        shownCursor_ = shape;
        viewport()->setCursor(shape);
    }
}

bool CanvasView::isOnTextInput(QPoint viewportPosition) const {
    for (QGraphicsItem* item = itemAt(viewportPosition); item; item = item->parentItem()) {
        if (item->isWidget()) {
            return true;
        }
    }
    return false;
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    QGraphicsView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || isOnTextInput(event->position().toPoint())) {
        return;
    }
    updateModifiers(event->modifiers());
    isGestureActive_ = true;
    gestureStart_ = contentPoint(event->position());
    // A press is the gesture's first change (a click is one change and one end).
    gesture_.handleDragChanged(gestureValue(gestureStart_), gestureContext());
    canvasOwnsClick_ = viewModel_->isAnnotationMode() &&
                       viewModel_->annotationVM().currentTool() == AnnotationTool::select &&
                       (isShiftKeyPressed_ || isOptionKeyPressed_);
    updateCursor();
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    QGraphicsView::mouseMoveEvent(event);
    updateModifiers(event->modifiers());
    const QPointF point = contentPoint(event->position());
    isHovering_ = true;
    if (isGestureActive_ && event->buttons().testFlag(Qt::LeftButton)) {
        gesture_.handleDragChanged(gestureValue(point), gestureContext());
    }
    handleMouseMoved(point);
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(canvasOwnsClick_, false)) {
        if (QGraphicsItem* grabber = scene()->mouseGrabberItem()) {
            grabber->ungrabMouse();
        }
    } else {
        QGraphicsView::mouseReleaseEvent(event);
    }
    if (event->button() == Qt::LeftButton && isGestureActive_) {
        isGestureActive_ = false;
        updateModifiers(event->modifiers());
        gesture_.handleDragEnded(gestureValue(contentPoint(event->position())), gestureContext());
    }
    updateCursor();
}

void CanvasView::leaveEvent(QEvent* event) {
    QGraphicsView::leaveEvent(event);
    handleHoverChange(false);
}

void CanvasView::scrollContentsBy(int dx, int dy) {
    QGraphicsView::scrollContentsBy(dx, dy);
    updateAnnotationPlacement();
}

void CanvasView::drawBackground(QPainter* painter, const QRectF& rect) {
    // Band by band, like the layers above it: a drag step's region of many strips would
    // otherwise send the fill to Qt's thread pool and wait for it.
    paintInClipBands(*painter, painter->deviceTransform().mapRect(rect).toAlignedRect(),
                     [&] { QGraphicsView::drawBackground(painter, rect); });
}

void CanvasView::publishMapping() {
    std::optional<CanvasToImageMapping> mapping = canvasToImageMapping();
    if (publishedMapping_ && *publishedMapping_ == mapping) {
        return;
    }
    publishedMapping_ = mapping;
    viewModel_->annotationVM().setCanvasToImageMapping(
        mapping ? std::optional(canvasgeometry::canvasInScreenshot(
                      *mapping, viewModel_->canvasState().canvasSize))
                : std::nullopt);
}

void CanvasView::waitForLayers() {
    backdrop_->waitForRender();
    screenshot_->waitForRender();
    lightOverlay_->waitForRender();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void CanvasView::showEvent(QShowEvent* event) {
    QGraphicsView::showEvent(event);
    // After the current update, as the first layout of a shown canvas.
    QMetaObject::invokeMethod(
        this,
        [this] {
            syncCanvasSizeWithScreenshot();
            refitCanvas();
        },
        Qt::QueuedConnection);
}

void CanvasView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    updateLayers(); // the device pixel ratio may differ on the new screen
}

void CanvasView::keyPressEvent(QKeyEvent* event) {
    updateModifiers(event->modifiers());
    QGraphicsView::keyPressEvent(event);
    if (!event->isAccepted() && event->key() == Qt::Key_Escape) {
        handleExitCommand();
        event->accept();
    }
}

void CanvasView::keyReleaseEvent(QKeyEvent* event) {
    updateModifiers(event->modifiers());
    QGraphicsView::keyReleaseEvent(event);
}

} // namespace lumadex
