#pragma once

namespace lumadex {

// The user's choices that a region selection follows, read from the settings by its owner.
struct RegionCaptureOptions {
    // A released selection stays adjustable beside the capture toolbar instead of being
    // reported at once.
    bool confirmationMode = false;
    // The window under the pointer is highlighted and a click takes it whole.
    bool snapEnabled = true;
    bool magnifierEnabled = true;
};

} // namespace lumadex
