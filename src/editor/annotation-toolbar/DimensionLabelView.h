#pragma once

#include "editor/annotation-toolbar/PassiveGraphicsItem.h"

#include <QSizeF>
#include <QString>

namespace lumadex {

// The small dark badge with a size or a length beside an annotation being drawn or resized,
// green while the size has snapped to a common one. Its text is shown verbatim; it is centred
// on `position` + `offset` and takes no pointer input.
class DimensionLabelView : public PassiveGraphicsItem {
public:
    DimensionLabelView(QString text, QPointF position, QSizeF offset, bool isSnapped,
                       QGraphicsItem* parent = nullptr);

    // "W × H": each value rounded to a whole number, halves away from zero ("120 × 80").
    static QString formatDimensions(double width, double height);
    // The length rounded the same way, followed by "px" ("144px").
    static QString formatLength(double length);

    const QString& text() const { return text_; }
    bool isSnapped() const { return isSnapped_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF badgeRect() const;

    QString text_;
    bool isSnapped_;
};

} // namespace lumadex
