// lumadex-web-snapshot: loads one public web page off screen and prints its snapshot. The only
// program of Lumadex that links the web engine; the tray program starts it per capture.
#include "capture/web/PublicForwardProxy.h"
#include "capture/web/PublicURLValidator.h"
#include "capture/web/RememberingHostResolver.h"
#include "capture/web/WebEngineFlags.h"
#include "capture/web/WebSnapshotProtocol.h"
#include "capture/web/WebSnapshotSession.h"

#include <QApplication>
#include <QHash>
#include <QNetworkProxyFactory>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

using namespace lumadex;

namespace {

struct Options {
    QUrl url;
    QSize viewport;
    // Test builds only: names that the checks treat as public while the proxy connects them to
    // the given loopback address.
    QHash<QString, QHostAddress> testHosts;
};

void reply(const QByteArray& json) {
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fflush(stdout);
}

std::optional<Options> parseArguments(int argc, char** argv) {
    Options options;
    int width = 0, height = 0;
    int i = 1;
    for (; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const QByteArray value(argv[++i]);
        if (arg == "--width") {
            width = value.toInt();
        } else if (arg == "--height") {
            height = value.toInt();
#ifdef LUMADEX_WEB_SNAPSHOT_TEST_HOOKS
        } else if (arg == "--test-map-host") {
            const int equals = value.indexOf('=');
            if (equals <= 0) {
                return std::nullopt;
            }
            // Only a loopback address may stand behind a test name.
            const QString target = QString::fromUtf8(value.mid(equals + 1));
            const auto address = PublicURLValidator::parseIPAddress(target);
            if (!address || !(address->bytes == std::vector<std::uint8_t>{127, 0, 0, 1})) {
                return std::nullopt;
            }
            options.testHosts.insert(QString::fromUtf8(value.left(equals)).toLower(),
                                     hostAddress(*address));
#endif
        } else {
            return std::nullopt;
        }
    }
    if (i != argc - 1 || width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        return std::nullopt;
    }
    options.url = QUrl(QString::fromUtf8(argv[i]), QUrl::StrictMode);
    options.viewport = QSize(width, height);
    return options;
}

// The resolver of this build. A test build can name hosts that count as public for the checks
// while the proxy connects them to a loopback test server; a release build has no such hook.
HostResolver makeResolver([[maybe_unused]] const Options& options) {
#ifdef LUMADEX_WEB_SNAPSHOT_TEST_HOOKS
    if (!options.testHosts.isEmpty()) {
        return [hosts = options.testHosts](const QString& host) {
            if (hosts.contains(host)) {
                // A public address outside every refused range; the proxy never connects to it.
                return std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>(
                    std::vector<ResolvedIPAddress>{
                        {ResolvedIPAddress::Family::ipv4, {11, 0, 0, 1}}});
            }
            return PublicURLValidator::systemResolve(host);
        };
    }
#endif
    return PublicURLValidator::systemResolve;
}

} // namespace

int main(int argc, char** argv) {
    // Never outlive the program that asked for the snapshot.
    prctl(PR_SET_PDEATHSIG, SIGKILL);

    const auto options = parseArguments(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "[WebSnapshot] usage: %s --width <points> --height <points> -- <url>\n",
                     argv[0]);
        return 2;
    }
    // Every check in this process (the first navigation, the request interceptor on the GUI
    // thread, the proxy on its resolver threads) shares one answer per host: a host is looked
    // up once, and the interceptor and the proxy judge the same addresses.
    const PublicURLValidator validator(rememberingResolver(makeResolver(*options)));

    // The page's first navigation gets the same check as every later one.
    if (const auto addresses = validator.publicAddresses(options->url); !addresses) {
        reply(webSnapshot::encodeFailure(CaptureError::systemError(
            {QString::fromLatin1(webSnapshot::errorDomain), webSnapshot::navigationRefusedCode,
             message(addresses.error())})));
        return 0;
    }

    // Nothing of this process is ever shown: it renders on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        std::fprintf(stderr,
                     "[WebSnapshot] running as root: the web engine sandbox is turned off\n");
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }

    int appArgc = 1;
    QApplication app(appArgc, argv);

    // Every connection the engine makes goes through this proxy, which reaches public
    // addresses only.
    ForwardProxyOptions proxyOptions{.validator = validator, .testHosts = options->testHosts};
    PublicForwardProxy proxy(std::move(proxyOptions));
    if (!proxy.listen()) {
        std::fprintf(stderr, "[WebSnapshot] cannot listen on loopback: %s\n",
                     qPrintable(proxy.errorString()));
        reply(webSnapshot::encodeFailure(
            CaptureError::systemError({QStringLiteral("QTcpServer"), 0, proxy.errorString()})));
        return 0;
    }
    // The engine reads its switches from this variable when its first profile is made, and from
    // it alone, so our own arguments (the URL among them) never reach it.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            webEngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), proxy.port()));
    // The engine follows a proxy given on its command line only while Qt Network is told to use
    // the system's proxy settings (the command line then takes precedence over them); otherwise
    // it would take Qt's application proxy, none, and connect directly.
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    WebSnapshotSession session(options->url, options->viewport, validator);
    // The engine sent a request the proxy refused: a redirect or a name that led to an address
    // that is not public. The capture ends as for a refused navigation.
    QObject::connect(
        &proxy, &PublicForwardProxy::refused, &session,
        [&session](const QString&, PublicURLValidationError error) { session.refuse(error); });
    QObject::connect(&session, &WebSnapshotSession::finished, &app,
                     [&app](const WebSnapshotSession::Result& result) {
                         reply(result ? webSnapshot::encodeSnapshot(*result)
                                      : webSnapshot::encodeFailure(result.error()));
                         app.quit();
                     });
    // The capture service kills this process after its own time-out; this only guards against
    // a helper left behind without one.
    QTimer::singleShot(60'000, &app, [&app] {
        reply(webSnapshot::encodeFailure(CaptureError::Kind::captureTimeout));
        app.quit();
    });
    session.start();
    return app.exec();
}
