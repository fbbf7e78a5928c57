#include "capture/web/WebEngineFlags.h"

#include <QList>
#include <algorithm>
#include <array>

namespace lumadex {

namespace {

// Switches that would choose another way out than the helper's proxy.
constexpr std::array proxySwitches{"--proxy-server",    "--proxy-bypass-list",
                                   "--proxy-pac-url",   "--proxy-auto-detect",
                                   "--no-proxy-server", "--winhttp-proxy-resolver"};

// The engine reads the environment's switches with every double quote dropped and one or two
// leading dashes alike, so a switch is judged in that form. A bare "--" would turn every switch
// after it, ours included, into a plain argument.
bool choosesProxy(QByteArray token) {
    token.replace('"', "").replace('\'', "");
    if (token == "--") {
        return true;
    }
    if (token.startsWith('-') && !token.startsWith("--")) {
        token.prepend('-');
    }
    return std::ranges::any_of(proxySwitches, [&token](const char* name) {
        return token == name || token.startsWith(QByteArray(name) + '=');
    });
}

} // namespace

QByteArray webEngineFlags(const QByteArray& inherited, quint16 proxyPort) {
    QList<QByteArray> flags;
    for (const QByteArray& token : inherited.simplified().split(' ')) {
        if (!token.isEmpty() && !choosesProxy(token)) {
            flags.append(token);
        }
    }
    flags << "--proxy-server=http://127.0.0.1:" + QByteArray::number(proxyPort)
          << "--proxy-bypass-list=<-loopback>"
          << "--disable-quic"
          << "--dns-prefetch-disable";
    return flags.join(' ');
}

} // namespace lumadex
