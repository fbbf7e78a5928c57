#pragma once

#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QSlider;
class QVBoxLayout;

namespace lumadex {

class QuickValueButton;

// What the frame scale and corner radius controls share: a caption with a readout at its
// trailing end, then a continuous slider and quick value buttons. Each value the user picks is
// reported through `valueWritten` (every position of a drag, its ends exactly the range's ends);
// `gestureEnded` follows the end of a drag, a single step and every quick button. A value shown
// from outside reports nothing.
class QuickValueSlider : public QWidget {
    Q_OBJECT

public:
    struct QuickValue {
        double value;
        QString text;
    };

    QuickValueSlider(const QString& caption, int positions, std::function<double(int)> valueAt,
                     const std::vector<QuickValue>& quickValues, std::pair<int, int> quickWidths,
                     QWidget* parent);

    QSlider* slider() const { return slider_; }
    QLabel* readout() const { return readout_; }
    const std::vector<QuickValueButton*>& quickButtons() const { return quick_; }

signals:
    void valueWritten(double value);
    void gestureEnded();

protected:
    // Shows the readout, moves the knob and marks the quick buttons `isCurrent` accepts.
    void showValue(const QString& readout, int position,
                   const std::function<bool(double quickValue)>& isCurrent);
    QVBoxLayout* column() const { return column_; }

private:
    QVBoxLayout* column_;
    QLabel* readout_;
    QSlider* slider_;
    std::vector<QuickValueButton*> quick_;
    std::vector<double> quickValues_;
};

} // namespace lumadex
