#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QFrame;
class QLineEdit;
class QToolButton;

namespace lumadex {

class WatermarkColorPicker;
class WatermarkViewModel;

// The text, font and colour of a text watermark; each edit reaches the view model at once and
// clears its selected preset. The colour swatch opens the colour picker in a popup.
class TextWatermarkSettings : public QWidget {
    Q_OBJECT

public:
    static const QStringList fontOptions;

    explicit TextWatermarkSettings(WatermarkViewModel& viewModel, QWidget* parent = nullptr);

    bool isColorPickerShown() const;
    WatermarkColorPicker& colorPicker() const { return *colorPicker_; }

private:
    void refresh();
    void toggleColorPicker();

    WatermarkViewModel& viewModel_;
    QLineEdit* text_;
    QComboBox* font_;
    QToolButton* swatch_;
    QFrame* popup_;
    WatermarkColorPicker* colorPicker_;
};

} // namespace lumadex
