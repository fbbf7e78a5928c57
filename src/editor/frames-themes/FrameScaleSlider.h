#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QSlider;

namespace lumadex {

class QuickValueButton;

// "Frame Scale" with the scale as a truncated percentage, a continuous slider from `minScale`
// to `maxScale` and quick buttons for 75 %, 100 % and 150 %. Each value the user picks is
// reported through `scaleWritten` (a drag reports every position, its ends exactly the range's
// ends); a scale shown from outside reports nothing.
class FrameScaleSlider : public QWidget {
    Q_OBJECT

public:
    static constexpr int positions = 1500; // one per thousandth of the panel's range

    FrameScaleSlider(double minScale, double maxScale, QWidget* parent = nullptr);

    void showScale(double scale);

    QSlider* slider() const { return slider_; }
    QLabel* readout() const { return readout_; }
    const std::vector<QuickValueButton*>& quickButtons() const { return quick_; }

signals:
    void scaleWritten(double scale);
    // The end of a drag, or a single step or a quick button.
    void gestureEnded();

private:
    double scaleAt(int position) const;
    int positionOf(double scale) const;

    double minScale_;
    double maxScale_;
    QLabel* readout_;
    QSlider* slider_;
    std::vector<QuickValueButton*> quick_;
};

} // namespace lumadex
