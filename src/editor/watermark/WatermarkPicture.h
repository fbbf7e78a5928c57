#pragma once

#include <QByteArray>
#include <QImage>

namespace lumadex {

// The decoded picture of an image watermark. Decoding is shared by content: the last few
// pictures are kept, so drawing the same settings again (and measuring them) decodes nothing.
// Safe to call from any thread. A picture of zero width or height counts as undecodable: the
// result is then a null image.
QImage decodedWatermarkPicture(const QByteArray& imageData);

} // namespace lumadex
