#pragma once

#include <QImage>
#include <optional>

class QWidget;

namespace lumadex {

// Renders a widget at its preferred size into an image; nothing when that size is empty in
// either direction or the result is blank. GUI thread only.
std::optional<QImage> snapshotView(QWidget& view);

} // namespace lumadex
