#include "capture/web/URLCaptureService.h"
#include "capture/web/ForwardProxyOptions.h"
#include "capture/web/WebSnapshotProtocol.h"

#include "LoopbackHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUuid>
#include <gtest/gtest.h>
#include <iostream>

using namespace lumadex;
using test::LoopbackHttpServer;

namespace {

// The name under which pages are served: public for every check, connected by the test build
// of the helper to the loopback server.
const QString pageHost = QStringLiteral("pages.example");

PublicURLValidator validatorWithPageHost() {
    return PublicURLValidator([](const QString& host) {
        if (host == pageHost) {
            return std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>(
                std::vector<ResolvedIPAddress>{{ResolvedIPAddress::Family::ipv4, {11, 0, 0, 1}}});
        }
        return PublicURLValidator::systemResolve(host);
    });
}

URLCaptureService::Result await(QFuture<URLCaptureService::Result> future, int seconds = 120) {
    QDeadlineTimer deadline(seconds * 1000);
    while (!future.isFinished() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (!future.isFinished()) {
        return std::unexpected(CaptureError(CaptureError::Kind::cancelled));
    }
    return future.result();
}

// Processes (other than this one) whose environment carries the marker: the helper and the
// engine's own child processes.
QStringList processesWithMarker(const QByteArray& marker) {
    QStringList found;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid == self || pid.toInt() == 0) {
            continue;
        }
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().contains(marker)) {
            found << pid;
        }
    }
    return found;
}

class URLCaptureServiceTest : public testing::Test {
protected:
    URLCaptureService
    makeService(std::chrono::milliseconds timeout = URLCaptureService::defaultTimeout,
                const QStringList& moreHosts = {}) {
        QStringList arguments;
        for (const QString& host : QStringList{pageHost} + moreHosts) {
            arguments << QStringLiteral("--test-map-host") << host + QStringLiteral("=127.0.0.1");
        }
        return URLCaptureService(validatorWithPageHost(),
                                 {QStringLiteral(LUMADEX_WEB_SNAPSHOT_TESTING), arguments},
                                 timeout);
    }
    QUrl pageUrl(const QByteArray& path) const {
        return QUrl(QStringLiteral("http://%1:%2%3")
                        .arg(pageHost)
                        .arg(server.port())
                        .arg(QString::fromLatin1(path)));
    }
    // The capture of a page served at the path.
    URLCaptureService::Result capture(const QByteArray& path) {
        auto service = makeService();
        return await(service.captureURL(pageUrl(path), QSize(1280, 800)));
    }

    // The time-out for a capture that must still be loading when it ends: the helper has to
    // start and ask for the page first, which on a busy machine takes far longer than on an idle
    // one, while the helper's proxy ends a request left unanswered after 20 s of silence (the
    // page would then fail or finish). A capture of a small page, timed on this machine now,
    // shows how long the start takes; the time-out leaves 10 s beyond it.
    std::chrono::milliseconds timeOutThatMeetsALoadingPage() {
        LoopbackHttpServer small;
        small.serve("/", "text/html", "<html><body>small</body></html>");
        auto service = makeService(std::chrono::seconds(120));
        QElapsedTimer clock;
        clock.start();
        const auto result = await(service.captureURL(
            QUrl(QStringLiteral("http://%1:%2/").arg(pageHost).arg(small.port())), {1280, 800}));
        EXPECT_TRUE(result.has_value()) << "the small page was not captured";
        const std::chrono::milliseconds took(clock.elapsed());
        std::cout << "[URLCaptureServiceTest] a small page took " << took.count() << " ms\n";
        return took + std::chrono::seconds(10);
    }

    LoopbackHttpServer server;
};

void expectNavigationRefused(const URLCaptureService::Result& result) {
    ASSERT_FALSE(result.has_value());
    ASSERT_EQ(result.error().kind(), CaptureError::Kind::systemError)
        << result.error().message().toStdString();
    EXPECT_EQ(result.error().underlying()->domain(), QStringLiteral("URLCaptureService"));
    EXPECT_EQ(result.error().underlying()->code(), -4) << result.error().message().toStdString();
    EXPECT_EQ(result.error().message(),
              QStringLiteral("System error: Local and private network addresses are not allowed"));
}

TEST_F(URLCaptureServiceTest, CapturesTheViewportOfAPage) {
    // The page is taller than the viewport; only the viewport is taken.
    server.serve("/", "text/html",
                 "<html><body style='margin:0;background:rgb(30,160,90)'>"
                 "<div style='height:3000px'></div></body></html>");
    auto service = makeService();
    const auto result = await(service.captureURL(pageUrl("/"), QSize(1280, 800)));

    ASSERT_TRUE(result.has_value()) << result.error().message().toStdString();
    EXPECT_EQ(result->image.pixels.size(), QSize(1280, 800));
    EXPECT_EQ(result->captureRect, QRectF(0, 0, 1280, 800));
    EXPECT_EQ(result->image.pixels.pixelColor(640, 400), QColor(30, 160, 90));
    EXPECT_EQ(result->image.pixels.pixelColor(5, 5), QColor(30, 160, 90));
    EXPECT_FALSE(service.isCapturing());
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().first().headers.value("user-agent"),
              QByteArray(webSnapshot::userAgent));
}

TEST_F(URLCaptureServiceTest, BlocksSubresourcesOnLocalAddresses) {
    LoopbackHttpServer other;
    other.serve("/secret.png", "image/png", "x");
    other.serve("/style.css", "text/css", "body{background:red}");
    const QByteArray otherPort = QByteArray::number(other.port());
    server.serve("/", "text/html",
                 "<html><head><link rel=stylesheet href='http://127.0.0.1:" + otherPort +
                     "/style.css'></head><body style='margin:0;background:rgb(0,0,255)'>"
                     "<img src='http://127.0.0.1:" +
                     otherPort + "/secret.png'><img src='http://localhost:" + otherPort +
                     "/secret.png'><img src='http://[::ffff:7f00:1]:" + otherPort +
                     "/secret.png'></body></html>");
    auto service = makeService();
    const auto result = await(service.captureURL(pageUrl("/"), QSize(1280, 800)));

    ASSERT_TRUE(result.has_value()) << result.error().message().toStdString();
    EXPECT_EQ(result->image.pixels.pixelColor(1200, 700), QColor(0, 0, 255))
        << "the style was not loaded";
    EXPECT_EQ(other.connectionCount(), 0);
}

TEST_F(URLCaptureServiceTest, ANavigationToAPrivateAddressFailsTheCapture) {
    server.serve("/", "text/html",
                 "<html><head><meta http-equiv='refresh' content='0;url=http://10.0.0.1/'>"
                 "</head><body>moving</body></html>");
    auto service = makeService();
    const auto result = await(service.captureURL(pageUrl("/"), QSize(1280, 800)));

    ASSERT_FALSE(result.has_value());
    ASSERT_EQ(result.error().kind(), CaptureError::Kind::systemError);
    EXPECT_EQ(result.error().underlying()->domain(), QStringLiteral("URLCaptureService"));
    EXPECT_EQ(result.error().underlying()->code(), -4);
    EXPECT_EQ(result.error().message(),
              QStringLiteral("System error: Local and private network addresses are not allowed"));
}

// Every way a page can lead the engine to a loopback address, by the forms a browser reads as
// one. Each ends the capture with the refusal, and nothing reaches the listener behind them.
TEST_F(URLCaptureServiceTest, RedirectsFramesAndRefreshesToLocalAddressesReachNothing) {
    LoopbackHttpServer recorder;
    ASSERT_TRUE(recorder.listenOnIPv6LoopbackToo());
    const QByteArray r = QByteArray::number(recorder.port());
    struct Redirect {
        int status;
        QByteArray location;
    };
    const Redirect redirects[] = {
        {301, "http://0x7f.1:" + r + "/secret"},    {302, "http://127.0.0.1:" + r + "/secret"},
        {307, "http://[::1]:" + r + "/secret"},     {308, "http://2130706433:" + r + "/secret"},
        {302, "http://localhost:" + r + "/secret"},
    };
    // One page per kind of request that can be redirected; the main frame needs one each.
    QByteArray frames, images, styles;
    for (std::size_t i = 0; i < std::size(redirects); ++i) {
        const QByteArray path = "/moved/" + QByteArray::number(i);
        server.redirect(path, redirects[i].status, redirects[i].location);
        frames += "<iframe src='" + path + "'></iframe>";
        images += "<img src='" + path + "'>";
        styles += "<link rel=stylesheet href='" + path + "'>";
    }
    server.serve("/frames", "text/html", "<html><body>" + frames + "</body></html>");
    server.serve("/images", "text/html", "<html><body>" + images + "</body></html>");
    server.serve("/styles", "text/html", "<html><head>" + styles + "</head><body></body></html>");
    server.serve("/refresh", "text/html",
                 "<html><head><meta http-equiv='refresh' content='0;url=http://127.0.0.1:" + r +
                     "/secret'></head><body>moving</body></html>");
    server.serve("/link", "text/html",
                 "<html><body><iframe src='http://127.0.0.1:" + r +
                     "/secret'></iframe></body></html>");

    for (std::size_t i = 0; i < std::size(redirects); ++i) {
        SCOPED_TRACE(redirects[i].location.toStdString());
        expectNavigationRefused(capture("/moved/" + QByteArray::number(i)));
    }
    for (const char* page : {"/frames", "/refresh", "/link"}) {
        SCOPED_TRACE(page);
        expectNavigationRefused(capture(page));
    }
    // An image or a style sheet the request interceptor refuses is left out of the page; one
    // that reaches the proxy first ends the capture like a refused navigation.
    for (const char* page : {"/images", "/styles"}) {
        SCOPED_TRACE(page);
        const auto result = capture(page);
        if (!result) {
            expectNavigationRefused(result);
        }
    }
    EXPECT_EQ(recorder.connectionCount(), 0);
}

TEST_F(URLCaptureServiceTest, ManySlowSubresourcesDoNotHoldTheHelperPastItsTimeOut) {
    // Six names for the same server, eight images on each, none ever answered: more
    // connections than the engine keeps per host and than the helper's proxy lets run at once.
    QStringList hosts;
    QByteArray images;
    for (int h = 0; h < 6; ++h) {
        hosts << QStringLiteral("slow%1.example").arg(h);
        for (int i = 0; i < 8; ++i) {
            const QByteArray path = "/slow/" + QByteArray::number(h * 8 + i);
            server.hang(path);
            images += "<img src='http://slow" + QByteArray::number(h) +
                      ".example:" + QByteArray::number(server.port()) + path + "'>";
        }
    }
    server.serve("/", "text/html", "<html><body>" + images + "</body></html>");
    const std::chrono::milliseconds timeout = timeOutThatMeetsALoadingPage();
    const QByteArray marker =
        "LUMADEX_TEST_MARKER=" + QUuid::createUuid().toByteArray(QUuid::Id128);
    const qsizetype equals = marker.indexOf('=');
    qputenv(marker.left(equals).constData(), marker.mid(equals + 1));
    auto service = makeService(timeout, hosts);
    const auto result = await(service.captureURL(pageUrl("/"), QSize(1280, 800)));
    qunsetenv(marker.left(equals).constData());

    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind(), CaptureError::Kind::captureTimeout);
    EXPECT_GT(server.requests().size(), 1) << "the images were never asked for";
    EXPECT_LE(server.mostOpenConnections(), ForwardProxyOptions().maxConnections);
    QDeadlineTimer gone(30'000);
    while (!processesWithMarker(marker).isEmpty() && !gone.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
    EXPECT_EQ(processesWithMarker(marker), QStringList());
}

TEST_F(URLCaptureServiceTest, APageThatNeverFinishesTimesOutAndLeavesNoProcess) {
    server.hang("/");
    const std::chrono::milliseconds timeout = timeOutThatMeetsALoadingPage();
    const QByteArray marker =
        "LUMADEX_TEST_MARKER=" + QUuid::createUuid().toByteArray(QUuid::Id128);
    const qsizetype equals = marker.indexOf('=');
    qputenv(marker.left(equals).constData(), marker.mid(equals + 1));
    auto service = makeService(timeout);
    auto future = service.captureURL(pageUrl("/"), QSize(1280, 800));
    // Wait until the helper asked for the page, so the time-out really meets a loading page.
    QDeadlineTimer started(60'000);
    while (server.requests().isEmpty() && !future.isFinished() && !started.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_FALSE(server.requests().isEmpty());
    EXPECT_FALSE(processesWithMarker(marker).isEmpty());

    const auto result = await(future);
    qunsetenv(marker.left(equals).constData());
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind(), CaptureError::Kind::captureTimeout);
    EXPECT_EQ(result.error().message(), QStringLiteral("Capture timed out. Please try again."));
    EXPECT_FALSE(service.isCapturing());
    QDeadlineTimer gone(30'000);
    while (!processesWithMarker(marker).isEmpty() && !gone.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
    EXPECT_EQ(processesWithMarker(marker), QStringList());
}

TEST(URLCaptureServiceValidation, ARefusedURLFailsBeforeAnyHelperStarts) {
    // A helper that cannot start would fail differently: the check must come first.
    URLCaptureService service(PublicURLValidator(),
                              {QStringLiteral("/nonexistent/lumadex-web-snapshot"), {}});
    for (const char* url : {"http://10.1.2.3/", "ftp://example.com/", "http://127.1/"}) {
        const auto result = await(service.captureURL(QUrl(QString::fromLatin1(url)), {1280, 800}));
        ASSERT_FALSE(result.has_value()) << url;
        ASSERT_EQ(result.error().kind(), CaptureError::Kind::systemError) << url;
        EXPECT_EQ(result.error().underlying()->domain(), QStringLiteral("URLCaptureService"));
        EXPECT_EQ(result.error().underlying()->code(), -3) << url;
    }
    const auto privateAddress =
        await(service.captureURL(QUrl(QStringLiteral("http://10.1.2.3/")), {1280, 800}));
    EXPECT_EQ(privateAddress.error().message(),
              QStringLiteral("System error: Local and private network addresses are not allowed"));
}

TEST(URLCaptureServiceValidation, TheTimeOutCoversASlowResolverAndBelongsToItsCapture) {
    // Each name takes longer to resolve than the whole capture may last.
    const PublicURLValidator slow([](const QString&) {
        QThread::msleep(1500);
        return std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>(
            std::vector<ResolvedIPAddress>{{ResolvedIPAddress::Family::ipv4, {11, 0, 0, 1}}});
    });
    // Were a stale validation to go on, this helper would fail to start and report that.
    URLCaptureService service(slow, {QStringLiteral("/nonexistent/lumadex-web-snapshot"), {}},
                              std::chrono::milliseconds(1000));
    const QUrl url(QStringLiteral("https://slow.example/"));

    const auto first = await(service.captureURL(url, {1280, 800}));
    ASSERT_FALSE(first.has_value());
    EXPECT_EQ(first.error().kind(), CaptureError::Kind::captureTimeout);
    EXPECT_FALSE(service.isCapturing());

    // The first capture's resolution ends while the second one runs; it must not act on it.
    const auto second = await(service.captureURL(url, {1280, 800}));
    ASSERT_FALSE(second.has_value());
    EXPECT_EQ(second.error().kind(), CaptureError::Kind::captureTimeout);
    QDeadlineTimer settle(2500);
    while (!settle.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_FALSE(service.isCapturing());
}

TEST(URLCaptureServiceValidation, TheShippedHelperHasNoTestMapping) {
    QProcess helper;
    helper.start(QStringLiteral(LUMADEX_WEB_SNAPSHOT),
                 {QStringLiteral("--test-map-host"), QStringLiteral("pages.example=127.0.0.1"),
                  QStringLiteral("--width"), QStringLiteral("1280"), QStringLiteral("--height"),
                  QStringLiteral("800"), QStringLiteral("--"),
                  QStringLiteral("http://pages.example/")});
    ASSERT_TRUE(helper.waitForFinished(30'000));
    EXPECT_EQ(helper.exitCode(), 2);
    EXPECT_TRUE(helper.readAllStandardOutput().isEmpty());
}

} // namespace
