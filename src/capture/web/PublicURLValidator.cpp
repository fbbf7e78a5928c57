#include "capture/web/PublicURLValidator.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>
#include <arpa/inet.h>
#include <array>
#include <netdb.h>
#include <netinet/in.h>
#include <set>
#include <sys/socket.h>

namespace lumadex {

QString message(PublicURLValidationError error) {
    const char* text = "";
    switch (error) {
    case PublicURLValidationError::unsupportedScheme:
        text = QT_TRANSLATE_NOOP("PublicURLValidator", "Only http and https URLs are supported");
        break;
    case PublicURLValidationError::missingHost:
        text = QT_TRANSLATE_NOOP("PublicURLValidator", "The URL must include a host name");
        break;
    case PublicURLValidationError::credentialsNotAllowed:
        text = QT_TRANSLATE_NOOP("PublicURLValidator",
                                 "URLs containing embedded credentials are not allowed");
        break;
    case PublicURLValidationError::localHostname:
    case PublicURLValidationError::nonPublicAddress:
        text = QT_TRANSLATE_NOOP("PublicURLValidator",
                                 "Local and private network addresses are not allowed");
        break;
    case PublicURLValidationError::resolutionFailed:
        text = QT_TRANSLATE_NOOP("PublicURLValidator", "The host name could not be resolved");
        break;
    }
    return QCoreApplication::translate("PublicURLValidator", text);
}

PublicURLValidator::PublicURLValidator(HostResolver resolver) : resolver_(std::move(resolver)) {}

std::expected<QString, PublicURLValidationError>
PublicURLValidator::normalizedHost(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        return std::unexpected(PublicURLValidationError::unsupportedScheme);
    }
    if (!url.userName().isNull() || !url.password().isNull()) {
        return std::unexpected(PublicURLValidationError::credentialsNotAllowed);
    }
    // The encoded form is the one the network sees: IDN names in ASCII, IPv4 addresses in
    // the canonical dotted form ("0x7f.1" and "2130706433" become "127.0.0.1").
    QString host = url.host(QUrl::FullyEncoded);
    if (host.isNull()) {
        return std::unexpected(PublicURLValidationError::missingHost);
    }
    host = host.toLower();
    if (host.isEmpty()) {
        return std::unexpected(PublicURLValidationError::missingHost);
    }
    while (host.endsWith(QLatin1Char('.'))) {
        host.chop(1);
    }
    if (host.isEmpty()) {
        return std::unexpected(PublicURLValidationError::missingHost);
    }
    if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")) ||
        host.endsWith(QLatin1String(".local")) || host.endsWith(QLatin1String(".internal")) ||
        host.endsWith(QLatin1String(".home.arpa")) || host.contains(QLatin1Char('%'))) {
        return std::unexpected(PublicURLValidationError::localHostname);
    }
    return host;
}

std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>
PublicURLValidator::publicAddresses(const QString& host) const {
    if (const auto literal = parseIPAddress(host)) {
        if (!isPublic(*literal)) {
            return std::unexpected(PublicURLValidationError::nonPublicAddress);
        }
        return std::vector<ResolvedIPAddress>{*literal};
    }
    const auto addresses = resolver_(host);
    if (!addresses) {
        return std::unexpected(addresses.error());
    }
    if (addresses->empty()) {
        return std::unexpected(PublicURLValidationError::resolutionFailed);
    }
    for (const ResolvedIPAddress& address : *addresses) {
        if (!isPublic(address)) {
            return std::unexpected(PublicURLValidationError::nonPublicAddress);
        }
    }
    return *addresses;
}

std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>
PublicURLValidator::publicAddresses(const QUrl& url) const {
    const auto host = normalizedHost(url);
    if (!host) {
        return std::unexpected(host.error());
    }
    return publicAddresses(*host);
}

std::expected<void, PublicURLValidationError>
PublicURLValidator::validateBlocking(const QUrl& url) const {
    const auto addresses = publicAddresses(url);
    if (!addresses) {
        return std::unexpected(addresses.error());
    }
    return {};
}

QFuture<std::expected<void, PublicURLValidationError>>
PublicURLValidator::validate(const QUrl& url) const {
    using Result = std::expected<void, PublicURLValidationError>;
    const auto host = normalizedHost(url);
    if (!host) {
        return QtFuture::makeReadyFuture<Result>(std::unexpected(host.error()));
    }
    auto judge = [validator = *this, name = *host]() -> Result {
        const auto addresses = validator.publicAddresses(name);
        if (!addresses) {
            return std::unexpected(addresses.error());
        }
        return {};
    };
    if (parseIPAddress(*host)) {
        return QtFuture::makeReadyFuture<Result>(judge());
    }
    return QtConcurrent::run(std::move(judge));
}

std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>
PublicURLValidator::systemResolve(const QString& host) {
    addrinfo hints{};
    hints.ai_flags = AI_ADDRCONFIG;
    hints.ai_family = AF_UNSPEC;
    addrinfo* list = nullptr;
    const QByteArray name = host.toUtf8();
    if (getaddrinfo(name.constData(), nullptr, &hints, &list) != 0 || list == nullptr) {
        return std::unexpected(PublicURLValidationError::resolutionFailed);
    }
    std::set<ResolvedIPAddress> unique;
    for (const addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_addr == nullptr) {
            continue;
        }
        if (entry->ai_family == AF_INET6) {
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(entry->ai_addr);
            const auto* bytes = in6->sin6_addr.s6_addr;
            unique.insert({ResolvedIPAddress::Family::ipv6, {bytes, bytes + 16}});
        } else if (entry->ai_family == AF_INET) {
            const auto* in4 = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(&in4->sin_addr.s_addr);
            unique.insert({ResolvedIPAddress::Family::ipv4, {bytes, bytes + 4}});
        }
    }
    freeaddrinfo(list);
    if (unique.empty()) {
        return std::unexpected(PublicURLValidationError::resolutionFailed);
    }
    return std::vector<ResolvedIPAddress>(unique.begin(), unique.end());
}

std::optional<ResolvedIPAddress> PublicURLValidator::parseIPAddress(const QString& host) {
    QString text = host;
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))) {
        text = text.mid(1, text.size() - 2);
    }
    const QByteArray latin = text.toLatin1();
    in_addr v4{};
    // inet_aton also takes the shorter and numeric forms ("127.1", "0177.0.0.1", "0x7f000001")
    // that browsers read as IPv4 addresses, so none of them can pass as a name.
    if (inet_pton(AF_INET, latin.constData(), &v4) == 1 || inet_aton(latin.constData(), &v4) != 0) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&v4.s_addr);
        return ResolvedIPAddress{ResolvedIPAddress::Family::ipv4, {bytes, bytes + 4}};
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, latin.constData(), &v6) == 1) {
        return ResolvedIPAddress{ResolvedIPAddress::Family::ipv6, {v6.s6_addr, v6.s6_addr + 16}};
    }
    return std::nullopt;
}

bool PublicURLValidator::isPublicIPv4(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != 4) {
        return false;
    }
    const int a = bytes[0], b = bytes[1], c = bytes[2];
    const bool refused = a == 0 || a == 10 || (a == 100 && b >= 64 && b <= 127) || a == 127 ||
                         (a == 169 && b == 254) || (a == 172 && b >= 16 && b <= 31) ||
                         (a == 192 && b == 0 && c == 0) || (a == 192 && b == 0 && c == 2) ||
                         (a == 192 && b == 88 && c == 99) || (a == 192 && b == 168) ||
                         (a == 198 && (b == 18 || b == 19)) || (a == 198 && b == 51 && c == 100) ||
                         (a == 203 && b == 0 && c == 113) || a >= 224;
    return !refused;
}

bool PublicURLValidator::isPublicIPv6(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != 16) {
        return false;
    }
    if (bytes[0] == 0) {
        bool mapped = bytes[10] == 0xFF && bytes[11] == 0xFF;
        for (int i = 1; i <= 9; ++i) {
            mapped = mapped && bytes[i] == 0;
        }
        // Only an IPv4-mapped address can be public here; ::, ::1 and the rest of ::/8 are not.
        return mapped && isPublicIPv4(bytes.subspan(12, 4));
    }
    if (bytes[0] == 0xFC || bytes[0] == 0xFD) {
        return false;
    }
    if (bytes[0] == 0x20 && bytes[1] == 0x01 && bytes[2] == 0x0D && bytes[3] == 0xB8) {
        return false;
    }
    // 6to4 (2002::/16) and Teredo (2001::/32) reach the IPv4 address they carry, so they are
    // public exactly when that address is: 6to4 carries it in bits 16 to 47, Teredo carries
    // its client's address inverted in the last 32 bits.
    if (bytes[0] == 0x20 && bytes[1] == 0x02) {
        return isPublicIPv4(bytes.subspan(2, 4));
    }
    if (bytes[0] == 0x20 && bytes[1] == 0x01 && bytes[2] == 0x00 && bytes[3] == 0x00) {
        const std::array<std::uint8_t, 4> client{std::uint8_t(~bytes[12]), std::uint8_t(~bytes[13]),
                                                 std::uint8_t(~bytes[14]),
                                                 std::uint8_t(~bytes[15])};
        return isPublicIPv4(client);
    }
    if (bytes[0] == 0xFF) {
        return false;
    }
    if (bytes[0] == 0xFE && bytes[1] >= 0x80 && bytes[1] <= 0xBF) {
        return false;
    }
    return (bytes[0] & 0xE0) == 0x20;
}

bool PublicURLValidator::isPublic(const ResolvedIPAddress& address) {
    return address.family == ResolvedIPAddress::Family::ipv6 ? isPublicIPv6(address.bytes)
                                                             : isPublicIPv4(address.bytes);
}

} // namespace lumadex
