// The program's own updater: when it checks, what it opens and what it reports.
#include "app/update/UpdaterController.h"
#include "QtPrinters.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using lumadex::ReleaseInfo;
using lumadex::UpdateCheckOutcome;
using lumadex::UpdateCheckReport;
using lumadex::UpdaterController;
using lumadex::UpdaterError;

// Answers every release request with a fixed value, after the caller returned.
class FakeReleaseSource : public QObject, public lumadex::UpdateServiceProtocol {
public:
    std::optional<ReleaseInfo> answer;
    bool pageOpens = true;
    int fetches = 0;
    int pagesOpened = 0;

    void fetchReleaseInfo(std::function<void(std::optional<ReleaseInfo>)> done) override {
        ++fetches;
        QMetaObject::invokeMethod(
            this, [this, done] { done(answer); }, Qt::QueuedConnection);
    }
    void checkMinimumVersion(std::function<void(bool)> done) override { done(true); }
    bool openDownloadPage() override {
        ++pagesOpened;
        return pageOpens;
    }
    QString runningVersion() const override { return QStringLiteral("1.2"); }
};

ReleaseInfo release(const char* version) {
    return ReleaseInfo{QString::fromUtf8(version), std::nullopt, std::nullopt, "2026-11-02"};
}

class UpdaterControllerTest : public testing::Test {
protected:
    std::unique_ptr<UpdaterController> updater(UpdaterController::Schedule schedule = {},
                                               std::expected<void, UpdaterError> siteState = {}) {
        return std::make_unique<UpdaterController>(
            source, [siteState] { return siteState; }, schedule,
            [this](const UpdateCheckReport& report) { reports.push_back(report); });
    }

    FakeReleaseSource source;
    std::vector<UpdateCheckReport> reports;
};

TEST_F(UpdaterControllerTest, IsInertUntilStartedAndStartsOnce) {
    auto controller = updater();
    EXPECT_FALSE(controller->canCheckForUpdates());
    controller->checkForUpdates();
    QTest::qWait(20);
    EXPECT_EQ(source.fetches, 0);

    ASSERT_TRUE(controller->startUpdater().has_value());
    EXPECT_TRUE(controller->canCheckForUpdates());
    const auto again = controller->startUpdater();
    ASSERT_FALSE(again.has_value());
    EXPECT_EQ(again.error(), UpdaterError::alreadyStarted);
}

TEST_F(UpdaterControllerTest, RefusesToStartOnAnUnusableSite) {
    auto controller = updater({}, std::unexpected(UpdaterError::invalidReleaseSite));
    const auto started = controller->startUpdater();
    ASSERT_FALSE(started.has_value());
    EXPECT_EQ(started.error(), UpdaterError::invalidReleaseSite);
    EXPECT_FALSE(controller->isStarted());
    EXPECT_FALSE(controller->canCheckForUpdates());
}

struct UserCheckCase {
    const char* name;
    std::optional<ReleaseInfo> answer;
    bool pageOpens;
    UpdateCheckOutcome outcome;
    int pagesOpened;
};

const UserCheckCase kUserChecks[] = {
    UserCheckCase{"newer", release("1.3"), true, UpdateCheckOutcome::updateAvailable, 1},
    UserCheckCase{"newerPageFails", release("2"), false, UpdateCheckOutcome::updateAvailable, 1},
    UserCheckCase{"same", release("1.2.0"), true, UpdateCheckOutcome::upToDate, 0},
    UserCheckCase{"older", release("1.1.9"), true, UpdateCheckOutcome::upToDate, 0},
    UserCheckCase{"noInformation", std::nullopt, true, UpdateCheckOutcome::releaseInfoMissing, 0}};

TEST_F(UpdaterControllerTest, AUserCheckReportsTheOutcomeAndOffersNewerReleases) {
    for (const UserCheckCase& c : kUserChecks) {
        SCOPED_TRACE(c.name);
        source.answer = c.answer;
        source.pageOpens = c.pageOpens;
        source.pagesOpened = 0;
        reports.clear();
        auto controller = updater();
        controller->setAutomaticallyChecksForUpdates(false);
        ASSERT_TRUE(controller->startUpdater().has_value());

        controller->checkForUpdates();
        EXPECT_FALSE(controller->canCheckForUpdates()) << "a check is under way";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 2000));
        EXPECT_TRUE(controller->canCheckForUpdates());
        EXPECT_EQ(reports.front().outcome, c.outcome);
        EXPECT_EQ(reports.front().downloadPageOpened, c.pagesOpened > 0 && c.pageOpens);
        EXPECT_EQ(source.pagesOpened, c.pagesOpened);
    }
}

TEST_F(UpdaterControllerTest, AutomaticChecksRunOnScheduleAndOfferEachReleaseOnce) {
    source.answer = release("1.3");
    auto controller = updater({5ms, 10ms});
    ASSERT_TRUE(controller->startUpdater().has_value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.fetches >= 3; }, 3000));
    EXPECT_EQ(source.pagesOpened, 1);
    EXPECT_TRUE(reports.empty()) << "automatic checks show nothing of their own";

    // A newer release found later is offered again.
    source.answer = release("1.4");
    const int fetched = source.fetches;
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.fetches >= fetched + 2; }, 3000));
    EXPECT_EQ(source.pagesOpened, 2);
}

TEST_F(UpdaterControllerTest, AutomaticFlagTurnsScheduledChecksOffAndOn) {
    source.answer = release("1.2");
    auto controller = updater({5ms, 10ms});
    controller->setAutomaticallyChecksForUpdates(false);
    ASSERT_TRUE(controller->startUpdater().has_value());
    QTest::qWait(80);
    EXPECT_EQ(source.fetches, 0);

    controller->setAutomaticallyChecksForUpdates(true);
    EXPECT_TRUE(controller->automaticallyChecksForUpdates());
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.fetches >= 1; }, 3000));

    controller->setAutomaticallyChecksForUpdates(false);
    QTest::qWait(30); // let a check under way finish
    const int fetched = source.fetches;
    QTest::qWait(80);
    EXPECT_EQ(source.fetches, fetched);
}

} // namespace
