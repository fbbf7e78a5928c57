#pragma once

#include "editor/canvas/CropGeometry.h"
#include "editor/canvas/CropHandle.h"

#include <QGraphicsObject>
#include <array>
#include <functional>
#include <optional>

class QGraphicsProxyWidget;

namespace lumadex {

class CropButtonBar;
class CropDimmingOverlay;
class CropFrameView;
class CropHandleView;
class CropPillView;

// What the overlay reads and writes: the crop rectangle (image points), the ratio lock and the
// locked ratio live with its owner; confirming and cancelling are the owner's.
struct CropOverlayBindings {
    std::function<QRectF()> cropRect;
    std::function<void(const QRectF&)> setCropRect;
    std::function<bool()> lockAspectRatio;
    std::function<void(bool)> setLockAspectRatio;
    std::function<std::optional<double>()> lockedRatio;
    std::function<void(std::optional<double>)> setLockedRatio;
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
};

// The crop mode's layer over the canvas content: dims the image outside the crop rectangle,
// frames it, moves it with a drag inside and resizes it with eight handles (optionally at the
// locked ratio), shows its size and ratio, a hint bar and the Cancel, Reset, ratio lock and Crop
// buttons. Return crops and Escape cancels while it has focus. Its whole area takes the pointer,
// so nothing beneath reacts while it is shown.
//
// It keeps only the current drag; everything else is read through the bindings. The owner calls
// refresh() after a bound value changes.
class CropOverlayView : public QGraphicsObject {
    Q_OBJECT

public:
    explicit CropOverlayView(CropOverlayBindings bindings, QGraphicsItem* parent = nullptr);
    ~CropOverlayView() override;

    // Where the whole image is drawn, in the overlay's points, and the image's size in points.
    void setImageGeometry(const QRectF& imageDisplayRect, QSizeF imageSize);
    // The area the overlay fills (its hit area); the button bar keeps inside its height.
    void setAreaSize(QSizeF size);
    // Lays the parts out again from the bound values.
    void refresh();

    const CropGeometry& geometry() const { return geometry_; }
    QRectF cropDisplayRect() const { return geometry_.cropDisplayRect(bindings_.cropRect()); }
    std::optional<CropHandle> activeHandle() const { return activeHandle_; }
    QString sizeLabelText() const;
    // The button bar's widget, shown in the scene through a proxy.
    CropButtonBar* buttonBar() const { return buttonBar_; }

    // The drags, with their total translation in display points.
    void moveDragChanged(QPointF translation);
    void moveDragEnded();
    void handleDragChanged(CropHandle handle, QPointF translation);
    void handleDragEnded();
    // Resizes from the drag's starting rectangle (or the current one) by an image translation.
    void resizeCrop(CropHandle handle, QPointF imageTranslation);
    // The whole image; under the lock its ratio becomes the locked one.
    void resetCrop();
    void toggleAspectLock();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildParts();

    CropOverlayBindings bindings_;
    CropGeometry geometry_;
    QSizeF areaSize_;
    std::optional<CropHandle> activeHandle_;
    QRectF initialCropRect_; // the all-zero rectangle: none remembered

    CropDimmingOverlay* dimming_ = nullptr;
    CropFrameView* frame_ = nullptr;
    std::array<CropHandleView*, 8> handles_{}; // in creation order
    CropPillView* sizeLabel_ = nullptr;
    CropPillView* hintBar_ = nullptr;
    CropButtonBar* buttonBar_ = nullptr;
    QGraphicsProxyWidget* buttonBarProxy_ = nullptr;
};

} // namespace lumadex
