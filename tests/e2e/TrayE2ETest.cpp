// The real `lumadex` program: it starts into the system tray, and refuses clearly to start
// without a display.
#include "QtPrinters.h"
#include "TempDir.h"
#include "XvfbServer.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString lumadexProgram = QStringLiteral(LUMADEX_PROGRAM);

QString windowTree(const QProcessEnvironment& env) {
    QProcess xwininfo;
    xwininfo.setProcessEnvironment(env);
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    xwininfo.waitForFinished(10000);
    return QString::fromUtf8(xwininfo.readAllStandardOutput());
}

// True when a window of class "lumadex" sits inside the tray host's "panel" window.
bool trayIconEmbedded(const QString& tree) {
    const QStringList lines = tree.split(u'\n');
    qsizetype panelIndent = -1;
    for (const QString& line : lines) {
        const qsizetype indent = line.size() - line.trimmed().size();
        if (line.contains(QStringLiteral("(\"panel\" \"trayer\")"))) {
            panelIndent = indent;
            continue;
        }
        if (panelIndent >= 0 && !line.trimmed().isEmpty() && indent <= panelIndent) {
            panelIndent = -1;
        }
        if (panelIndent >= 0 && line.contains(QStringLiteral("(\"lumadex\" \"Lumadex\")"))) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(TrayE2E, StartsIntoTheTrayHost) {
    lumadex::test::XvfbServer x;
    ASSERT_TRUE(x.isRunning());
    ASSERT_TRUE(
        x.startClient(QStringLiteral("trayer"), {"--edge", "top", "--align", "right", "--widthtype",
                                                 "pixel", "--width", "200", "--height", "32"}));
    lumadex::test::TempDir home;
    QProcessEnvironment env = x.environment();
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(lumadexProgram, {});
    ASSERT_TRUE(app.waitForStarted(10000));

    bool embedded = false;
    QString tree;
    for (QDeadlineTimer deadline(30000); !deadline.hasExpired() && !embedded;) {
        QThread::msleep(200);
        tree = windowTree(x.environment());
        embedded = trayIconEmbedded(tree);
    }
    EXPECT_TRUE(embedded) << tree.toStdString();
    // Still running: nothing quits a tray program that has no windows.
    EXPECT_EQ(app.state(), QProcess::Running);
    app.terminate();
    app.waitForFinished(10000);
}

TEST(TrayE2E, WithoutADisplayItSaysSoAndFails) {
    struct Case {
        const char* name;
        QString program;
        QStringList arguments;
    };
    const Case cases[] = {
        {"program", lumadexProgram, {}},
        {"run script", QStringLiteral(LUMADEX_SOURCE_DIR "/scripts/run"), {}},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(c.program, c.arguments);
        ASSERT_TRUE(process.waitForFinished(30000)) << c.name;
        EXPECT_NE(process.exitCode(), 0) << c.name;
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains("No X11 display"))
            << c.name;
    }
}
