#pragma once

#include "editor/colors/UIColor.h"

#include <QObject>
#include <array>
#include <optional>

namespace lumadex {

class ColorHistoryService;
class ColorsPanelEditor;

// The colours panel's state and its two-way exchange with the editor: the foreground (the
// annotation tool colour) and the background (the backdrop's solid colour), and the custom
// colour card open for one of them at a time.
//
// Five handlers make the exchange. `show` and the two editor-change handlers copy the editor's
// colours into the panel and never write back: opening the panel changes nothing in the edit.
// Each compares before it assigns, and a colour whose components equal the editor's keeps its
// value (a named preset stays named), so the panel's own writes end after one round. The two
// colour handlers write to the editor only for a user's action, one undo step for each: a
// preset, a recent colour, a committed field, an applied custom colour, the release of a drag
// in the card.
class ColorsPanelController : public QObject {
    Q_OBJECT

public:
    enum class PickerTarget { foreground, background };
    // Whether a colour change is a live step of a gesture in the card (written at once, its
    // undo step taken when the gesture ends) or a whole action.
    enum class Step { live, whole };

    static constexpr int presetCount = 12;
    static const std::array<UIColor, presetCount>& presetColors();
    static UIColor initialForeground() { return UIColor::named(UIColor::Name::red); }
    static UIColor initialBackground() { return UIColor::srgb(0.2, 0.2, 0.3); }

    ColorsPanelController(ColorsPanelEditor& editor, ColorHistoryService& history,
                          ColorScheme scheme = ColorScheme::light, QObject* parent = nullptr);

    const UIColor& foregroundColor() const { return foreground_; }
    const UIColor& backgroundColor() const { return background_; }
    const UIColor& color(PickerTarget target) const;
    std::optional<PickerTarget> activePickerTarget() const { return activeTarget_; }
    ColorScheme scheme() const { return scheme_; }
    ColorHistoryService& history() const { return history_; }

    // Handler 1: the panel is shown; reads both colours from the editor.
    void show();
    // Handlers 4 and 5: the editor's tool colour or backdrop changed elsewhere (the toolbar,
    // the backdrop panel, undo).
    void editorToolColorChanged();
    void editorBackdropChanged();

    // The user's actions.
    void choosePreset(PickerTarget target, const UIColor& color);
    // A recent colour always goes to the foreground.
    void chooseRecentColor(const UIColor& color);
    // A colour typed into a section's field.
    void commitFieldColor(PickerTarget target, const UIColor& color);
    void openPicker(PickerTarget target);
    void closePicker();
    // The card's colour editor: each live change, the end of a gesture, and Apply (which
    // records the colour and closes the card).
    void pickerColorChanged(const UIColor& color);
    void pickerGestureEnded();
    void applyPicker(const UIColor& color);

signals:
    void foregroundColorChanged();
    void backgroundColorChanged();
    void activePickerTargetChanged();

private:
    // Handlers 2 and 3: the panel's colour changed by the user; nothing when it is the same.
    void setForeground(const UIColor& color, Step step, bool record);
    void setBackground(const UIColor& color, Step step, bool record);
    void record(const UIColor& color);
    void syncForeground();
    void syncBackground();

    ColorsPanelEditor& editor_;
    ColorHistoryService& history_;
    ColorScheme scheme_;
    UIColor foreground_ = initialForeground();
    UIColor background_ = initialBackground();
    std::optional<PickerTarget> activeTarget_;
    // A live change waits for the gesture's end to reach the editor (the foreground) or to
    // take its undo step (the background).
    bool foregroundPending_ = false;
    bool backgroundPending_ = false;
};

} // namespace lumadex
