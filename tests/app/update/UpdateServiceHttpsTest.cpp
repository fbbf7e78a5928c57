// The release check against a real HTTPS server on the loopback interface.
#include "QtPrinters.h"
#include "ReleaseServer.h"
#include "app/update/UpdateService.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using lumadex::ReleaseInfo;
using lumadex::UpdateService;
using lumadex::UpdateServiceConfiguration;
using lumadex::test::ReleaseServer;

const QByteArray kHighMinimum =
    R"({"version":"9.0","minimumVersion":"99.0","minimumSystemVersion":"13.0","date":"2026-11-02"})";

QMap<QString, ReleaseServer::Answer> answers() {
    return {
        {"/high/api/release", {200, kHighMinimum}},
        {"/low/api/release", {200, R"({"version":"9.0","minimumVersion":"1.2.0","date":"d"})"}},
        {"/newer/api/release", {200, R"({"version":"1.3","date":"d"})"}},
        {"/nocontent/api/release", {204, {}}},
        {"/notmodified/api/release", {304, {}}},
        {"/servererror/api/release", {500, kHighMinimum}},
        {"/garbage/api/release", {200, "<html>Service Unavailable</html>"}},
        {"/nodate/api/release", {200, R"({"version":"9.0","minimumVersion":"99.0"})"}},
        {"/nullminimum/api/release",
         {200, R"({"version":"9.0","minimumVersion":null,"date":"d"})"}},
        {"/nominimum/api/release", {200, R"({"version":"9.0","date":"d"})"}},
    };
}

class UpdateServiceHttpsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.isRunning()) << "openssl or python3 missing?"; }

    // A service on `site` that trusts the test's certificate authority (unless told not to).
    std::unique_ptr<UpdateService> service(const QString& site, bool trustTestAuthority = true) {
        UpdateServiceConfiguration configuration;
        configuration.releaseSite = [site] { return site; };
        configuration.runningVersion = QStringLiteral("1.2");
        if (trustTestAuthority) {
            configuration.sslConfiguration = server.trustingConfiguration();
        }
        configuration.openUrl = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        configuration.updaterPresenter = [](const lumadex::UpdateCheckReport&) {};
        return std::make_unique<UpdateService>(std::move(configuration));
    }

    std::optional<bool> allowed(UpdateService& updates) {
        std::optional<bool> result;
        updates.checkMinimumVersion([&](bool ok) { result = ok; });
        EXPECT_FALSE(result.has_value()) << "the answer never comes before the call returns";
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
        return result;
    }

    ReleaseServer server{answers()};
    QList<QUrl> opened;
};

TEST_F(UpdateServiceHttpsTest, FetchesAndDecodesTheReleaseInformation) {
    auto updates = service(server.site("/high"));
    std::optional<std::optional<ReleaseInfo>> result;
    updates->fetchReleaseInfo([&](std::optional<ReleaseInfo> info) { result = info; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ(**result, (ReleaseInfo{"9.0", "99.0", "13.0", "2026-11-02"}));
    EXPECT_EQ(server.requests(), QStringList{"GET /high/api/release"});
}

TEST_F(UpdateServiceHttpsTest, TheMinimumVersionDecidesWhetherThisCopyRuns) {
    // This copy is 1.2: a minimum of 99.0 refuses it, one of 1.2.0 allows it.
    auto refused = service(server.site("/high"));
    EXPECT_EQ(allowed(*refused), false);
    auto accepted = service(server.site("/low"));
    EXPECT_EQ(allowed(*accepted), true);
}

TEST_F(UpdateServiceHttpsTest, EveryFailedOrIncompleteAnswerAllowsThisCopy) {
    for (const char* path : {"/nocontent", "/notmodified", "/servererror", "/garbage", "/nodate",
                             "/nullminimum", "/nominimum", "/unknown"}) {
        auto updates = service(server.site(QString::fromLatin1(path)));
        EXPECT_EQ(allowed(*updates), true) << path;
        EXPECT_TRUE(server.requests().contains(QStringLiteral("GET %1/api/release").arg(path)))
            << path;
    }
}

TEST_F(UpdateServiceHttpsTest, AnUntrustedCertificateFailsTheRequestAndAllowsThisCopy) {
    // Without the test authority the service trusts only the system's: the server's
    // certificate is refused before any request is sent.
    auto updates = service(server.site("/high"), false);
    EXPECT_EQ(allowed(*updates), true);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(UpdateServiceHttpsTest, APlainHttpSiteIsRefusedWithoutARequest) {
    for (const QString& site :
         {QStringLiteral("http://127.0.0.1:%1/high").arg(server.port()), QStringLiteral(""),
          QStringLiteral("127.0.0.1:%1/high").arg(server.port())}) {
        auto updates = service(site);
        EXPECT_EQ(allowed(*updates), true) << site.toStdString();
        EXPECT_FALSE(updates->openDownloadPage()) << site.toStdString();
        // Without a site the updater starts and stays idle; a wrong site keeps it from starting.
        updates->startUpdater();
        EXPECT_EQ(updates->updaterController().isStarted(), site.isEmpty()) << site.toStdString();
    }
    QTest::qWait(100);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpdateServiceHttpsTest, AUserCheckFindsTheNewerReleaseAndOpensItsDownloadPage) {
    auto updates = service(server.site("/newer"));
    updates->setAutomaticallyChecksForUpdates(false);
    updates->startUpdater();
    QSignalSpy finished(&updates->updaterController(),
                        &lumadex::UpdaterController::updateCheckFinished);
    updates->updaterController().checkForUpdates();
    ASSERT_TRUE(finished.wait(20000));
    const auto report = finished.first().first().value<lumadex::UpdateCheckReport>();
    EXPECT_EQ(report.outcome, lumadex::UpdateCheckOutcome::updateAvailable);
    EXPECT_EQ(report.latestVersion, QStringLiteral("1.3"));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(server.site("/newer/download"))});
}

} // namespace
