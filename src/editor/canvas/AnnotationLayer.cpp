#include "editor/canvas/AnnotationLayer.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-views/ArrowAnnotationView.h"
#include "editor/annotation-views/BlurAnnotationView.h"
#include "editor/annotation-views/BlurredScreenshotPreviewLayer.h"
#include "editor/annotation-views/BrushAnnotationView.h"
#include "editor/annotation-views/CircleAnnotationView.h"
#include "editor/annotation-views/MeasurementAnnotationView.h"
#include "editor/annotation-views/NumberAnnotationView.h"
#include "editor/annotation-views/RectangleAnnotationView.h"
#include "editor/annotation-views/TextAnnotationView.h"
#include "editor/canvas/InertGroupItem.h"
#include "editor/canvas/PlainAnnotationItem.h"
#include "editor/core/EditorViewModel.h"
#include "editor/watermark/WatermarkViewModel.h"

#include <QGraphicsScene>
#include <QSet>
#include <QTimer>

namespace lumadex {
namespace {

// Equality of annotations leaves the colour, the stroke's type and a text's weight and
// alignment out (the undo log's rule); the layer must redraw for them too.
bool looksTheSame(const AnyAnnotation& a, const AnyAnnotation& b) {
    if (!(a == b) || a.type() != b.type()) {
        return false;
    }
    if (const auto* text = a.as<TextAnnotation>()) {
        const auto* other = b.as<TextAnnotation>();
        if (text->fontWeight != other->fontWeight || text->alignment != other->alignment) {
            return false;
        }
    }
    return std::visit([](const auto& x, const auto& y) { return x.color == y.color; }, a.value(),
                      b.value());
}

} // namespace

AnnotationLayer::AnnotationLayer(EditorViewModel& viewModel, QGraphicsItem* place, QObject* parent)
    : QObject(parent), viewModel_(&viewModel),
      binding_(viewModel.annotationVM(),
               [vm = &viewModel](const QUuid& id) { vm->beginEditingAnnotation(id, false); }),
      place_(place) {
    blurPreview_ =
        new BlurredScreenshotPreviewLayer(BlurredScreenshotPreviewLayer::renderBlurred, place_);
    blurPreview_->setZValue(0);
    mainPass_ = new InertGroupItem(place_);
    mainPass_->setZValue(1);
    blurPass_ = new InertGroupItem(place_);
    blurPass_->setZValue(2);

    AnnotationViewModel& annotations = viewModel.annotationVM();
    for (auto signal : {&AnnotationViewModel::annotationsChanged,
                        &AnnotationViewModel::selectedAnnotationsChanged,
                        &AnnotationViewModel::newlyCreatedTextAnnotationIdChanged,
                        &AnnotationViewModel::numberEditingStateChanged,
                        &AnnotationViewModel::annotationsVisibleChanged}) {
        connect(&annotations, signal, this, &AnnotationLayer::sync);
    }
    // Of the focus the layer reads only which annotation it is. Its copy is assigned again
    // after every change of the focused annotation (at every step of a drag), a change the
    // layer has answered already: planning the layer again for it would find nothing new.
    connect(&annotations, &AnnotationViewModel::selectedAnnotationChanged, this, [this] {
        if (focusedId() != syncedFocusedId_) {
            sync();
        }
    });
    connect(&viewModel, &EditorViewModel::isAnnotationModeChanged, this, &AnnotationLayer::sync);
    connect(&viewModel, &EditorViewModel::canvasStateChanged, this, &AnnotationLayer::sync);
    connect(&viewModel, &EditorViewModel::screenshotChanged, this, &AnnotationLayer::sync);
    WatermarkViewModel& watermark = viewModel.watermarkVM();
    connect(&watermark, &WatermarkViewModel::isEnabledChanged, this, &AnnotationLayer::sync);
    connect(&watermark, &WatermarkViewModel::settingsChanged, this, &AnnotationLayer::sync);
}

AnnotationLayer::~AnnotationLayer() {
    // Views being destroyed commit what is typed through their closures; the layer must not
    // answer the changes that causes.
    disconnect(&viewModel_->annotationVM(), nullptr, this, nullptr);
    disconnect(viewModel_, nullptr, this, nullptr);
    disconnect(&viewModel_->watermarkVM(), nullptr, this, nullptr);
    const QHash<QUuid, Shown> shown = std::exchange(shown_, {});
    for (const Shown& s : shown) {
        discard(s.item);
    }
    deleteDiscarded();
}

void AnnotationLayer::setPlacement(const Placement& placement) {
    if (placement == placement_) {
        return;
    }
    placement_ = placement;
    mainPass_->setScale(placement.displayScale);
    sync();
}

QGraphicsItem* AnnotationLayer::itemFor(const QUuid& id) const {
    const auto it = shown_.constFind(id);
    return it == shown_.constEnd() ? nullptr : it->item;
}

AnnotationPresentation AnnotationLayer::presentationOf(const QUuid& id) const {
    const auto it = shown_.constFind(id);
    return it == shown_.constEnd() ? AnnotationPresentation::none : it->presentation;
}

void AnnotationLayer::sync() {
    if (isSyncing_) {
        needsAnotherSync_ = true; // a view's closure changed the model while the layer built
        return;
    }
    isSyncing_ = true;
    do {
        needsAnotherSync_ = false;
        syncOnce();
    } while (needsAnotherSync_);
    isSyncing_ = false;
}

void AnnotationLayer::syncOnce() {
    const AnnotationViewModel& model = viewModel_->annotationVM();
    place_->setVisible(model.annotationsVisible());
    const std::vector<AnyAnnotation>& annotations = model.annotations();
    AnnotationLayerInputs inputs;
    inputs.selectedId = focusedId();
    syncedFocusedId_ = inputs.selectedId;
    inputs.multiSelection = model.selectedAnnotations();
    inputs.zoom = viewModel_->canvasState().transform.scale;
    inputs.visibleRect = placement_.visibleRect;
    inputs.isAnnotationMode = viewModel_->isAnnotationMode();
    inputs.screenshotOnCanvas = placement_.screenshotOnCanvas;
    inputs.hasScreenshotRect = !viewModel_->screenshot().isNull() &&
                               placement_.screenshotRect.width() > 0 &&
                               placement_.screenshotRect.height() > 0;
    const std::vector<AnnotationLayerEntry> entries = annotationlayer::plan(annotations, inputs);

    QSet<QUuid> planned;
    planned.reserve(static_cast<qsizetype>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const AnnotationLayerEntry& entry = entries[i];
        if (entry.presentation == AnnotationPresentation::none) {
            continue;
        }
        planned.insert(entry.id);
        Shown& shown = shown_[entry.id];
        show(annotations[i], entry, shown);
        if (shown.item->zValue() != static_cast<double>(i)) {
            shown.item->setZValue(static_cast<double>(i));
        }
    }
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (planned.contains(it.key())) {
            ++it;
        } else {
            QGraphicsItem* item = it->item;
            it = shown_.erase(it); // out of the table before the view goes
            discard(item);
        }
    }
    syncBlurPreview();
}

std::optional<QUuid> AnnotationLayer::focusedId() const {
    const std::optional<AnyAnnotation>& focus = viewModel_->annotationVM().selectedAnnotation();
    return focus ? std::optional(focus->id()) : std::nullopt;
}

void AnnotationLayer::show(const AnyAnnotation& annotation, const AnnotationLayerEntry& entry,
                           Shown& shown) {
    ViewInputs inputs = viewInputsOf(annotation, entry);
    const bool sameKind = shown.item && shown.presentation == entry.presentation &&
                          shown.value.value().index() == annotation.value().index();
    if (!sameKind) {
        if (shown.item) {
            QGraphicsItem* old = std::exchange(shown.item, nullptr);
            discard(old);
        }
        shown.item = build(annotation, entry);
    } else if (shown.isSelected != entry.isSelected || shown.inputs != inputs ||
               !looksTheSame(shown.value, annotation)) {
        // Only a view whose look changed is rebuilt: a rebuild repaints all it covers, and the
        // layer syncs at every step of a drag.
        rebuild(annotation, entry, shown);
    } else {
        return; // unchanged: not even copied (a stroke holds thousands of points)
    }
    shown.presentation = entry.presentation;
    shown.value = annotation;
    shown.isSelected = entry.isSelected;
    shown.inputs = std::move(inputs);
}

AnnotationLayer::ViewInputs AnnotationLayer::viewInputsOf(const AnyAnnotation& annotation,
                                                          const AnnotationLayerEntry& entry) const {
    ViewInputs inputs;
    if (entry.presentation == AnnotationPresentation::blurFrame) {
        inputs.screenshotOnCanvas = screenshotOnCanvas();
    } else if (entry.presentation == AnnotationPresentation::interactive) {
        if (const auto* text = annotation.as<TextAnnotation>()) {
            inputs.isNewlyCreated = binding_.textInputs(*text).isNewlyCreated;
        } else if (const auto* marker = annotation.as<NumberAnnotation>()) {
            inputs.numberEditing = binding_.numberEditInputs(*marker);
        }
    }
    return inputs;
}

CanvasToImageMapping AnnotationLayer::screenshotOnCanvas() const {
    return {viewModel_->screenshot().deviceIndependentSize(), placement_.screenshotRect};
}

QGraphicsItem* AnnotationLayer::build(const AnyAnnotation& annotation,
                                      const AnnotationLayerEntry& entry) {
    const QUuid id = entry.id;
    switch (entry.presentation) {
    case AnnotationPresentation::plain:
        return new PlainAnnotationItem(annotation, mainPass_);
    case AnnotationPresentation::emoji:
        return new EmojiAnnotationItem(
            annotation, [vm = viewModel_, id] { vm->beginEditingAnnotation(id, false); },
            mainPass_);
    case AnnotationPresentation::blurFrame:
        return binding_.makeView(*annotation.as<BlurAnnotation>(), entry.isSelected,
                                 screenshotOnCanvas(), blurPass_);
    case AnnotationPresentation::interactive:
    case AnnotationPresentation::none:
        break;
    }
    return std::visit(
        [&](const auto& a) -> QGraphicsItem* {
            using Kind = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<Kind, BlurAnnotation> ||
                          std::is_same_v<Kind, EmojiAnnotation>) {
                return new PlainAnnotationItem(a, mainPass_); // never planned interactive
            } else {
                return binding_.makeView(a, entry.isSelected, mainPass_);
            }
        },
        annotation.value());
}

void AnnotationLayer::rebuild(const AnyAnnotation& annotation, const AnnotationLayerEntry& entry,
                              Shown& shown) {
    switch (entry.presentation) {
    case AnnotationPresentation::plain:
    case AnnotationPresentation::emoji:
        static_cast<PlainAnnotationItem*>(shown.item)->setAnnotation(annotation);
        return;
    case AnnotationPresentation::blurFrame:
        binding_.rebuild(*static_cast<BlurAnnotationView*>(shown.item),
                         *annotation.as<BlurAnnotation>(), entry.isSelected, screenshotOnCanvas());
        return;
    case AnnotationPresentation::interactive:
    case AnnotationPresentation::none:
        break;
    }
    std::visit(
        [&](const auto& a) {
            using Kind = std::decay_t<decltype(a)>;
            if constexpr (!std::is_same_v<Kind, BlurAnnotation> &&
                          !std::is_same_v<Kind, EmojiAnnotation>) {
                using View = std::remove_pointer_t<decltype(binding_.makeView(a, false))>;
                binding_.rebuild(*static_cast<View*>(shown.item), a, entry.isSelected);
            }
        },
        annotation.value());
}

void AnnotationLayer::syncBlurPreview() {
    std::vector<BlurAnnotation> regions;
    for (const AnyAnnotation& annotation : viewModel_->annotationVM().annotations()) {
        if (const auto* blur = annotation.as<BlurAnnotation>()) {
            regions.push_back(*blur);
        }
    }
    const QRectF& rect = placement_.screenshotRect;
    const bool present = !viewModel_->screenshot().isNull() && !regions.empty() &&
                         rect.width() > 0 && rect.height() > 0;
    blurPreview_->setVisible(present);
    if (present) {
        const WatermarkViewModel& watermark = viewModel_->watermarkVM();
        blurPreview_->setInputs(viewModel_->screenshot(), std::move(regions), rect,
                                watermark.isEnabled(), watermark.settings());
    }
}

void AnnotationLayer::discard(QGraphicsItem* item) {
    item->setVisible(false);
    item->setParentItem(nullptr);
    if (QGraphicsScene* scene = item->scene()) {
        scene->removeItem(item);
    }
    discarded_.push_back(item);
    if (discarded_.size() == 1) {
        QTimer::singleShot(0, this, &AnnotationLayer::deleteDiscarded);
    }
}

void AnnotationLayer::deleteDiscarded() {
    while (!discarded_.empty()) {
        const std::vector<QGraphicsItem*> items = std::exchange(discarded_, {});
        for (QGraphicsItem* item : items) {
            delete item;
        }
    }
}

} // namespace lumadex
