#include "capture/overlay/RegionCaptureOverlayView.h"

#include "capture/overlay/OverlayDimming.h"
#include "editor/annotation-editing/AnnotationHistoryService.h"
#include "editor/annotation-editing/AnnotationViewModel.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace lumadex {

namespace {

const QColor overlayColor(0, 0, 0, 77);              // black at 0.3: the dimming
const QColor selectionBorderColor(Qt::white);        // solid border while dragging
const QColor snapBorderColor(0, 122, 255);           // borders, dashes and handle outlines
const QColor dimensionBackgroundColor(0, 0, 0, 179); // black at 0.7
const QColor dimensionTextColor(Qt::white);

// Everything drawn along a rectangle's edges (strokes up to 3 wide, handles 10 wide) lies
// within this distance of them.
constexpr int edgeReach = 8;

QRegion edgeBand(const QRectF& r) {
    const QRect outer = r.toAlignedRect().adjusted(-edgeReach, -edgeReach, edgeReach, edgeReach);
    const QRect inner = r.toAlignedRect().adjusted(edgeReach, edgeReach, -edgeReach, -edgeReach);
    QRegion band(outer);
    if (inner.isValid()) {
        band -= QRegion(inner);
    }
    return band;
}

QFont dimensionFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

RegionCaptureOverlayView::RegionCaptureOverlayView(const QRect& frame, Completion completion,
                                                   QWidget* parent)
    : QWidget(parent), completion_(std::move(completion)) {
    setGeometry(frame);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers its whole region: the still or the dimming, so nothing below is drawn
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // A fresh undo log (limit 50, following the process's memory pressure), owned by the model.
    annotationVM_ = new AnnotationViewModel(new AnnotationHistoryService(), this);
}

void RegionCaptureOverlayView::setFrozenImage(std::optional<QImage> still,
                                              const QRectF& displayBounds, double scale) {
    displayBounds_ = displayBounds;
    displayScale_ = scale;
    selection_.setDisplayOrigin(displayBounds.topLeft());
    frozenImage_.reset();
    if (still && !still->isNull() && displayBounds.width() > 0) {
        // The still's point size is the display's, whatever ratio it came with. Kept as given:
        // an 8 MB still is neither converted nor copied, and the dimming is laid on while
        // painting.
        const double ratio = still->width() / displayBounds.width();
        if (still->devicePixelRatio() != ratio) {
            still->setDevicePixelRatio(ratio);
        }
        frozenImage_ = std::move(still);
    }
    update();
}

std::optional<RegionCaptureOverlayView::Cut>
RegionCaptureOverlayView::cropFrozenImage(const QRectF& rect) const {
    if (!frozenImage_) {
        return std::nullopt;
    }
    const std::optional<region::StillCut> cut =
        region::stillCut(rect, displayBounds_, displayScale_);
    if (!cut) {
        return std::nullopt;
    }
    const QRect pixels = cut->pixels.intersected(frozenImage_->rect());
    if (pixels.isEmpty()) {
        return std::nullopt;
    }
    QImage image = frozenImage_->copy(pixels);
    if (image.isNull()) {
        return std::nullopt;
    }
    image.setDevicePixelRatio(displayScale_);
    return Cut{std::move(image), cut->points};
}

std::optional<region::Handle> RegionCaptureOverlayView::handle(const QPointF& point) const {
    return selection_.handleAt(point);
}

std::optional<QRectF> RegionCaptureOverlayView::magnifierFrame() const {
    if (!magnifierVisible_) {
        return std::nullopt;
    }
    return magnifierFrame_;
}

// ---- events

void RegionCaptureOverlayView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const Marks before = marks();
    pressed(event->position());
    repaintChanges(before);
}

void RegionCaptureOverlayView::mouseMoveEvent(QMouseEvent* event) {
    const Marks before = marks();
    if (event->buttons() & Qt::LeftButton) {
        dragged(event->position());
    } else {
        moved(event->position());
    }
    repaintChanges(before);
}

void RegionCaptureOverlayView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Repaints what changed itself; after a report the owner may already have closed the
        // window, so nothing touches the view after this call.
        released(event->position());
    }
}

void RegionCaptureOverlayView::pressed(const QPointF& p) {
    if (toolbar_ && toolbar_->toolbarHost() != nullptr &&
        toolbar_->toolbarHost()->geometry().contains(p.toPoint())) {
        return;
    }
    if (annotationCanvasHost_ && annotationCanvasHost_->geometry().contains(p.toPoint())) {
        return;
    }
    switch (selection_.press(p)) {
    case RegionSelectionState::Press::handle:
    case RegionSelectionState::Press::selection:
        return;
    case RegionSelectionState::Press::restarted:
        teardownAnnotationUI();
        update();
        break;
    case RegionSelectionState::Press::started:
        break;
    }
    hideMagnifier();
}

void RegionCaptureOverlayView::dragged(const QPointF& p) {
    switch (selection_.drag(p, size())) {
    case RegionSelectionState::Drag::none:
        break;
    case RegionSelectionState::Drag::adjusted:
        if (toolbar_) {
            toolbar_->position(*this);
        }
        break;
    case RegionSelectionState::Drag::spanning:
        updateMagnifier(p);
        break;
    }
}

void RegionCaptureOverlayView::moved(const QPointF& p) {
    if (const std::optional<Qt::CursorShape> shape = selection_.hover(p)) {
        requestCursor(*shape);
        return;
    }
    if (!selection_.isDragging()) {
        updateMagnifier(p);
    }
}

void RegionCaptureOverlayView::released(const QPointF& p) {
    using Kind = RegionSelectionState::Release::Kind;
    const Marks before = marks();
    const RegionSelectionState::Release release = selection_.release(p);
    switch (release.kind) {
    case Kind::none:
        return;
    case Kind::adjusted:
        if (toolbar_) {
            toolbar_->position(*this);
        }
        return;
    case Kind::discarded:
        repaintChanges(before);
        return;
    case Kind::adjustable:
        // The selection stays adjustable; the capture toolbar beside it reports the result.
        hideMagnifier();
        requestCursor(Qt::ArrowCursor);
        if (toolbar_) {
            toolbar_->install(*this);
        }
        update();
        return;
    case Kind::chosen:
        repaintChanges(before);
        report(release.rect, CaptureAction::edit, std::nullopt);
        return;
    }
}

void RegionCaptureOverlayView::finishCapture(CaptureAction action,
                                             std::optional<AnnotationTool> initialTool) {
    const QRectF chosen = selection_.selection();
    teardownAnnotationUI();
    report(chosen, action, initialTool);
}

void RegionCaptureOverlayView::cancelCapture() {
    teardownAnnotationUI();
    const Completion completion = completion_; // the owner may destroy this view inside
    completion(RegionCaptureResult(RegionCaptureCancelled{}));
}

void RegionCaptureOverlayView::report(const QRectF& viewRect, CaptureAction action,
                                      std::optional<AnnotationTool> initialTool) {
    const QRectF global = toWindowList(viewRect);
    RegionCaptureSuccess success;
    success.annotations = annotationVM_->annotations();
    success.action = action;
    success.initialTool = initialTool;
    if (std::optional<Cut> cut = cropFrozenImage(global)) {
        success.rect = cut->rect;
        success.image = std::move(cut->image);
    } else {
        success.rect = global; // the owner captures it live
    }
    const Completion completion = completion_; // the owner may destroy this view inside
    completion(RegionCaptureResult(std::move(success)));
}

void RegionCaptureOverlayView::teardownAnnotationUI() {
    if (toolbar_) {
        toolbar_->teardown(*this);
    }
    if (annotationCanvasHost_) {
        annotationCanvasHost_->deleteLater();
        annotationCanvasHost_.clear();
    }
}

void RegionCaptureOverlayView::requestCursor(Qt::CursorShape shape) {
    if (cursorRequest_) {
        cursorRequest_(shape);
    }
}

void RegionCaptureOverlayView::updateMagnifier(const QPointF& p) {
    if (!magnifierEnabled_ || !frozenImage_) {
        hideMagnifier();
        return;
    }
    // Sampling works in the still's points from its bottom-left corner.
    const QPointF q = toWindowList(p);
    const QPointF sample(q.x() - displayBounds_.left(),
                         displayBounds_.height() - (q.y() - displayBounds_.top()));
    MagnifierView view;
    if (auto crop = colorPickerService_.cropMagnifierImage(*frozenImage_, sample,
                                                           region::magnifierSampleRadius)) {
        view.image = std::move(crop->pixels);
    }
    view.centerColor = colorPickerService_.pickColor(*frozenImage_, sample);
    magnifier_ = std::move(view);
    magnifierFrame_ = region::magnifierFrame(p, size());
    magnifierVisible_ = true;
}

// ---- what changed

RegionCaptureOverlayView::Marks RegionCaptureOverlayView::marks() const {
    Marks marks;
    const QRectF revealed = selection_.revealedRect();
    const bool aiming = selection_.phase() == Phase::selecting && !selection_.isDragging();
    if (!revealed.isEmpty()) {
        marks.revealed = revealed.toAlignedRect();
        marks.decorations += edgeBand(revealed);
        if (!aiming) {
            marks.decorations +=
                dimensionLabelFrame(revealed).toAlignedRect().adjusted(-2, -2, 2, 2);
        }
    }
    if (aiming) {
        const QPoint c = selection_.pointer().toPoint();
        marks.decorations += QRect(0, c.y() - 2, width(), 5);
        marks.decorations += QRect(c.x() - 2, 0, 5, height());
    }
    if (magnifierVisible_) {
        marks.decorations += magnifierFrame_.toAlignedRect().adjusted(-4, -4, 4, 4);
    }
    return marks;
}

void RegionCaptureOverlayView::repaintChanges(const Marks& before) {
    const Marks after = marks();
    QRegion dirty = before.decorations + after.decorations;
    dirty += QRegion(before.revealed).xored(QRegion(after.revealed));
    dirty &= rect();
    lastRepaint_ = dirty;
    if (!dirty.isEmpty()) {
        update(dirty);
    }
}

// ---- drawing

void RegionCaptureOverlayView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& region = event->region();
    drawBase(painter, region, selection_.revealedRect());

    const QRectF selection = selection_.selection();
    if (selection_.phase() != Phase::selecting) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(snapBorderColor, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(selection);
        drawDimensionLabel(painter, selection);
        if (selection_.phase() == Phase::adjusting) {
            drawHandles(painter);
        }
    } else if (selection_.isDragging()) {
        if (selection.width() > 0 && selection.height() > 0) {
            painter.setPen(QPen(selectionBorderColor, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(selection);
            QPen dashed(snapBorderColor, 2);
            dashed.setDashPattern({2.5, 2.5}); // 5 on, 5 off in points at width 2
            painter.setPen(dashed);
            painter.drawRect(selection.adjusted(1, 1, -1, -1));
            drawDimensionLabel(painter, selection);
        }
    } else {
        if (selection_.snapEnabled() && selection_.hoveredWindow()) {
            const QRectF hovered = selection_.hoveredRect();
            painter.setPen(QPen(snapBorderColor, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(hovered);
        }
        QColor crosshair(Qt::white);
        crosshair.setAlphaF(0.8f);
        painter.setPen(QPen(crosshair, 1));
        const QPointF c = selection_.pointer();
        painter.drawLine(QPointF(0, c.y()), QPointF(width(), c.y()));
        painter.drawLine(QPointF(c.x(), 0), QPointF(c.x(), height()));
    }

    if (magnifierVisible_ && magnifier_ && region.intersects(magnifierFrame_.toAlignedRect())) {
        magnifier_->paint(painter, magnifierFrame_);
    }
}

void RegionCaptureOverlayView::drawStill(QPainter& painter, const QRegion& region) const {
    const double sx = frozenImage_->width() / double(width());
    const double sy = frozenImage_->height() / double(height());
    for (const QRect& r : region) {
        const QRectF source(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
        painter.drawImage(QRectF(r), *frozenImage_, source);
    }
}

void RegionCaptureOverlayView::drawBase(QPainter& painter, const QRegion& region,
                                        const QRectF& revealed) const {
    painter.save();
    if (frozenImage_) {
        // The still once, then the dimming beside what shows undimmed.
        drawStill(painter, region);
    } else {
        // No still: the live screen shows through the transparent window, dimmed beside what
        // shows undimmed.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : region) {
            painter.fillRect(r, Qt::transparent);
        }
    }
    dimOutside(painter, rect(), revealed, overlayColor);
    painter.restore();
}

QRectF RegionCaptureOverlayView::dimensionLabelFrame(const QRectF& r) const {
    const QFontMetricsF metrics(dimensionFont(font()));
    const QString text = region::dimensionLabelText(r);
    return region::dimensionLabelRect(r, QSizeF(metrics.horizontalAdvance(text), metrics.height()),
                                      size());
}

void RegionCaptureOverlayView::drawDimensionLabel(QPainter& painter, const QRectF& r) const {
    const QRectF frame = dimensionLabelFrame(r);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dimensionBackgroundColor);
    painter.drawRoundedRect(frame, 4, 4);
    painter.setFont(dimensionFont(font()));
    painter.setPen(dimensionTextColor);
    painter.drawText(frame, Qt::AlignCenter, region::dimensionLabelText(r));
    painter.restore();
}

void RegionCaptureOverlayView::drawHandles(QPainter& painter) const {
    painter.save();
    painter.setPen(QPen(snapBorderColor, 1.5));
    painter.setBrush(Qt::white);
    const double half = region::handleSize / 2;
    for (const QPointF& point : region::handlePoints(selection_.selection())) {
        painter.drawRect(
            QRectF(point.x() - half, point.y() - half, region::handleSize, region::handleSize));
    }
    painter.restore();
}

} // namespace lumadex
