#pragma once

#include "editor/backdrop/Binding.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace lumadex {

class DoubleSlider;

// The readouts: the value limited to its range and truncated to a whole number, no rounding
// (opacity 0.29 reads "28%"); a value that is not a number reads "–".
QString paddingText(double padding);
QString opacityText(double opacity);

// A caption with its readout over a plain slider; the padding (0 to 100 points) and the
// backdrop opacity (0 to 1, shown in percent) of the backdrop panel.
class BackdropValueSlider : public QWidget {
    Q_OBJECT

public:
    BackdropValueSlider(const QString& title, double upper, std::function<QString(double)> text,
                        Binding<double> value, QWidget* parent = nullptr);

    void refresh();
    QString valueText() const;
    DoubleSlider* slider() const { return slider_; }

private:
    std::function<QString(double)> text_;
    Binding<double> value_;
    QLabel* valueLabel_;
    DoubleSlider* slider_;
};

BackdropValueSlider* makePaddingSlider(Binding<double> padding);
BackdropValueSlider* makeOpacitySlider(Binding<double> opacity);

} // namespace lumadex
