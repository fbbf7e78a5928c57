#include "capture/web/ForwardProxyOptions.h"

#include <QTcpSocket>

namespace lumadex {

void connectDirectly(QTcpSocket& socket, const QHostAddress& address, quint16 port) {
    socket.connectToHost(address, port);
}

QHostAddress hostAddress(const ResolvedIPAddress& address) {
    const auto& bytes = address.bytes;
    if (address.family == ResolvedIPAddress::Family::ipv6) {
        return bytes.size() == 16 ? QHostAddress(bytes.data()) : QHostAddress();
    }
    if (bytes.size() != 4) {
        return QHostAddress();
    }
    return QHostAddress(quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 |
                        quint32(bytes[3]));
}

UpstreamAddresses upstreamAddresses(const PublicURLValidator& validator,
                                    const QHash<QString, QHostAddress>& testHosts,
                                    const QUrl& destination) {
    const auto host = PublicURLValidator::normalizedHost(destination);
    if (!host) {
        return std::unexpected(host.error());
    }
    if (const auto mapped = testHosts.constFind(*host); mapped != testHosts.cend()) {
        return std::vector<QHostAddress>{*mapped};
    }
    const auto judged = validator.publicAddresses(*host);
    if (!judged) {
        return std::unexpected(judged.error());
    }
    std::vector<QHostAddress> addresses;
    for (const ResolvedIPAddress& address : *judged) {
        addresses.push_back(hostAddress(address));
    }
    return addresses;
}

} // namespace lumadex
