#pragma once

#include "model/BackdropSettings.h"

#include <QByteArray>
#include <QString>

namespace lumadex {

// What the backdrop panels need of the editor. The editor window implements it over the
// editor's view model; the panels never see the view model itself.
class BackdropEditorHost {
public:
    virtual ~BackdropEditorHost() = default;

    virtual const BackdropSettings& backdrop() const = 0;
    // Stores the backdrop without an undo snapshot: a live step of a gesture.
    virtual void setBackdropLive(const BackdropSettings& backdrop) = 0;
    // One undo snapshot of the current state.
    virtual void saveState() = 0;
    // The editor's own backdrop operations; each takes its snapshot itself.
    virtual void shuffleGradient() = 0;
    virtual void updatePattern(const PatternSettings& pattern) = 0;
    virtual void setBackdropImage(const QByteArray& data) = 0;
    virtual void updateImageBackdropSettings(const ImageBackdropSettings& settings) = 0;
    // Shows a refusal to the user (the editor's error toast).
    virtual void showError(const QString& message) = 0;
};

} // namespace lumadex
