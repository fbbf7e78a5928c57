#pragma once

#include "model/CodableColor.h"

#include <optional>

namespace lumadex {

// What the colours panel needs of the editor: the annotation tool colour and the backdrop's
// solid colour, read and written. The editor window implements it over the editor's view
// model; the panel never sees the view model itself.
class ColorsPanelEditor {
public:
    virtual ~ColorsPanelEditor() = default;

    virtual CodableColor toolColor() const = 0;
    // The backdrop's solid colour; nothing when the backdrop holds none.
    virtual std::optional<CodableColor> backdropSolidColor() const = 0;
    virtual bool isBackdropSolid() const = 0;
    // Sets the tool colour and recolours the selected annotation or annotations.
    virtual void updateToolColor(const CodableColor& color) = 0;
    // Stores the colour as the backdrop's solid colour and makes the backdrop solid, without
    // an undo snapshot.
    virtual void setBackdropSolidColor(const CodableColor& color) = 0;
    // One undo snapshot of the edit.
    virtual void saveState() = 0;
};

} // namespace lumadex
