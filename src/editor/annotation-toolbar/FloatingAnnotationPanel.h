#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QScrollArea;

namespace lumadex {

class AnnotationColorPicker;
class AnnotationSizePicker;
class AnnotationToolbar;
class AnnotationViewModel;
class ColorPickerViewModel;
class FloatingAnnotationConditionalTools;
class ToolbarButton;
class VisibilityToggleButton;

// The toolbar that floats over the canvas while the user annotates: one row (exit, the tools,
// colour, stroke size, the context controls and the visibility eye) on a translucent rounded
// panel with a shadow. With a maximum width the panel is exactly as wide as the row while the
// row fits, else that wide with the row scrolling sideways and a fade with a chevron at the
// right edge while more of the row lies beyond it. The fade lets clicks through to the
// controls under it. The exit button calls onExit once per click; the panel changes nothing
// itself.
class FloatingAnnotationPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr double cornerRadius = 10;

    FloatingAnnotationPanel(AnnotationViewModel& annotationVM, ColorPickerViewModel* colorPickerVM,
                            std::function<void()> onExit, QWidget* parent = nullptr);

    // None: the row at its natural width, nothing scrolls.
    void setMaxWidth(std::optional<double> maxWidth);
    const std::optional<double>& maxWidth() const { return maxWidth_; }

    // The row's width, its margins included, as last measured.
    double measuredContentWidth() const { return measuredContentWidth_; }
    // The row's left edge in the scroll view: 0 scrolled fully left, negative further on.
    double contentMinX() const;
    bool isFadeShown() const;

    QScrollArea* scrollArea() const { return scroll_; }
    QWidget* row() const { return row_; }
    QWidget* fade() const { return fade_; }
    AnnotationToolbar* toolbar() const { return toolbar_; }
    AnnotationColorPicker* colorPicker() const { return colorPicker_; }
    AnnotationSizePicker* sizePicker() const { return sizePicker_; }
    FloatingAnnotationConditionalTools* conditionalTools() const { return conditionalTools_; }
    VisibilityToggleButton* visibilityToggle() const { return visibilityToggle_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Measures the row and sizes the panel, the scroll view and the fade from it.
    void relayout();
    void updateFade();

    std::optional<double> maxWidth_;
    std::function<void()> onExit_;
    double measuredContentWidth_ = 0;
    QScrollArea* scroll_;
    QWidget* row_;
    QWidget* fade_;
    ToolbarButton* exitButton_;
    AnnotationToolbar* toolbar_;
    AnnotationColorPicker* colorPicker_;
    AnnotationSizePicker* sizePicker_;
    FloatingAnnotationConditionalTools* conditionalTools_;
    VisibilityToggleButton* visibilityToggle_;
};

} // namespace lumadex
