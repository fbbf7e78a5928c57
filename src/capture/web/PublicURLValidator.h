#pragma once

#include <QFuture>
#include <QString>
#include <QUrl>
#include <compare>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace lumadex {

// One address a host name resolved to, in network byte order (4 bytes for IPv4, 16 for IPv6).
struct ResolvedIPAddress {
    enum class Family { ipv4, ipv6 };
    Family family = Family::ipv4;
    std::vector<std::uint8_t> bytes;

    auto operator<=>(const ResolvedIPAddress&) const = default;
};

enum class PublicURLValidationError {
    unsupportedScheme,
    missingHost,
    credentialsNotAllowed,
    localHostname,
    resolutionFailed,
    nonPublicAddress
};

QString message(PublicURLValidationError error);

// Resolves a host name to its addresses; blocks while it works and may run on any thread.
using HostResolver =
    std::function<std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>(
        const QString& host)>;

// Makes sure a URL points to the public internet before anything is loaded from it: plain
// http/https without credentials, no local host name, and a host that is (or resolves only to)
// public addresses. Holds nothing but its resolver, so it can be copied and used on any thread.
class PublicURLValidator {
public:
    explicit PublicURLValidator(HostResolver resolver = systemResolve);

    // The whole check, resolution included, on the calling thread (blocks while resolving).
    std::expected<void, PublicURLValidationError> validateBlocking(const QUrl& url) const;
    // The whole check; the syntax part runs on the calling thread and resolution on the global
    // thread pool. The future always finishes, with the result.
    QFuture<std::expected<void, PublicURLValidationError>> validate(const QUrl& url) const;
    // The synchronous first part: scheme, credentials, host and local names; gives the host
    // lowercased and without trailing dots.
    static std::expected<QString, PublicURLValidationError> normalizedHost(const QUrl& url);

    // The host judged by its addresses: literal addresses directly, names through the resolver.
    // Gives the addresses that passed, so a caller can connect to exactly those.
    std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>
    publicAddresses(const QString& host) const;
    // The whole check of a URL (blocks while resolving), giving the addresses that passed.
    std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>
    publicAddresses(const QUrl& url) const;

    // getaddrinfo with AI_ADDRCONFIG; each address once.
    static std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>
    systemResolve(const QString& host);
    // The address a host names when it is written as an address: the dotted forms the browser
    // and inet_aton accept for IPv4 ("127.1", "0x7f.0.0.1", "2130706433") and IPv6 literals.
    static std::optional<ResolvedIPAddress> parseIPAddress(const QString& host);
    static bool isPublicIPv4(std::span<const std::uint8_t> bytes);
    static bool isPublicIPv6(std::span<const std::uint8_t> bytes);
    static bool isPublic(const ResolvedIPAddress& address);

private:
    HostResolver resolver_;
};

} // namespace lumadex
