// The program's side of the release-check module: opened at start only when a release site is
// set, else on first use of the updater; the site reaches the module from the program.
#include "app/update/ReleaseCheckLoader.h"
#include "QtPrinters.h"
#include "TempDir.h"
#include "settings/SettingsHostServices.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using lumadex::ReleaseCheck;
using lumadex::ReleaseCheckHost;
using lumadex::ReleaseCheckLoader;

const QString moduleFolder = QFileInfo(QStringLiteral(LUMADEX_RELEASE_CHECK_MODULE)).absolutePath();

TEST(ReleaseCheckLoaderTest, OpensAtStartOnlyWithASiteAndHandsTheModuleThatSite) {
    struct Case {
        QString site;
        bool openedAtStart;
        bool updaterStarts; // the module validates the site it was handed
    };
    const Case cases[] = {
        {QString(), false, true},
        {QStringLiteral("  "), false, true},
        // Nothing listens on the discard port: the check at launch fails and lets the copy run.
        {QStringLiteral("https://127.0.0.1:9/lumadex"), true, true},
        {QStringLiteral("http://lumadex.example"), true, false},
    };
    for (const Case& c : cases) {
        int reads = 0;
        ReleaseCheckLoader loader(ReleaseCheckHost{[&reads, site = c.site] {
                                      ++reads;
                                      return site;
                                  }},
                                  moduleFolder);
        ReleaseCheck* atStart = loader.launchIfReleaseSiteIsSet(true);
        EXPECT_EQ(atStart != nullptr, c.openedAtStart) << c.site;
        const int readsAtStart = reads;

        // The About pane asks for the updater: the module is open and launched from now on.
        ReleaseCheck* check = loader.releaseCheck(true);
        ASSERT_NE(check, nullptr) << c.site;
        EXPECT_TRUE(atStart == nullptr || atStart == check) << c.site;
        EXPECT_EQ(loader.releaseCheck(false), check) << c.site;
        EXPECT_EQ(loader.launchIfReleaseSiteIsSet(false), check) << c.site;
        EXPECT_EQ(check->updater().canCheckForUpdates(), c.updaterStarts) << c.site;
        EXPECT_GT(reads, c.openedAtStart ? 1 : readsAtStart) << c.site; // the module read it
    }
}

TEST(ReleaseCheckLoaderTest, WithoutTheModuleTheProgramRunsWithoutACheck) {
    lumadex::test::TempDir emptyFolder;
    ReleaseCheckLoader loader(
        ReleaseCheckHost{[] { return QStringLiteral("https://lumadex.example"); }},
        emptyFolder.path());
    EXPECT_EQ(loader.launchIfReleaseSiteIsSet(true), nullptr);
    EXPECT_EQ(loader.releaseCheck(true), nullptr);
}

} // namespace
