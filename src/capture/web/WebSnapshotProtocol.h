#pragma once

#include "capture/CaptureError.h"

#include <QByteArray>
#include <QImage>
#include <expected>

// What the main program and its web page helper, lumadex-web-snapshot, agree on. The helper is
// started with a fixed argument list (no shell):
//   lumadex-web-snapshot --width <points> --height <points> -- <validated URL>
// and writes exactly one JSON object to its standard output when it is done: the snapshot as
// base64 PNG, or the error that ended the capture. Diagnostics go to its standard error.
namespace lumadex::webSnapshot {

inline constexpr auto helperName = "lumadex-web-snapshot";
// The browser identity every captured page sees.
inline constexpr auto userAgent =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
    "Version/17.0 Safari/605.1.15";
// The domain of the capture service's own errors and its codes.
inline constexpr auto errorDomain = "URLCaptureService";
inline constexpr int snapshotMissingCode = -1;
inline constexpr int urlRefusedCode = -3;
inline constexpr int navigationRefusedCode = -4;
// The snapshot is taken this long after a load finishes.
inline constexpr int snapshotDelayMilliseconds = 2000;

QByteArray encodeSnapshot(const QImage& image);
QByteArray encodeFailure(const CaptureError& error);
// Reads the helper's reply; a reply that is not one of ours becomes a systemError.
std::expected<QImage, CaptureError> decodeReply(const QByteArray& reply);

} // namespace lumadex::webSnapshot
