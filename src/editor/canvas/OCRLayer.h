#pragma once

#include <QGraphicsObject>
#include <QPointer>

namespace lumadex {

class EditorViewModel;
class OCROverlayView;

// True when the canvas shows its text-recognition layer: outside crop mode, while region
// selection is on or highlights exist.
bool isOCRLayerPresent(const EditorViewModel& viewModel);

// The layer's area in displayed points: inside the backdrop padding d of the displayed canvas,
// (d, d) and (width − 2d) × (height − 2d).
QRectF ocrLayerRect(QSizeF displayedCanvasSize, double displayedBackdropPadding);

// The "Clear OCR" badge: the recognition symbol and a clear button on a rounded translucent
// capsule; the button clears the recognition results.
class ClearOCRBadge : public QGraphicsObject {
    Q_OBJECT

public:
    static constexpr double spacing = 6;
    static constexpr double horizontalInset = 10;
    static constexpr double verticalInset = 6;
    static constexpr double cornerRadius = 10;
    static constexpr double symbolPoints = 12;
    static constexpr double buttonPoints = 13;

    explicit ClearOCRBadge(std::function<void()> onClear, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    // Where the clear button lies in the badge.
    QRectF clearButtonRect() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    std::function<void()> onClear_;
};

// Layer 6 of the canvas stack: the overlay of recognised text and the "Clear OCR" badge 8 from
// its top-trailing corner. It shows itself while isOCRLayerPresent holds and rebuilds its
// overlay each time it appears or is placed anew; the canvas places it.
class OCRLayer : public QGraphicsObject {
    Q_OBJECT

public:
    static constexpr double badgeMargin = 8;

    explicit OCRLayer(EditorViewModel& viewModel, QGraphicsItem* parent = nullptr);

    // Follows the canvas's fitted size and the backdrop padding in displayed points.
    void setPlacement(QSizeF displayedCanvasSize, double displayedBackdropPadding);
    // Covers exactly this area: the rectangle where the canvas draws the screenshot, so that the
    // boxes lie over their text even where the screenshot does not fill the padded canvas.
    void setPlacement(const QRectF& area);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    OCROverlayView* overlay() const;
    ClearOCRBadge* badge() const { return badge_; }

private:
    void refresh();
    void rebuild();

    EditorViewModel& viewModel_;
    QSizeF size_;
    QPointer<OCROverlayView> overlay_;
    ClearOCRBadge* badge_;
};

} // namespace lumadex
