#pragma once

#include "model/MockupSettings.h"
#include "render/WindowChromePainters.h"

#include <QPainter>
#include <QRectF>

namespace lumadex::frames {

// The miniature of a frame style on its button in the frame panel: its own small drawing (a
// bar over a grey content area, clipped round and outlined; the stacked styles with one or two
// blank cards behind), filling `area`. Only the lights, fields and control squares have fixed
// sizes. The style none is a rounded grey plate with a cross.
void paintFrameStylePreview(QPainter& painter, FrameStyle style, const QRectF& area,
                            const chrome::SystemColors& colors);

} // namespace lumadex::frames
