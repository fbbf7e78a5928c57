// Launch at login through the autostart folder: the entry a desktop session reads, its Exec
// line for awkward program paths, removal, and the reasons of failures.
#include "platform/LaunchAtLogin.h"

#include "QtPrinters.h"
#include "TempDir.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

// Reads an Exec line back as a desktop session does: the string value's escapes first, then
// the double quotes of one argument with their backslash escapes.
QString programOfExecLine(const QString& line) {
    QString value;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\' && i + 1 < line.size() && line[i + 1] == u'\\') {
            value += u'\\';
            ++i;
        } else {
            value += line[i];
        }
    }
    EXPECT_TRUE(value.startsWith(u'"') && value.endsWith(u'"')) << value.toStdString();
    QString argument;
    for (qsizetype i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == u'\\') {
            ++i;
        } else if (value[i] == u'%') {
            EXPECT_EQ(value[i + 1], u'%');
            ++i;
        }
        argument += value[i];
    }
    return argument;
}

QString execLine(const QString& entryPath) {
    QFile file(entryPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("Exec=")) {
            return QString::fromUtf8(line.mid(5));
        }
    }
    return {};
}

TEST(LaunchAtLogin, TheEntryStartsTheProgramByItsPathAndGoesWhenSwitchedOff) {
    const test::TempDir home;
    for (const QString& program :
         {QStringLiteral("/usr/bin/lumadex"), QStringLiteral("/opt/My Apps/lumadex"),
          QStringLiteral("/tmp/a \"quoted\" $HOME `x` back\\slash 100%/lumadex")}) {
        LaunchAtLogin login(home.filePath("config/autostart"), program);
        ASSERT_TRUE(login.setEnabled(true).has_value()) << program.toStdString();
        EXPECT_EQ(login.entryPath(), home.filePath("config/autostart/lumadex.desktop"));
        QFile entry(login.entryPath());
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
        EXPECT_TRUE(text.contains("\nType=Application\n"));
        EXPECT_TRUE(text.contains("\nName=Lumadex\n"));
        EXPECT_EQ(programOfExecLine(execLine(login.entryPath())), program);

        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        if (!validator.isEmpty()) {
            QProcess check;
            check.start(validator, {login.entryPath()});
            ASSERT_TRUE(check.waitForFinished());
            EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
        }

        ASSERT_TRUE(login.setEnabled(false).has_value());
        EXPECT_FALSE(login.isEnabled());
        EXPECT_TRUE(login.setEnabled(false).has_value()) << "switching off twice is no failure";
    }
}

TEST(LaunchAtLogin, FailuresComeBackWithTheirReason) {
    const test::TempDir home;
    // A file where the autostart folder belongs: the folder cannot be made, even as root.
    const QString blocked = home.touch("config/autostart");
    LaunchAtLogin login(blocked, "/usr/bin/lumadex");
    const auto enabled = login.setEnabled(true);
    ASSERT_FALSE(enabled.has_value());
    EXPECT_FALSE(enabled.error().isEmpty());
    EXPECT_FALSE(login.isEnabled());

    LaunchAtLogin brokenPath(home.filePath("autostart"), "/usr/bin/luma\ndex");
    EXPECT_FALSE(brokenPath.setEnabled(true).has_value());
    EXPECT_FALSE(QFile::exists(brokenPath.entryPath())) << "nothing half-written";
}

} // namespace
} // namespace lumadex
