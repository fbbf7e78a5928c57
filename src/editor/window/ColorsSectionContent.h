#pragma once

class QWidget;

namespace lumadex {

class EditorViewModel;

// The colours section's body: the colours panel over this editor's tool colour and backdrop,
// following their changes, with the shared custom colour picker in its card.
QWidget* makeColorsSectionContent(EditorViewModel& viewModel);

} // namespace lumadex
