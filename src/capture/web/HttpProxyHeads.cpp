#include "capture/web/HttpProxyHeads.h"

#include <QList>
#include <algorithm>
#include <string_view>

namespace lumadex::httpProxy {

namespace {

const QByteArray lineBreak = QByteArrayLiteral("\r\n");

bool isToken(QByteArrayView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

// Header lines as name and the whole line; nothing when one of them is not a header.
std::optional<QList<std::pair<QByteArray, QByteArray>>> headerLines(QList<QByteArray> lines) {
    QList<std::pair<QByteArray, QByteArray>> headers;
    for (QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(QByteArrayView(line).first(colon))) {
            return std::nullopt;
        }
        headers.append({line.left(colon).toLower(), std::move(line)});
    }
    return headers;
}

// Headers about this one connection, which a proxy never passes on.
bool isHopByHop(const QByteArray& name) {
    return name == "connection" || name == "proxy-connection" || name == "keep-alive" ||
           name == "proxy-authorization" || name == "upgrade";
}

// The destination as the address checks read it, with the port it names (or the default).
std::optional<std::pair<QUrl, quint16>> destination(const QByteArray& scheme,
                                                    const QByteArray& authority, int defaultPort) {
    if (authority.isEmpty()) {
        return std::nullopt;
    }
    const QUrl url(QString::fromLatin1(scheme + "://" + authority + '/'), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        return std::nullopt;
    }
    const int port = url.port(defaultPort);
    if (port <= 0 || port > 65535) {
        return std::nullopt;
    }
    return std::pair{url, quint16(port)};
}

std::optional<ProxyRequest> tunnelRequest(const QByteArray& authority) {
    // CONNECT names host:port and nothing else; the port is required.
    if (authority.contains('/') || authority.contains('?') || authority.contains('#')) {
        return std::nullopt;
    }
    const auto target = destination("https", authority, -1);
    if (!target) {
        return std::nullopt;
    }
    return ProxyRequest{ProxyRequest::Kind::tunnel, target->first, target->second, {}};
}

std::optional<ProxyRequest> forwardRequest(const QByteArray& method, const QByteArray& target,
                                           const QByteArray& version,
                                           QList<std::pair<QByteArray, QByteArray>> headers) {
    static const QByteArray prefix = QByteArrayLiteral("http://");
    if (target.size() <= prefix.size() || target.left(prefix.size()).toLower() != prefix) {
        return std::nullopt;
    }
    const QByteArray rest = target.mid(prefix.size());
    qsizetype pathStart = rest.size();
    for (char c : {'/', '?', '#'}) {
        if (const qsizetype at = rest.indexOf(c); at >= 0) {
            pathStart = std::min(pathStart, at);
        }
    }
    const QByteArray authority = rest.left(pathStart);
    QByteArray path = rest.mid(pathStart);
    path = path.left(path.indexOf('#') < 0 ? path.size() : path.indexOf('#'));
    if (!path.startsWith('/')) {
        path.prepend('/');
    }
    const auto where = destination("http", authority, 80);
    if (!where) {
        return std::nullopt;
    }
    QByteArray head = method + ' ' + path + ' ' + version + lineBreak;
    bool hasHost = false;
    for (const auto& [name, line] : headers) {
        if (!isHopByHop(name)) {
            head += line + lineBreak;
            hasHost = hasHost || name == "host";
        }
    }
    if (!hasHost) {
        head += "Host: " + authority + lineBreak;
    }
    head += "Connection: close" + lineBreak + lineBreak;
    return ProxyRequest{ProxyRequest::Kind::forward, where->first, where->second, head};
}

} // namespace

std::optional<ProxyRequest> parseRequest(const QByteArray& head) {
    if (head.size() > maxHeadSize) {
        return std::nullopt;
    }
    // Every line but the last (whose line break the caller took off) ends in CR LF.
    QList<QByteArray> lines = head.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray& line = lines[i];
        if (i + 1 < lines.size()) {
            if (!line.endsWith('\r')) {
                return std::nullopt;
            }
            line.chop(1);
        }
        if (line.contains('\r') || line.contains('\0')) {
            return std::nullopt;
        }
    }
    const QList<QByteArray> requestLine = lines.takeFirst().split(' ');
    if (requestLine.size() != 3 || !isToken(requestLine[0]) ||
        (requestLine[2] != "HTTP/1.1" && requestLine[2] != "HTTP/1.0")) {
        return std::nullopt;
    }
    auto headers = headerLines(std::move(lines));
    if (!headers) {
        return std::nullopt;
    }
    if (requestLine[0] == "CONNECT") {
        return tunnelRequest(requestLine[1]);
    }
    return forwardRequest(requestLine[0], requestLine[1], requestLine[2], std::move(*headers));
}

std::optional<QByteArray> closingResponseHead(const QByteArray& head) {
    if (head.size() > maxHeadSize) {
        return std::nullopt;
    }
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    const QByteArray statusLine = lines.takeFirst();
    if (!statusLine.startsWith("HTTP/1.")) {
        return std::nullopt;
    }
    const auto headers = headerLines(std::move(lines));
    if (!headers) {
        return std::nullopt;
    }
    QByteArray rewritten = statusLine + lineBreak;
    for (const auto& [name, line] : *headers) {
        if (!isHopByHop(name)) {
            rewritten += line + lineBreak;
        }
    }
    return rewritten + "Connection: close" + lineBreak + lineBreak;
}

QByteArray answer(int status, const char* reason) {
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + lineBreak +
           "Content-Length: 0" + lineBreak + "Connection: close" + lineBreak + lineBreak;
}

} // namespace lumadex::httpProxy
