#pragma once

#include "ocr/OCRViewModel.h"

#include <QGraphicsObject>
#include <functional>

namespace lumadex {

// What a box does: copy its block (click or "Copy"), and the menu's other three commands.
struct OCRRegionHighlightActions {
    std::function<void()> onTap;
    std::function<void()> onCopyAll;
    std::function<void()> onShowResults;
    std::function<void()> onClear;
};

// One recognised line as a box over the screenshot: tinted by its state, numbered while hovered
// or selected, "Click to copy: ..." as its tooltip. A left click copies the block and shows
// "Copied!" for a second; in annotation mode left clicks fall through to the canvas beneath. A
// right click or Control-click opens the context menu in both modes. While `takesInput` is off
// (region selection) it takes no pointer input at all.
class OCRRegionHighlight : public QGraphicsObject {
    Q_OBJECT

public:
    static constexpr int copiedMilliseconds = 1000;

    OCRRegionHighlight(OCRRegion region, int index, QSizeF scale, QSizeF imageSize,
                       bool isAnnotationMode, OCRRegionHighlightActions actions,
                       QGraphicsItem* parent = nullptr);

    // A new state of the same region (its selection, place or actions); hover and "Copied!"
    // stay.
    void setState(OCRRegion region, int index, OCRRegionHighlightActions actions);
    void setTakesInput(bool takesInput);

    const OCRRegion& region() const { return region_; }
    int index() const { return index_; }
    QSizeF imageSize() const { return imageSize_; }
    bool isHovered() const { return isHovered_; }
    bool showCopied() const { return showCopied_; }
    // The box in the overlay's coordinates.
    QRectF box() const { return box_; }

    // Shows "Copied!" and hides it a second later; a later copy does not move that hide.
    void showCopiedConfirmation();
    // The context menu, as a right click or Control-click opens it. The caller owns it.
    QMenu* makeContextMenu(QWidget* parent);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    void copy();
    void popUpMenu(QWidget* widget, QPoint screenPos);
    void paintNumberBadge(QPainter* painter, const QColor& accent);
    void paintCopiedLabel(QPainter* painter, qreal ratio);

    OCRRegion region_;
    int index_;
    QSizeF scale_;
    QSizeF imageSize_;
    bool isAnnotationMode_;
    OCRRegionHighlightActions actions_;
    bool takesInput_ = true;
    bool isHovered_ = false;
    bool showCopied_ = false;
    QRectF box_;
};

} // namespace lumadex
