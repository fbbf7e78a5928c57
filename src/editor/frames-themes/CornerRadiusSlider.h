#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QSlider;

namespace lumadex {

class QuickValueButton;

// The card's rounded corners at half the radius, in a faint accent plate.
class CornerRadiusPreview : public QWidget {
    Q_OBJECT

public:
    explicit CornerRadiusPreview(QWidget* parent = nullptr);
    void setRadius(double radius);
    double radius() const { return radius_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double radius_ = 0;
};

// "Corner Radius" with the radius in whole pixels, a continuous slider over 0-48, quick buttons
// for 0, 12 and 24, and the preview. A value shown from outside appears clamped to 0-48. Each
// value the user picks is reported through `radiusWritten`; `gestureEnded` follows the end of a
// drag, a single step and every quick button.
class CornerRadiusSlider : public QWidget {
    Q_OBJECT

public:
    static constexpr int positionsPerPoint = 10;

    explicit CornerRadiusSlider(QWidget* parent = nullptr);

    void showRadius(double radius);

    QSlider* slider() const { return slider_; }
    QLabel* readout() const { return readout_; }
    CornerRadiusPreview* preview() const { return preview_; }
    const std::vector<QuickValueButton*>& quickButtons() const { return quick_; }

signals:
    void radiusWritten(double radius);
    void gestureEnded();

private:
    QLabel* readout_;
    QSlider* slider_;
    CornerRadiusPreview* preview_;
    std::vector<QuickValueButton*> quick_;
};

} // namespace lumadex
