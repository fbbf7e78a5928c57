#pragma once

namespace lumadex {

// Makes HEIC/HEIF pictures readable through QImageReader (Qt on Debian has no reader for them):
// a read-only image handler over libheif, registered once. Every reader of stored or chosen
// pictures calls it before its first read; later calls do nothing.
void registerHeifImageFormat();

} // namespace lumadex
