#pragma once

#include "model/CapturedImage.h"

#include <memory>

namespace lumadex {

class EditorViewModel;

// The owner of the single editor window, as the capture road uses it.
class EditorWindowCoordinatorProtocol {
public:
    virtual ~EditorWindowCoordinatorProtocol() = default;
    // Closes any open editor and opens a new one whose view model loads the capture on a later
    // turn of the event loop.
    virtual void openEditor(const CapturedImage& capture) = 0;
    virtual void openEditorWithViewModel(std::shared_ptr<EditorViewModel> viewModel) = 0;
    virtual void closeEditor(bool returnToAccessory) = 0;
    virtual std::shared_ptr<EditorViewModel> currentEditorViewModel() const = 0;
    virtual bool isEditorOpen() const = 0;
    // Brings the program and its editor window to the front.
    virtual void activateApplication() = 0;
};

} // namespace lumadex
