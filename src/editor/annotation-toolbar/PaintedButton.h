#pragma once

#include <QAbstractButton>
#include <functional>

class QFrame;
class QLabel;

namespace lumadex {

// A plain button of a fixed size that draws itself with a function: the colour popovers'
// swatches and labels.
class PaintedButton : public QAbstractButton {
    Q_OBJECT

public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;

    PaintedButton(QSize size, Paint paint, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint paint_;
};

// A 28-point circle filled with `color` and outlined in the primary colour at 0.2: a quick
// colour of the colour popovers.
PaintedButton* quickColorSwatch(const QColor& color, QWidget* parent);
// The 44 × 24 "Custom" preview (radius 4) of the colour popovers, filled with what `fill`
// gives at each paint and outlined in the primary colour at 0.3.
PaintedButton* customColorPreview(std::function<QColor()> fill, QWidget* parent);
// A caption of the colour popovers, 10 points in the secondary colour.
QLabel* popoverCaption(const QString& text, QWidget* parent);
// The thin line between a popover's groups.
QFrame* popoverDivider(QWidget* parent);

} // namespace lumadex
