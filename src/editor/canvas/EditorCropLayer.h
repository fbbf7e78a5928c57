#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

class QGraphicsItem;

namespace lumadex {

class CropOverlayView;
class EditorViewModel;

// The canvas's crop layer: a CropOverlayView inside the given place while the editor is in crop
// mode with a screenshot loaded, bound to the editor: the rectangle is read from cropRect and
// written through updateCropRect, the lock through setCropAspectRatioLock with no ratio, the
// locked ratio directly; Crop applies the crop and Cancel leaves crop mode. Each time crop mode
// starts a new overlay starts idle.
class EditorCropLayer : public QObject {
    Q_OBJECT

public:
    EditorCropLayer(EditorViewModel& editor, QGraphicsItem* place, QObject* parent = nullptr);
    ~EditorCropLayer() override;

    // Where the screenshot is drawn in the place's coordinates (the all-zero rectangle when there
    // is none) and the area the overlay fills.
    void setImageDisplayRect(const QRectF& rect);
    void setAreaSize(QSizeF size);

    // The overlay while it is shown, else null.
    CropOverlayView* overlay() const { return overlay_; }

private:
    void update();
    void refresh();
    CropOverlayView* makeOverlay();

    EditorViewModel& editor_;
    QGraphicsItem* place_;
    QRectF imageDisplayRect_;
    QSizeF imageSize_;
    QSizeF areaSize_;
    QPointer<CropOverlayView> overlay_;
};

} // namespace lumadex
