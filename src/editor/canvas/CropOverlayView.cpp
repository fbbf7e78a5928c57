#include "editor/canvas/CropOverlayView.h"

#include "editor/canvas/CropButtonBar.h"
#include "editor/canvas/CropDimmingOverlay.h"
#include "editor/canvas/CropFrameView.h"
#include "editor/canvas/CropHandleView.h"
#include "editor/canvas/CropPillView.h"
#include "platform/SymbolIcon.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

namespace lumadex {

namespace {

QFont pillFont(QFont::Weight weight) {
    QFont font;
    font.setPointSizeF(11);
    font.setWeight(weight);
    return font;
}

bool isNone(const QRectF& rect) {
    return rect.x() == 0 && rect.y() == 0 && rect.width() == 0 && rect.height() == 0;
}

} // namespace

CropOverlayView::CropOverlayView(CropOverlayBindings bindings, QGraphicsItem* parent)
    : QGraphicsObject(parent), bindings_(std::move(bindings)) {
    setFlag(ItemIsFocusable);
    setAcceptedMouseButtons(Qt::AllButtons);
    buildParts();
    refresh();
    // Built straight into a scene, the item saw no scene change of its own.
    if (scene() != nullptr) {
        setFocus();
    }
}

CropOverlayView::~CropOverlayView() = default;

void CropOverlayView::buildParts() {
    dimming_ = new CropDimmingOverlay(this);

    frame_ = new CropFrameView(this);
    frame_->onDragChanged = [this](QPointF t) { moveDragChanged(t); };
    frame_->onDragEnded = [this] { moveDragEnded(); };

    for (std::size_t i = 0; i < cropHandleCreationOrder.size(); ++i) {
        const CropHandle handle = cropHandleCreationOrder[i];
        auto* view = new CropHandleView(CropGeometry::handleSize, this);
        view->onDragChanged = [this, handle](QPointF t) { handleDragChanged(handle, t); };
        view->onDragEnded = [this] { handleDragEnded(); };
        handles_[i] = view;
    }

    sizeLabel_ = new CropPillView({pillFont(QFont::DemiBold), 1, 10, 6, 10, 0.72, 8, 0.2}, this);
    hintBar_ = new CropPillView({pillFont(QFont::Medium), 0.94, 12, 6, 10, 0.72, 9, 0.15}, this);
    hintBar_->setItems({tr("Drag handles"), tr("Return Apply"), tr("Esc Cancel")},
                       symbolPixmap(QStringLiteral("viewfinder"), 13, Qt::white, 2));

    buttonBar_ = new CropButtonBar;
    buttonBarProxy_ = new QGraphicsProxyWidget(this);
    buttonBarProxy_->setWidget(buttonBar_);
    connect(buttonBar_, &CropButtonBar::cancelClicked, this, [this] { bindings_.onCancel(); });
    connect(buttonBar_, &CropButtonBar::resetClicked, this, [this] { resetCrop(); });
    connect(buttonBar_, &CropButtonBar::lockClicked, this, [this] { toggleAspectLock(); });
    connect(buttonBar_, &CropButtonBar::cropClicked, this, [this] { bindings_.onConfirm(); });
}

void CropOverlayView::setImageGeometry(const QRectF& imageDisplayRect, QSizeF imageSize) {
    geometry_.imageDisplayRect = imageDisplayRect;
    geometry_.imageSize = imageSize;
    refresh();
}

void CropOverlayView::setAreaSize(QSizeF size) {
    if (size == areaSize_) {
        return;
    }
    prepareGeometryChange();
    areaSize_ = size;
    refresh();
}

void CropOverlayView::refresh() {
    const QRectF& d = geometry_.imageDisplayRect;
    const QRectF crop = bindings_.cropRect();
    const QRectF c = geometry_.cropDisplayRect(crop);

    dimming_->setRects(d, c);
    frame_->setPos(c.topLeft());
    frame_->setFrameSize(c.size());
    for (std::size_t i = 0; i < handles_.size(); ++i) {
        handles_[i]->setPos(position(cropHandleCreationOrder[i], c));
    }
    sizeLabel_->setItems({cropSizeLabelText(crop)});
    sizeLabel_->setPos(sizeLabelCentre(d, c));
    hintBar_->setPos(hintBarCentre(d));

    buttonBar_->setLocked(bindings_.lockAspectRatio());
    buttonBar_->adjustSize();
    const QSizeF bar = buttonBar_->size();
    buttonBarProxy_->setPos(buttonBarCentre(d, areaSize_.height()) -
                            QPointF(bar.width() / 2, bar.height() / 2));
    update();
}

void CropOverlayView::moveDragChanged(QPointF translation) {
    if (activeHandle_) {
        return;
    }
    if (isNone(initialCropRect_)) {
        initialCropRect_ = bindings_.cropRect();
    }
    bindings_.setCropRect(geometry_.moveCrop(initialCropRect_, geometry_.toImage(translation)));
}

void CropOverlayView::moveDragEnded() {
    initialCropRect_ = {};
}

void CropOverlayView::handleDragChanged(CropHandle handle, QPointF translation) {
    if (!activeHandle_) {
        activeHandle_ = handle;
        initialCropRect_ = bindings_.cropRect();
        if (bindings_.lockAspectRatio() && !bindings_.lockedRatio()) {
            bindings_.setLockedRatio(cropRatio(initialCropRect_));
        }
    }
    resizeCrop(handle, geometry_.toImage(translation));
}

void CropOverlayView::handleDragEnded() {
    activeHandle_.reset();
    initialCropRect_ = {};
}

void CropOverlayView::resizeCrop(CropHandle handle, QPointF imageTranslation) {
    const QRectF start = isNone(initialCropRect_) ? bindings_.cropRect() : initialCropRect_;
    // A set lock without a stored ratio resizes freely.
    const std::optional<double> ratio =
        bindings_.lockAspectRatio() ? bindings_.lockedRatio() : std::nullopt;
    bindings_.setCropRect(geometry_.resizeCrop(handle, start, imageTranslation, ratio));
}

void CropOverlayView::resetCrop() {
    const QRectF whole = geometry_.wholeImage();
    bindings_.setCropRect(whole);
    if (bindings_.lockAspectRatio()) {
        bindings_.setLockedRatio(cropRatio(whole));
    }
}

void CropOverlayView::toggleAspectLock() {
    const bool locked = !bindings_.lockAspectRatio();
    bindings_.setLockAspectRatio(locked);
    bindings_.setLockedRatio(locked ? std::optional(cropRatio(bindings_.cropRect()))
                                    : std::nullopt);
}

QString CropOverlayView::sizeLabelText() const {
    return sizeLabel_->texts().join(QString());
}

QRectF CropOverlayView::boundingRect() const {
    return {QPointF(0, 0), areaSize_};
}

void CropOverlayView::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

QVariant CropOverlayView::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Return and Escape reach the overlay as soon as it is shown in a scene.
    if (change == ItemSceneHasChanged && scene() != nullptr) {
        setFocus();
    }
    return QGraphicsObject::itemChange(change, value);
}

void CropOverlayView::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // The overlay's whole area is its hit area: presses outside its parts stop here.
    event->accept();
    setFocus();
}

void CropOverlayView::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        bindings_.onConfirm();
        return;
    case Qt::Key_Escape:
        bindings_.onCancel();
        return;
    default:
        event->ignore();
    }
}

} // namespace lumadex
