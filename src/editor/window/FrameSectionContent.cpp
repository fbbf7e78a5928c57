#include "editor/window/FrameSectionContent.h"

#include "editor/core/EditorViewModel.h"
#include "editor/frames-themes/FramePanelView.h"
#include "editor/frames-themes/MockupPanelView.h"

namespace lumadex {

QWidget* makeFrameSectionContent(EditorViewModel& editor) {
    FramePanelBindings bindings{
        .frameStyle = {[&editor] { return editor.frameStyle(); },
                       [&editor](FrameStyle style) { editor.setFrameStyle(style); }},
        .frameScale = {[&editor] { return editor.frameScale(); },
                       [&editor](double scale) { editor.setFrameScale(scale); }},
        .saveState = [&editor] { editor.saveState(); },
    };
    auto* panel = new FramePanelView(std::move(bindings));
    QObject::connect(&editor, &EditorViewModel::frameStyleChanged, panel, &FramePanelView::refresh);
    QObject::connect(&editor, &EditorViewModel::frameScaleChanged, panel, &FramePanelView::refresh);
    return panel;
}

QWidget* makeMockupSectionContent(EditorViewModel& editor) {
    MockupPanelBindings bindings{
        .mockup = {[&editor] { return editor.mockup(); },
                   [&editor](MockupSettings mockup) { editor.setMockup(std::move(mockup)); }},
        .saveState = [&editor] { editor.saveState(); },
    };
    auto* panel = new MockupPanelView(std::move(bindings));
    QObject::connect(&editor, &EditorViewModel::mockupChanged, panel, &MockupPanelView::refresh);
    return panel;
}

} // namespace lumadex
