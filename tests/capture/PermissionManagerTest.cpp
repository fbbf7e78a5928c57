#include "capture/PermissionManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace lumadex;

namespace {

struct Recorder {
    bool granted = true;
    int checks = 0;
    int opened = 0;
    bool chooseOpen = false;
    QString title, text, openButton, laterButton;

    PermissionManager make() {
        return PermissionManager(
            [this] {
                ++checks;
                return granted;
            },
            [this] {
                ++opened;
                return true;
            },
            [this](const QString& t, const QString& x, const QString& o, const QString& l) {
                title = t;
                text = x;
                openButton = o;
                laterButton = l;
                return chooseOpen;
            });
    }
};

} // namespace

TEST(PermissionManager, FirstCheckRunsAfterCreationOnALaterTurn) {
    Recorder recorder;
    PermissionManager manager = recorder.make();
    EXPECT_FALSE(manager.screenRecordingGranted());
    EXPECT_EQ(recorder.checks, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(manager.screenRecordingGranted());
    EXPECT_FALSE(manager.isChecking());
}

TEST(PermissionManager, EveryCheckPublishesAroundAChecking) {
    Recorder recorder;
    PermissionManager manager = recorder.make();
    QStringList seen;
    QObject::connect(&manager, &PermissionManager::isCheckingChanged,
                     [&](bool v) { seen << QStringLiteral("checking=%1").arg(v); });
    QObject::connect(&manager, &PermissionManager::screenRecordingGrantedChanged,
                     [&](bool v) { seen << QStringLiteral("granted=%1").arg(v); });
    manager.checkPermission();
    manager.checkPermission();
    EXPECT_EQ(seen, (QStringList{"checking=1", "granted=1", "checking=0", "checking=1", "granted=1",
                                 "checking=0"}));
}

TEST(PermissionManager, ActivationChecksAgain) {
    Recorder recorder;
    recorder.granted = false;
    PermissionManager manager = recorder.make();
    QCoreApplication::processEvents();
    ASSERT_FALSE(manager.screenRecordingGranted());
    recorder.granted = true;
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(manager.screenRecordingGranted());
}

TEST(PermissionManager, RequestWithoutPermissionStoresTheNewAnswer) {
    Recorder recorder;
    recorder.granted = false;
    PermissionManager manager = recorder.make();
    manager.requestPermission();
    EXPECT_FALSE(manager.screenRecordingGranted());
    EXPECT_EQ(recorder.checks, 2);
}

TEST(PermissionManager, AlertNamesTheApplicationAndOpensSettingsOnlyOnRequest) {
    EXPECT_TRUE(
        PermissionManager::alertText(QStringLiteral("Shots"))
            .startsWith("Shots requires screen recording permission to capture the screen."));
    EXPECT_FALSE(PermissionManager::alertText(QStringLiteral("Shots")).contains("Lumadex"));
    EXPECT_EQ(PermissionManager::applicationName({}, QStringLiteral("Shots")),
              QStringLiteral("Shots"));
    EXPECT_EQ(PermissionManager::applicationName({}, {}), QStringLiteral("Lumadex"));

    Recorder recorder;
    PermissionManager manager = recorder.make();
    manager.showPermissionAlert();
    EXPECT_EQ(recorder.title, QStringLiteral("Screen Recording Permission Required"));
    EXPECT_EQ(recorder.openButton, QStringLiteral("Open System Settings"));
    EXPECT_EQ(recorder.laterButton, QStringLiteral("Later"));
    EXPECT_EQ(recorder.opened, 0);
    recorder.chooseOpen = true;
    manager.showPermissionAlert();
    EXPECT_EQ(recorder.opened, 1);
}
