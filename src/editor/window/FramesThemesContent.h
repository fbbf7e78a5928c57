#pragma once

class QWidget;

namespace lumadex {

class EditorViewModel;

// The frame and mockup sections' panels over the editor's published frame style, frame scale
// and mockup settings, kept up to date with them.
QWidget* makeFrameSectionContent(EditorViewModel& editor);
QWidget* makeMockupSectionContent(EditorViewModel& editor);
// The column of built-in style presets at the window's leading edge, over the editor's
// screenshot and current preset.
QWidget* makeThemePanel(EditorViewModel& editor);

} // namespace lumadex
