#pragma once

// The backdrop panel as the editor window builds it, over a real editor view model.
#include "EditorFixture.h"
#include "editor/backdrop/BackdropPanelView.h"
#include "editor/core/HistoryManager.h"
#include "editor/window/BackdropSectionContent.h"

namespace lumadex::test {

class BackdropPanelFixture : public EditorFixture {
protected:
    void SetUp() override {
        panel.reset(static_cast<BackdropPanelView*>(makeBackdropSectionContent(*editor)));
        panel->resize(280, 900);
        panel->show();
    }
    std::size_t undoSteps() const { return editor->historyManager().undoStack().size(); }
    void setType(BackdropType type) {
        BackdropSettings backdrop = editor->backdrop();
        backdrop.type = type;
        editor->setBackdrop(backdrop);
    }
    template <typename View> View* base() const {
        return qobject_cast<View*>(panel->baseBackground());
    }

    std::unique_ptr<EditorViewModel> editor = loadedEditor();
    std::unique_ptr<BackdropPanelView> panel;
};

} // namespace lumadex::test
