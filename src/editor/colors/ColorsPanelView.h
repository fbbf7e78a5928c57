#pragma once

#include "editor/colors/ColorsPanelController.h"
#include "model/CodableColor.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;

namespace lumadex {

class ColorHistoryService;
class ColorHistoryView;
class ColorsPanelEditor;
class CombinedColorInput;
class EnhancedPresetColorsGrid;
class UserDefaults;

// What the custom colour card's editor reports: the colour it edits (read when it is built),
// each live change, the end of each gesture (a drag's release, a committed hex text), Apply,
// and its own closing.
struct CustomColorEditorHooks {
    std::function<CodableColor()> color;
    std::function<void(const CodableColor&)> changed;
    std::function<void()> gestureEnded;
    std::function<void(const CodableColor&)> apply;
    std::function<void()> dismiss;
};
// Builds the card's colour editor; the editor window gives the shared custom colour picker.
using CustomColorEditorFactory =
    std::function<QWidget*(const CustomColorEditorHooks& hooks, QWidget* parent)>;

// The editor's colours panel: the recent colours (four to a row), then a foreground and a
// background section, each with a preview, the hex/RGB field, the button of the custom colour
// card and the twelve presets. The card lies over the panel's bottom-left corner for one
// section at a time. The panel's state and its exchange with the editor are the controller's.
class ColorsPanelView : public QWidget {
    Q_OBJECT

public:
    using PickerTarget = ColorsPanelController::PickerTarget;

    // Named colours take their components from the `scheme` look.
    ColorsPanelView(std::unique_ptr<ColorsPanelEditor> editor, UserDefaults& userDefaults,
                    CustomColorEditorFactory customEditor, ColorScheme scheme = ColorScheme::light,
                    QWidget* parent = nullptr);
    ~ColorsPanelView() override;

    ColorsPanelController& controller() const { return *controller_; }
    ColorHistoryService& history() const { return *history_; }
    ColorHistoryView* historyView() const { return historyView_; }
    EnhancedPresetColorsGrid* presetGrid(PickerTarget target) const;
    CombinedColorInput* input(PickerTarget target) const;
    QAbstractButton* pickerButton(PickerTarget target) const;
    // The open card, or null.
    QWidget* card() const { return card_; }

    // The editor's colours changed elsewhere.
    void editorToolColorChanged();
    void editorBackdropChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Section;
    QWidget* makeSection(PickerTarget target);
    void showColor(PickerTarget target);
    void showCard();
    void placeCard();

    std::unique_ptr<ColorsPanelEditor> editor_;
    std::unique_ptr<ColorHistoryService> history_;
    std::unique_ptr<ColorsPanelController> controller_;
    CustomColorEditorFactory customEditor_;
    ColorHistoryView* historyView_;
    std::unique_ptr<Section> sections_[2];
    QPointer<QWidget> card_;
};

// The preview of a section's colour: 40 × 28, radius 6, with a faint outline.
class ColorPreviewSwatch : public QWidget {
    Q_OBJECT

public:
    ColorPreviewSwatch(const UIColor& color, ColorScheme scheme, QWidget* parent = nullptr);
    void setColor(const UIColor& color);
    const UIColor& color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UIColor color_;
    ColorScheme scheme_;
};

} // namespace lumadex
