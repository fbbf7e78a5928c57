#include "editor/window/FramesThemesContent.h"

#include "editor/core/EditorViewModel.h"
#include "editor/frames-themes/FramePanelView.h"
#include "editor/frames-themes/MockupPanelView.h"
#include "editor/frames-themes/ThemePreviewPanel.h"
#include "editor/window/ScrollPositionIndicator.h"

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

QWidget* makeThemePanel(EditorViewModel& editor) {
    ThemePanelBindings bindings{
        .screenshot = [&editor] { return editor.screenshot(); },
        .currentPresetThemeId = [&editor] { return editor.currentPresetThemeId(); },
        .applyPresetTheme =
            [&editor](const PresetTheme& preset) { editor.applyPresetTheme(preset); },
    };
    auto* panel = new ThemePreviewPanel(std::move(bindings));
    auto* indicator = new ScrollPositionIndicator;
    panel->setScrollIndicator(indicator,
                              [indicator](double content, double visible, double offset) {
                                  indicator->setScrollValues(content, visible, offset);
                              });
    QObject::connect(&editor, &EditorViewModel::currentPresetThemeIdChanged, panel,
                     &ThemePreviewPanel::refresh);
    QObject::connect(&editor, &EditorViewModel::screenshotChanged, panel,
                     &ThemePreviewPanel::refresh);
    return panel;
}

} // namespace lumadex
