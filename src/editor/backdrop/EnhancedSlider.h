#pragma once

#include "editor/backdrop/Binding.h"
#include "editor/backdrop/SliderConfiguration.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QStackedWidget;

namespace lumadex {

class DoubleSlider;

// A titled slider with its value shown at the right. A click on the value opens a field for a
// typed number (Return applies, Escape cancels); a double click on the slider restores the
// default; every written value is snapped to the step. A drag is one undo step, taken on
// release; a typed value and a reset are one each.
class EnhancedSlider : public QWidget {
    Q_OBJECT

public:
    EnhancedSlider(Binding<double> value, const QString& title, SliderConfiguration config,
                   QWidget* parent = nullptr);

    void refresh();

    bool isEditingValue() const { return editing_; }
    QString valueText() const;
    QLineEdit* valueField() const { return field_; }
    QLabel* valueLabel() const { return valueLabel_; }
    DoubleSlider* slider() const { return slider_; }

    void beginEditing();
    void commitEdit();
    void cancelEdit();
    void resetToDefault();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Writes the value, then its snapped form when it lies off the step grid.
    void writeSnapped(double value);
    void showMode();

    Binding<double> value_;
    SliderConfiguration config_;
    bool editing_ = false;
    bool hovered_ = false;
    QLabel* valueLabel_;
    QLineEdit* field_;
    QStackedWidget* valueStack_;
    DoubleSlider* slider_;
};

} // namespace lumadex
