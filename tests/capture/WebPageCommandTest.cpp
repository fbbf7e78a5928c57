// The coordinator's web page and open-image commands: the quick address check before anything
// starts, the capture's hand-off to the editor, and the real helper behind a loopback server.
#include "QtPrinters.h"

#include "CaptureRoadDoubles.h"
#include "capture/CaptureCoordinator.h"
#include "capture/web/URLCaptureService.h"
#include "web/LoopbackHttpServer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPromise>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

const QString invalidURLAlert =
    QStringLiteral("Invalid URL | Please enter a valid public http/https URL (e.g. "
                   "https://example.com)");

// Remembers each request and lets the test finish it.
struct FakeURLService final : URLCaptureServiceProtocol {
    struct Request {
        QUrl url;
        QSize viewport;
        std::shared_ptr<QPromise<Result>> promise;
    };
    std::vector<Request> requests;

    QFuture<Result> captureURL(const QUrl& url, QSize viewportSize) override {
        auto promise = std::make_shared<QPromise<Result>>();
        promise->start();
        requests.push_back({url, viewportSize, promise});
        return promise->future();
    }
    void finish(std::size_t index, Result result) {
        requests.at(index).promise->addResult(std::move(result));
        requests.at(index).promise->finish();
        QCoreApplication::processEvents(); // the continuation runs on the GUI thread
    }
};

struct WebPageFixture {
    std::shared_ptr<URLCaptureServiceProtocol> urlService;
    test::FakeEditors editors;
    test::FakeSettings settings;
    std::vector<QString> alerts;
    std::vector<bool> published;
    std::unique_ptr<CaptureCoordinator> coordinator;

    explicit WebPageFixture(std::shared_ptr<URLCaptureServiceProtocol> service)
        : urlService(std::move(service)) {
        CaptureCoordinatorServices services;
        services.urlCaptureService = urlService;
        services.editorWindowCoordinator = &editors;
        services.settings = &settings;
        services.showAlert = [this](const QString& title, const QString& text) {
            alerts.push_back(title + " | " + text);
        };
        coordinator = std::make_unique<CaptureCoordinator>(std::move(services));
        QObject::connect(coordinator.get(), &CaptureCoordinator::isCapturingChanged,
                         [this](bool value) { published.push_back(value); });
    }
    FakeURLService& fake() { return static_cast<FakeURLService&>(*urlService); }
};

CapturedImage pageImage(QColor colour) {
    QImage image(1280, 800, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return {Picture::fromPixels(image), QRectF(0, 0, 1280, 800), QDateTime::currentDateTime()};
}

TEST(WebPageCommand, AddressesThatAreNotPlainPublicURLsAreRefusedBeforeAnythingStarts) {
    const char* refused[] = {
        "",
        " https://example.com",   // a leading blank
        "example.com",            // no scheme is added
        "https://",               // the dialog's starting text
        "ftp://example.com/file", // another scheme
        "file:///etc/passwd",     //
        "https://user:pw@example.com/",
        "https://localhost/",
        "http://LOCALHOST./",
        "https://printer.local/",
        "http://service.internal/",
        "https://exa mple.com/",
    };
    for (const char* text : refused) {
        WebPageFixture f(std::make_shared<FakeURLService>());
        f.coordinator->captureURL(QString::fromUtf8(text));
        EXPECT_EQ(f.alerts, std::vector<QString>{invalidURLAlert}) << text;
        EXPECT_TRUE(f.fake().requests.empty()) << text;
        EXPECT_TRUE(f.published.empty()) << text;
    }
}

TEST(WebPageCommand, APageOpensInTheEditorAndASecondCommandMeanwhileIsDropped) {
    WebPageFixture f(std::make_shared<FakeURLService>());
    f.settings.settings.autoRedactOnCapture = true;
    f.coordinator->captureURL(QStringLiteral("https://pages.example/a?b=c"));
    f.coordinator->captureURL(QStringLiteral("https://pages.example/second"));
    f.coordinator->startRegionCapture(); // no screen service: refused before it is needed
    ASSERT_EQ(f.fake().requests.size(), 1u);
    EXPECT_EQ(f.fake().requests[0].url, QUrl(QStringLiteral("https://pages.example/a?b=c")));
    EXPECT_EQ(f.fake().requests[0].viewport, QSize(1280, 800));
    EXPECT_TRUE(f.coordinator->isCapturing());
    EXPECT_TRUE(f.alerts.empty());

    f.fake().finish(0, pageImage(Qt::darkCyan));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.editors.log, (std::vector<std::string>{"e1:load", "e1:redact"}));
    EXPECT_EQ(f.editors.activations, 1);
    ASSERT_TRUE(f.coordinator->lastCapturedImage().has_value());
    EXPECT_EQ(f.coordinator->lastCapturedImage()->captureRect, QRectF(0, 0, 1280, 800));
    EXPECT_EQ(f.published, (std::vector<bool>{true, false}));
}

TEST(WebPageCommand, AFailedCaptureShowsTheCaptureErrorAndEndsTheCapture) {
    WebPageFixture f(std::make_shared<FakeURLService>());
    f.coordinator->captureURL(QStringLiteral("http://pages.example/"));
    f.fake().finish(0,
                    std::unexpected(CaptureError::systemError(
                        {QStringLiteral("URLCaptureService"), -3,
                         QStringLiteral("Local and private network addresses are not allowed")})));
    EXPECT_EQ(f.alerts, std::vector<QString>{QStringLiteral(
                            "Capture Error | System error: Local and private network addresses "
                            "are not allowed")});
    ASSERT_TRUE(f.coordinator->lastError().has_value());
    EXPECT_FALSE(f.coordinator->isCapturing());
    EXPECT_TRUE(f.editors.opened.empty());

    // A cancelled capture is never reported, and the next command starts again.
    f.coordinator->captureURL(QStringLiteral("http://pages.example/"));
    f.fake().finish(1, std::unexpected(CaptureError(CaptureError::Kind::cancelled)));
    EXPECT_EQ(f.alerts.size(), 1u);
    EXPECT_FALSE(f.coordinator->isCapturing());
}

TEST(WebPageCommand, WithoutACaptureServiceAValidAddressFailsWithAnAlert) {
    WebPageFixture f(nullptr);
    f.coordinator->captureURL(QStringLiteral("https://pages.example/"));
    EXPECT_EQ(f.alerts, std::vector<QString>{QStringLiteral(
                            "Capture Error | System error: Web page capture is not available")});
    EXPECT_TRUE(f.published.empty());
}

TEST(OpenImageCommand, OpensAtItsPointSizeWithRedactionEvenWhileACaptureRuns) {
    WebPageFixture f(std::make_shared<FakeURLService>());
    f.settings.settings.autoRedactOnCapture = true;
    f.coordinator->captureURL(QStringLiteral("https://pages.example/"));
    ASSERT_TRUE(f.coordinator->isCapturing());

    QImage image(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::yellow);
    image.setDevicePixelRatio(2.0);
    f.coordinator->openImageInEditor(image);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.editors.log, (std::vector<std::string>{"e1:load", "e1:redact"}));
    ASSERT_TRUE(f.coordinator->lastCapturedImage().has_value());
    EXPECT_EQ(f.coordinator->lastCapturedImage()->captureRect, QRectF(0, 0, 800, 600));
    EXPECT_TRUE(f.coordinator->isCapturing()) << "opening an image leaves the capture alone";
    EXPECT_EQ(f.published, std::vector<bool>{true});
}

// The real helper program, serving pages from a loopback server under a public-looking name.
class WebPageCommandWithHelper : public testing::Test {
protected:
    const QString pageHost = QStringLiteral("pages.example");

    std::shared_ptr<URLCaptureService> makeService(std::chrono::milliseconds timeout) {
        const QString host = pageHost;
        PublicURLValidator validator([host](const QString& name) {
            if (name == host) {
                return std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>(
                    std::vector<ResolvedIPAddress>{
                        {ResolvedIPAddress::Family::ipv4, {11, 0, 0, 1}}});
            }
            return PublicURLValidator::systemResolve(name);
        });
        return std::make_shared<URLCaptureService>(
            validator,
            WebSnapshotHelperLaunch{
                QStringLiteral(LUMADEX_WEB_SNAPSHOT_TESTING),
                {QStringLiteral("--test-map-host"), pageHost + QStringLiteral("=127.0.0.1")}},
            timeout);
    }
    QString pageUrl(const char* path) const {
        return QStringLiteral("http://%1:%2%3").arg(pageHost).arg(server.port()).arg(path);
    }
    static void waitUntilIdle(const CaptureCoordinator& coordinator) {
        QDeadlineTimer deadline(120'000);
        while (coordinator.isCapturing() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        QCoreApplication::processEvents();
    }

    test::LoopbackHttpServer server;
};

TEST_F(WebPageCommandWithHelper, TheEditorReceivesTheViewportInThePageColour) {
    server.serve("/", "text/html",
                 "<html><body style='margin:0;background:rgb(200,40,120)'></body></html>");
    WebPageFixture f(makeService(URLCaptureService::defaultTimeout));
    f.coordinator->captureURL(pageUrl("/"));
    waitUntilIdle(*f.coordinator);

    EXPECT_TRUE(f.alerts.empty()) << (f.alerts.empty() ? QString() : f.alerts.front());
    ASSERT_EQ(f.editors.opened.size(), 1u);
    const QImage& shown = f.editors.opened[0]->screenshot();
    EXPECT_EQ(shown.size(), QSize(1280, 800));
    EXPECT_EQ(shown.pixelColor(640, 400), QColor(200, 40, 120));
}

TEST_F(WebPageCommandWithHelper, ARefreshToAPrivateAddressAndAHangingPageEndInCaptureErrors) {
    server.serve("/moves", "text/html",
                 "<html><head><meta http-equiv='refresh' content='0;url=http://10.0.0.1/'>"
                 "</head><body>moving</body></html>");
    server.hang("/hangs");
    // Long enough for the helper to start and load a page even in a sanitizer build.
    WebPageFixture f(makeService(std::chrono::seconds(20)));

    f.coordinator->captureURL(pageUrl("/moves"));
    waitUntilIdle(*f.coordinator);
    ASSERT_EQ(f.alerts.size(), 1u);
    EXPECT_TRUE(f.alerts[0].startsWith(QStringLiteral("Capture Error | System error: ")))
        << f.alerts[0];
    ASSERT_TRUE(f.coordinator->lastError().has_value());
    ASSERT_NE(f.coordinator->lastError()->underlying(), nullptr);
    EXPECT_EQ(f.coordinator->lastError()->underlying()->code(), -4);

    f.coordinator->captureURL(pageUrl("/hangs"));
    waitUntilIdle(*f.coordinator);
    ASSERT_EQ(f.alerts.size(), 2u);
    EXPECT_EQ(f.alerts[1], QStringLiteral("Capture Error | Capture timed out. Please try again."));
    EXPECT_TRUE(f.editors.opened.empty());
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "the capture leaves no window";
}

} // namespace
} // namespace lumadex
