#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QPixmap>
#include <QStringList>

namespace lumadex {

// A dark rounded label drawn centred on its position: the size label and the hint bar of the
// crop overlay. Its items are set in a row, each an optional symbol and a text. Takes no pointer
// input.
class CropPillView : public QGraphicsItem {
public:
    struct Style {
        QFont font;
        double textOpacity = 1;
        double insetX = 10;
        double insetY = 6;
        double spacing = 10;
        double backgroundOpacity = 0.72;
        double cornerRadius = 8;
        double borderOpacity = 0.2;
    };

    CropPillView(Style style, QGraphicsItem* parent = nullptr);

    void setItems(const QStringList& texts, const QPixmap& leadingSymbol = {});
    QStringList texts() const { return texts_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QSizeF contentSize() const;

    Style style_;
    QStringList texts_;
    QPixmap symbol_;
};

} // namespace lumadex
