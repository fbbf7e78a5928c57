#pragma once

#include <QByteArray>

namespace lumadex {

// The web engine's switches for a capture: those the environment already gave (such as
// --disable-gpu) minus any proxy choice of their own, then the helper's proxy on 127.0.0.1 as
// the engine's only way out (loopback included, which the engine would otherwise reach
// directly), with QUIC and DNS prefetching off.
QByteArray webEngineFlags(const QByteArray& inherited, quint16 proxyPort);

} // namespace lumadex
