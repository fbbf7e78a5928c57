#pragma once

#include <QByteArray>
#include <QUrl>
#include <optional>

// The parts of HTTP/1.x a forward proxy reads and writes: the request head the engine sends
// (absolute-form requests for http, CONNECT for https) and the response head it passes back.
namespace lumadex::httpProxy {

// The most a request or response head may hold before the connection is closed.
inline constexpr qsizetype maxHeadSize = 64 * 1024;

struct ProxyRequest {
    enum class Kind { forward, tunnel };
    Kind kind = Kind::forward;
    // What the request reaches, as a URL the address checks read: http://host:port/ for a
    // forwarded request, https://host:port/ for a tunnel.
    QUrl destination;
    quint16 port = 0;
    // Forwarded requests only: the head to send to the server, in origin form, closing after
    // one response.
    QByteArray upstreamHead;
};

// Reads a request head (up to, without, its blank line). Nothing for anything that is not a
// well-formed absolute-form http request or CONNECT to host:port.
std::optional<ProxyRequest> parseRequest(const QByteArray& head);

// A server's response head (without its blank line) rewritten so that the engine does not send
// a second request on the connection: each client connection carries one exchange.
std::optional<QByteArray> closingResponseHead(const QByteArray& head);

// The proxy's own answers, each ending the connection.
QByteArray answer(int status, const char* reason);

} // namespace lumadex::httpProxy
