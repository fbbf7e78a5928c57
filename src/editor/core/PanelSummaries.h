#pragma once

#include <QString>

namespace lumadex {

class EditorViewModel;

// The one-line summaries that the right-hand panel shows for a collapsed section. Each reads the
// editor's state once and changes nothing.

// "None"; "Solid #RRGGBB" or "Solid" without a colour; the built-in gradient's name, or
// "Gradient" when the stored id names none; "Image".
QString backdropPreviewText(const EditorViewModel& viewModel);
// "12pt • Shadow" / "12pt • No Shadow"; the corner radius truncated, never rounded up.
QString mockupPreviewText(const EditorViewModel& viewModel);
// "#" and the six hex digits of the annotation tool colour.
QString colorsPreviewText(const EditorViewModel& viewModel);
// "Off" while the watermark is disabled, else "Text • 100%" / "Image • 50%", the opacity truncated.
QString watermarkPreviewText(const EditorViewModel& viewModel);

} // namespace lumadex
