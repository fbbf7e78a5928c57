// lumadex-web-snapshot: loads one public web page off screen and prints its snapshot. The only
// program of Lumadex that links the web engine; the tray program starts it per capture.
#include "capture/PublicURLValidator.h"
#include "capture/WebSnapshotProtocol.h"
#include "capture/WebSnapshotSession.h"

#include <QApplication>
#include <QHash>
#include <QRegularExpression>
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
    // Test builds only: names that the validator treats as public while the engine connects
    // them to the given loopback address (see testHostMapping).
    QHash<QString, QString> testHosts;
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
            options.testHosts.insert(QString::fromUtf8(value.left(equals)).toLower(), target);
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

// The validator of this build. A test build can name hosts that count as public for the checks
// while the engine connects them to a loopback test server; a release build has no such hook.
PublicURLValidator makeValidator([[maybe_unused]] const Options& options) {
#ifdef LUMADEX_WEB_SNAPSHOT_TEST_HOOKS
    if (!options.testHosts.isEmpty()) {
        return PublicURLValidator([hosts = options.testHosts](const QString& host) {
            if (hosts.contains(host)) {
                // A public address outside every refused range.
                return std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>(
                    std::vector<ResolvedIPAddress>{
                        {ResolvedIPAddress::Family::ipv4, {11, 0, 0, 1}}});
            }
            return PublicURLValidator::systemResolve(host);
        });
    }
#endif
    return PublicURLValidator();
}

QString ruleAddress(const ResolvedIPAddress& address) {
    if (address.family == ResolvedIPAddress::Family::ipv4) {
        return QStringLiteral("%1.%2.%3.%4")
            .arg(address.bytes[0])
            .arg(address.bytes[1])
            .arg(address.bytes[2])
            .arg(address.bytes[3]);
    }
    QStringList groups;
    for (int i = 0; i < 16; i += 2) {
        groups << QString::number((address.bytes[i] << 8) | address.bytes[i + 1], 16);
    }
    return QLatin1Char('[') + groups.join(QLatin1Char(':')) + QLatin1Char(']');
}

// Chromium resolves names itself. The page's own host is pinned to an address that passed the
// check, so a second, different answer at load time cannot lead the engine elsewhere; every
// other request is checked again by the request interceptor.
QStringList hostResolverRules(const Options& options, const QString& host,
                              const std::vector<ResolvedIPAddress>& addresses) {
    QStringList rules;
    for (auto it = options.testHosts.begin(); it != options.testHosts.end(); ++it) {
        rules << QStringLiteral("MAP %1 %2").arg(it.key(), it.value());
    }
    static const QRegularExpression plainName(QStringLiteral("^[a-z0-9._-]+$"));
    if (!options.testHosts.contains(host) && !PublicURLValidator::parseIPAddress(host) &&
        plainName.match(host).hasMatch() && !addresses.empty()) {
        rules << QStringLiteral("MAP %1 %2").arg(host, ruleAddress(addresses.front()));
    }
    return rules;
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
    const PublicURLValidator validator = makeValidator(*options);

    // The page's first navigation gets the same check as every later one.
    const auto host = PublicURLValidator::normalizedHost(options->url);
    auto addresses = host ? validator.publicAddresses(*host)
                          : std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>(
                                std::unexpected(host.error()));
    if (!addresses) {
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
    // The engine takes its switches from this variable alone once it is set, so our own
    // arguments (the URL among them) never reach it.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QStringList rules = hostResolverRules(*options, *host, *addresses);
    if (!rules.isEmpty()) {
        flags += " \"--host-resolver-rules=" + rules.join(QLatin1Char(',')).toUtf8() + '"';
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.isEmpty() ? QByteArray(" ") : flags);

    int appArgc = 1;
    QApplication app(appArgc, argv);

    WebSnapshotSession session(options->url, options->viewport, validator);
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
