#pragma once

#include "capture/web/PublicURLValidator.h"

#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QUrl>
#include <chrono>
#include <expected>
#include <functional>
#include <vector>

class QTcpSocket;

namespace lumadex {

// Opens the connection to an address the proxy judged; tests replace it to see where the proxy
// connects without reaching anything but loopback.
using UpstreamConnector =
    std::function<void(QTcpSocket& socket, const QHostAddress& address, quint16 port)>;

void connectDirectly(QTcpSocket& socket, const QHostAddress& address, quint16 port);

// What the web page helper's forward proxy may reach, and how long and how widely a page may
// keep it busy.
struct ForwardProxyOptions {
    PublicURLValidator validator;
    // Test builds only: host names that count as public and lead to the given loopback address.
    QHash<QString, QHostAddress> testHosts;
    UpstreamConnector connectUpstream = connectDirectly;
    int maxConnections = 16;
    // A connection with no traffic either way for this long is closed...
    std::chrono::milliseconds idleTimeout{20'000};
    // ...and any connection after this long: the helper's own guard ends it at 60 seconds.
    std::chrono::milliseconds totalTimeout{40'000};
};

using UpstreamAddresses = std::expected<std::vector<QHostAddress>, PublicURLValidationError>;

// Where a request for the destination may connect: the addresses its host resolved to, once,
// each judged public (or a test host's loopback address). Blocks while it resolves.
UpstreamAddresses upstreamAddresses(const PublicURLValidator& validator,
                                    const QHash<QString, QHostAddress>& testHosts,
                                    const QUrl& destination);

QHostAddress hostAddress(const ResolvedIPAddress& address);

} // namespace lumadex
