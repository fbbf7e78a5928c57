#pragma once

#include "editor/backdrop/BackdropEditorHost.h"
#include "editor/backdrop/Binding.h"

#include <optional>

namespace lumadex {

// A value limited to 0...upper: above the bound, or not a number, gives the bound; below 0
// gives 0.
double limitedTo(double value, double upper);

// The colour a solid backdrop without a stored colour shows: the system grey.
inline constexpr CodableColor systemGray{142.0 / 255, 142.0 / 255, 147.0 / 255, 1};

// The bindings and actions the backdrop panel hands its controls, over the editor. Reads supply
// the documented defaults for absent parts (overlay, pattern, picture settings) without storing
// them; every write limits its numbers as the backdrop's rules say.
class BackdropBindings {
public:
    explicit BackdropBindings(BackdropEditorHost& host) : host_(host) {}

    BackdropEditorHost& host() const { return host_; }

    Binding<BackdropType> type() const;
    Binding<double> padding() const;
    Binding<double> opacity() const;
    Binding<CodableColor> solidColor() const;
    Binding<OverlaySettings> overlay() const;
    Binding<BackdropEffects> effects() const;
    // Live steps store the limited pattern; the commit hands it to the editor's updatePattern.
    Binding<PatternSettings> pattern() const;
    // Live steps store the limited settings; the commit goes through the editor's
    // updateImageBackdropSettings.
    Binding<ImageBackdropSettings> imageSettings() const;

    // The preset id; custom gradient colours are cleared; the type stays. One undo step.
    void selectGradient(const QString& presetId) const;
    void shuffleGradient() const { host_.shuffleGradient(); }
    // The preset's three values, limited, in one write and one undo step.
    void applyEffectPreset(const EffectPreset& preset) const;
    // An accepted picture: its bytes and, when it came from a file, its path, with the type
    // `image`, all in one undo step.
    void pictureAccepted(const QByteArray& bytes, const std::optional<QString>& path) const;

private:
    // Changes the backdrop live (no snapshot).
    template <typename F> void change(F&& edit) const {
        BackdropSettings backdrop = host_.backdrop();
        edit(backdrop);
        host_.setBackdropLive(backdrop);
    }
    std::function<void()> snapshot() const {
        return [&host = host_] { host.saveState(); };
    }

    BackdropEditorHost& host_;
};

OverlaySettings limited(OverlaySettings overlay);
BackdropEffects limited(BackdropEffects effects);
PatternSettings limited(PatternSettings pattern);
ImageBackdropSettings limited(ImageBackdropSettings settings);

} // namespace lumadex
