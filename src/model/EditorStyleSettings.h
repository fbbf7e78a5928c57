#pragma once

#include "model/BackdropSettings.h"
#include "model/MockupSettings.h"

namespace lumadex {

// The style of a beautified screenshot: backdrop, mockup and frame. A default-made value is the
// default style. It adds no limits of its own; whoever takes over a remembered style applies
// `BackdropSettings::clamped`.
struct EditorStyleSettings {
    // The user-defaults key of the remembered style.
    static constexpr const char* storageKey = "com.lumadex.editorStyleSettings";

    BackdropSettings backdrop;
    MockupSettings mockup;
    FrameStyle frameStyle = FrameStyle::none;

    bool operator==(const EditorStyleSettings&) const = default;

    Json toJson() const;
    static Decoded<EditorStyleSettings> fromJson(const Json& json);
};

} // namespace lumadex
