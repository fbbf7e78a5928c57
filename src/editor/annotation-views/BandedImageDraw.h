#pragma once

#include <QPoint>

class QImage;
class QPainter;

namespace lumadex {

// Draws `image` one to one at `topLeft` in bands of 16 rows. Qt's raster engine hands
// the spans of a tall image drawn under a many-strip clip to its global thread pool in pieces
// and waits for them; for the small copies the canvas makes on every drag step that hand-over
// costs far more than the copy (and on one core all of it is waiting). The pixels are the same
// as one drawImage call.
void drawImageInBands(QPainter& painter, QPoint topLeft, const QImage& image);

} // namespace lumadex
