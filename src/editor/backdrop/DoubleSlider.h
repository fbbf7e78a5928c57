#pragma once

#include "editor/backdrop/Binding.h"

#include <QSlider>

namespace lumadex {

// A horizontal slider over a range of doubles, bound to a value. It carries the undo rule of
// every backdrop slider: while the knob is dragged each step is a live write (`set`) and the
// release takes one snapshot (`commit`); a click on the groove or a key press is one `apply`.
class DoubleSlider : public QSlider {
    Q_OBJECT

public:
    static constexpr int resolution = 1000;

    DoubleSlider(double lower, double upper, Binding<double> value, QWidget* parent = nullptr);

    // Moves the knob to the bound value without writing.
    void refresh();
    double valueAt(int position) const;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    double lower_;
    double upper_;
    Binding<double> value_;
};

} // namespace lumadex
