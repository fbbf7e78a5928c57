#pragma once

#include <QWidget>

namespace lumadex {

class EditorViewModel;

// The backdrop section's body: the backdrop panel over this editor, following every change of
// its backdrop.
QWidget* makeBackdropSectionContent(EditorViewModel& viewModel);

} // namespace lumadex
