#pragma once

#include <QGraphicsObject>
#include <QString>
#include <QVariantAnimation>

namespace lumadex {

// Layer 2 without a screenshot: a 400 x 300 panel on the control background holding a column of
// three items 16 points apart: while a capture is stitched a spinning progress ring, "Stitching
// screenshot…" and "Please wait"; otherwise the "photo" symbol, "No screenshot loaded" and
// "Capture a screenshot to start editing".
class CanvasPlaceholderItem final : public QGraphicsObject {
    Q_OBJECT

public:
    enum class Kind { empty, stitching };
    static constexpr double kWidth = 400;
    static constexpr double kHeight = 300;

    explicit CanvasPlaceholderItem(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return {0, 0, kWidth, kHeight}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setKind(Kind kind);
    Kind kind() const { return kind_; }
    QString headline() const;
    QString subheadline() const;

private:
    Kind kind_ = Kind::empty;
    QVariantAnimation spin_;
};

} // namespace lumadex
