#include "platform/DesktopSettingsLauncher.h"
#include "TempDir.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// Points PATH at a folder for the test's lifetime.
class PathScope {
public:
    explicit PathScope(const QString& path) : saved_(qgetenv("PATH")) {
        qputenv("PATH", path.toLocal8Bit());
    }
    ~PathScope() { qputenv("PATH", saved_); }

private:
    QByteArray saved_;
};

} // namespace

TEST(DesktopSettingsLauncher, WithoutASettingsProgramNothingOpens) {
    test::TempDir empty;
    PathScope path(empty.path());
    EXPECT_FALSE(DesktopSettingsLauncher::findPrivacySettings().has_value());
    EXPECT_FALSE(DesktopSettingsLauncher::openPrivacySettings());
}

TEST(DesktopSettingsLauncher, StartsTheDesktopsSettingsWithItsPrivacyPage) {
    test::TempDir dir;
    const QString marker = dir.filePath("opened");
    const QString program = dir.filePath("gnome-control-center");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(marker).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    PathScope path(dir.path());

    ASSERT_TRUE(DesktopSettingsLauncher::openPrivacySettings());
    for (int i = 0; i < 100 && !QFile::exists(marker); ++i) {
        QThread::msleep(20);
    }
    QFile opened(marker);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll().trimmed(), QByteArray("privacy"));
}
