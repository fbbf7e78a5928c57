#pragma once

#include "model/WatermarkSettings.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

namespace lumadex {

// The 3 × 3 grid of positions; a click writes the cell's position.
class WatermarkPositionPicker : public QWidget {
    Q_OBJECT

public:
    explicit WatermarkPositionPicker(QWidget* parent = nullptr);
    void setSelectedPosition(WatermarkPosition position);
    QToolButton* cell(WatermarkPosition position) const;

signals:
    void positionChosen(WatermarkPosition position);

private:
    std::array<QToolButton*, 9> cells_{};
};

// A titled continuous slider over [minimum, maximum] with its value as a whole percentage:
// the opacity slider (0 to 1) and the size slider (0.1 to 0.5).
class WatermarkPercentSlider : public QWidget {
    Q_OBJECT

public:
    WatermarkPercentSlider(const QString& title, double minimum, double maximum,
                           QWidget* parent = nullptr);
    void setValue(double value);
    QSlider& slider() const { return *slider_; }
    QString valueText() const;

signals:
    void valueChosen(double value);

private:
    double minimum_;
    double maximum_;
    QSlider* slider_;
    QLabel* valueLabel_;
};

// The two offset fields, in the locale's number format, written when editing finishes.
class WatermarkOffsetSettings : public QWidget {
    Q_OBJECT

public:
    explicit WatermarkOffsetSettings(QWidget* parent = nullptr);
    void setOffsets(double x, double y);
    QLineEdit& xField() const { return *x_; }
    QLineEdit& yField() const { return *y_; }

signals:
    void offsetXChosen(double value);
    void offsetYChosen(double value);

private:
    QLineEdit* addField(const QString& axis, const QString& name,
                        void (WatermarkOffsetSettings::*chosen)(double));

    QLineEdit* x_;
    QLineEdit* y_;
};

} // namespace lumadex
