#include "editor/canvas/CanvasGestureOverlays.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-toolbar/DimensionLabelView.h"
#include "editor/annotation-views/AlignmentGuidesView.h"
#include "editor/annotation-views/ArrowDrawingPreview.h"
#include "editor/annotation-views/BlurDrawingPreview.h"
#include "editor/annotation-views/BrushAnnotationView.h"
#include "editor/annotation-views/MeasurementAnnotationView.h"
#include "editor/annotation-views/NumberAnnotationView.h"
#include "editor/annotation-views/ShapeDrawingPreviews.h"
#include "editor/annotation-views/ToolCursorPreview.h"
#include "editor/canvas/CanvasOverlays.h"
#include "editor/canvas/InertGroupItem.h"
#include "editor/core/EditorViewModel.h"

#include <QGuiApplication>
#include <QPalette>

namespace lumadex {
namespace {

constexpr double kGuideOpacity = 0.8;
constexpr double kGuideLineWidth = 1;
constexpr double kToolPreviewSize = 24;

} // namespace

CanvasGestureOverlays::CanvasGestureOverlays(EditorViewModel& viewModel, Places places,
                                             QObject* parent)
    : QObject(parent), viewModel_(&viewModel), places_(places) {
    selectionRect_ = new SelectionRectPreview(places_.selectionRect);
    multiSelection_ = new MultiSelectionBoundingBox(places_.multiSelection);
    selectionRect_->setVisible(false);
    multiSelection_->setVisible(false);

    AnnotationViewModel& model = viewModel.annotationVM();
    for (auto signal :
         {&AnnotationViewModel::currentToolChanged, &AnnotationViewModel::isErasingChanged,
          &AnnotationViewModel::eraserPositionChanged,
          &AnnotationViewModel::drawingStartPointChanged,
          &AnnotationViewModel::drawingEndPointChanged,
          &AnnotationViewModel::currentDrawingPointsChanged,
          &AnnotationViewModel::toolSettingsChanged, &AnnotationViewModel::nextNumberChanged}) {
        connect(&model, signal, this, &CanvasGestureOverlays::updateDrawingPreview);
    }
    for (auto signal : {&AnnotationViewModel::isSelectionRectActiveChanged,
                        &AnnotationViewModel::selectionRectStartChanged,
                        &AnnotationViewModel::selectionRectEndChanged,
                        &AnnotationViewModel::selectedAnnotationsChanged,
                        &AnnotationViewModel::annotationsChanged}) {
        connect(&model, signal, this, &CanvasGestureOverlays::updateSelectionOverlays);
    }
    connect(&model, &AnnotationViewModel::activeAlignmentGuidesChanged, this,
            &CanvasGestureOverlays::updateAlignmentGuides);
    for (auto signal :
         {&AnnotationViewModel::currentToolChanged, &AnnotationViewModel::cursorPositionChanged,
          &AnnotationViewModel::hoveredAnnotationChanged, &AnnotationViewModel::isDrawingChanged,
          &AnnotationViewModel::isErasingChanged, &AnnotationViewModel::isDraggingAnnotationChanged,
          &AnnotationViewModel::toolSettingsChanged, &AnnotationViewModel::nextNumberChanged,
          &AnnotationViewModel::annotationsVisibleChanged}) {
        connect(&model, signal, this, &CanvasGestureOverlays::updateToolCursor);
    }
    const auto modeChanged = [this] {
        updateAlignmentGuides();
        updateToolCursor();
    };
    connect(&viewModel, &EditorViewModel::isAnnotationModeChanged, this, modeChanged);
    connect(&viewModel, &EditorViewModel::isCropModeChanged, this, modeChanged);
    connect(&viewModel, &EditorViewModel::canvasStateChanged, this, modeChanged);
    updateDrawingPreview();
    updateSelectionOverlays();
    updateAlignmentGuides();
    updateToolCursor();
}

CanvasGestureOverlays::~CanvasGestureOverlays() = default;

void CanvasGestureOverlays::setPlacement(double canvasUnitsPerPoint,
                                         std::optional<CanvasToImageMapping> mapping) {
    if (canvasUnitsPerPoint == canvasUnitsPerPoint_ && mapping == mapping_) {
        return;
    }
    canvasUnitsPerPoint_ = canvasUnitsPerPoint;
    mapping_ = std::move(mapping);
    updateDrawingPreview();
}

QGraphicsItem* CanvasGestureOverlays::alignmentGuidesItem() const {
    return guidesItem_;
}

bool CanvasGestureOverlays::showsAnnotationOverlays() const {
    return viewModel_->isAnnotationMode() && !viewModel_->isCropMode();
}

void CanvasGestureOverlays::updateDrawingPreview() {
    delete std::exchange(previewItem_, nullptr);
    preview_ = drawingpreview::plan(viewModel_->annotationVM(), canvasUnitsPerPoint_, mapping_);
    if (preview_.kind == DrawingPreviewPlan::Kind::none) {
        return;
    }
    auto* group = new InertGroupItem(places_.drawingPreviews);
    buildPreview(preview_, group);
    if (const auto& label = preview_.label) {
        new DimensionLabelView(label->text, label->position, label->offset, false, group);
    }
    previewItem_ = group;
}

QGraphicsItem* CanvasGestureOverlays::buildPreview(const DrawingPreviewPlan& p,
                                                   QGraphicsItem* parent) const {
    using Kind = DrawingPreviewPlan::Kind;
    switch (p.kind) {
    case Kind::none:
        return nullptr;
    case Kind::eraser: {
        auto* eraser = new EraserPreview(parent);
        eraser->setCircle(p.start, p.size);
        return eraser;
    }
    case Kind::arrow:
        return new ArrowDrawingPreview(p.start, p.end, p.color, p.strokeWidth, parent);
    case Kind::measurement:
        return new MeasurementDrawingPreview(p.start, p.end, p.color, p.strokeWidth, parent);
    case Kind::rectangle:
        return new RectangleDrawingPreview(p.start, p.end, p.color, p.strokeWidth, p.fillMode,
                                           parent);
    case Kind::circle:
        return new CircleDrawingPreview(p.start, p.end, p.color, p.strokeWidth, p.fillMode, parent);
    case Kind::text:
        return new TextDrawingPreview(p.start, p.end, p.color, parent);
    case Kind::number:
        return new NumberDrawingPreview(p.start, p.number, p.color, p.size, parent);
    case Kind::stroke:
        return new BrushDrawingPreview(p.points, p.color, p.strokeWidth, p.isHighlighter, parent);
    case Kind::blur:
        return new BlurDrawingPreview(p.start, p.end, parent);
    }
    return nullptr;
}

void CanvasGestureOverlays::updateSelectionOverlays() {
    const AnnotationViewModel& model = viewModel_->annotationVM();
    const std::optional<QRectF> band = model.selectionRect();
    selectionRect_->setVisible(model.isSelectionRectActive() && band.has_value());
    if (band) {
        selectionRect_->setRect(*band);
    }
    const std::optional<QRectF> box =
        model.selectedAnnotations().size() > 1 ? model.selectedAnnotationsBounds() : std::nullopt;
    multiSelection_->setVisible(box.has_value());
    if (box) {
        multiSelection_->setBounds(*box);
    }
}

void CanvasGestureOverlays::updateAlignmentGuides() {
    const std::vector<AlignmentGuide>& guides = viewModel_->annotationVM().activeAlignmentGuides();
    const bool shows = showsAnnotationOverlays() && !guides.empty();
    const QSizeF canvasSize = viewModel_->canvasState().canvasSize;
    // The guides are published at every step of a drag, mostly the same lines: the lines shown
    // stay, and only lines that come or go repaint what lies under them.
    if (shows && guidesItem_ && guidesCanvasSize_ == canvasSize) {
        guidesItem_->setGuides(guides);
        return;
    }
    delete std::exchange(guidesItem_, nullptr);
    if (!shows) {
        return;
    }
    QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
    accent.setAlphaF(static_cast<float>(kGuideOpacity));
    guidesCanvasSize_ = canvasSize;
    guidesItem_ = new AlignmentGuidesView(guides, canvasSize, accent, kGuideLineWidth, {4, 4},
                                          places_.alignmentGuides);
}

void CanvasGestureOverlays::updateToolCursor() {
    delete std::exchange(cursorItem_, nullptr);
    const AnnotationViewModel& model = viewModel_->annotationVM();
    if (!showsAnnotationOverlays() || !model.shouldShowToolCursorPreview() ||
        !model.annotationsVisible() || !model.cursorPosition()) {
        return;
    }
    const ToolSettings& settings = model.toolSettings();
    cursorItem_ =
        new ToolCursorPreview(model.currentTool(), *model.cursorPosition(), settings.color.color(),
                              width(settings.strokeSize), settings.fillMode, model.nextNumber(),
                              kToolPreviewSize, places_.toolCursor);
}

} // namespace lumadex
