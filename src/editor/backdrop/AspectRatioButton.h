#pragma once

#include "model/CanvasState.h"

#include <QAbstractButton>

namespace lumadex {

// One general preset of the aspect-ratio picker: the preset's shape in a 40 x 30 frame over its
// name, on a rounded tile (radius 8) tinted and outlined 2 wide in the accent colour while
// selected.
class AspectRatioButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit AspectRatioButton(AspectRatio ratio, QWidget* parent = nullptr);

    const AspectRatio& ratio() const { return ratio_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // The preview's 40 x 30 frame in the button.
    QRectF previewFrame() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AspectRatio ratio_;
    bool selected_ = false;
};

} // namespace lumadex
