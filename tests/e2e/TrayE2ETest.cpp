// The real `lumadex` program: it starts into the system tray, its icon opens the status menu
// whose "Region Capture" starts the selection overlay, quitting with the editor open (from the
// menu or by a signal) stores the editor's frame, and it refuses clearly to start without a
// display.
#include "QtPrinters.h"

#include "RunningProgram.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lumadex::test;

namespace {

const QString lumadexProgram = QStringLiteral(LUMADEX_PROGRAM);

// How many connections the process holds to the X server of the display (":NN"): its sockets
// whose peer is one of the server's ends, which ss lists under the display's socket name.
int xConnections(qint64 pid, const QString& display) {
    const QString serverSocket = QStringLiteral(".X11-unix/X") + display.mid(1);
    QSet<QString> clientEnds;
    const QString table = run(QProcessEnvironment::systemEnvironment(), "ss", {"-xn"});
    for (const QString& line : table.split(u'\n')) {
        static const QRegularExpression spaces(QStringLiteral("\\s+"));
        const QStringList fields = line.split(spaces, Qt::SkipEmptyParts);
        // Netid State Recv-Q Send-Q Local-Address Inode Peer-Address Peer-Inode
        if (fields.size() >= 8 && fields[4].endsWith(serverSocket)) {
            clientEnds.insert(fields[7]);
        }
    }
    int connections = 0;
    const QString fdFolder = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fdFolder).entryList(QDir::System)) {
        char target[64] = {};
        const QByteArray path = (fdFolder + u'/' + fd).toLocal8Bit();
        if (::readlink(path.constData(), target, sizeof(target) - 1) <= 0) {
            continue;
        }
        static const QRegularExpression socket(QStringLiteral("^socket:\\[(\\d+)\\]$"));
        const QRegularExpressionMatch match = socket.match(QString::fromLatin1(target));
        if (match.hasMatch() && clientEnds.contains(match.captured(1))) {
            ++connections;
        }
    }
    return connections;
}

// Waits until the program's icon shows and the tasks behind its launch (the hot keys, then the
// release check) are done; then the program is idle. Its process id, or 0 without an icon.
qint64 waitUntilIdle(const RunningProgram& program) {
    EXPECT_EQ(program.app.state(), QProcess::Running);
    if (!waitFor([&] { return !program.iconWindow().isEmpty(); }, 30000)) {
        return 0;
    }
    const qint64 pid = program.app.processId();
    EXPECT_TRUE(waitFor([&] { return xConnections(pid, program.x.display()) >= 3; }, 10000));
    QThread::msleep(1000);
    return pid;
}

} // namespace

TEST(TrayE2E, TheIconOpensTheStatusMenuWhoseRegionCaptureStartsTheOverlay) {
    RunningProgram program;
    ASSERT_EQ(program.app.state(), QProcess::Running);
    ASSERT_TRUE(waitFor([&] { return !program.iconWindow().isEmpty(); }, 30000));
    ASSERT_TRUE(program.openStatusMenu());
    // Written behind the icon: the open menu shows the launch's queued steps have run.
    EXPECT_EQ(program.defaults().boolValue("NSQuitAlwaysKeepsWindows"), false);
    EXPECT_FALSE(program.fullScreenOverlayShown());
    program.xdotool({"key", "Down", "Return"}); // the first row: "Region Capture"
    EXPECT_TRUE(waitFor([&] { return program.fullScreenOverlayShown(); }));
    program.xdotool({"key", "Escape"});
    EXPECT_TRUE(waitFor([&] { return !program.fullScreenOverlayShown(); }));
    EXPECT_EQ(program.app.state(), QProcess::Running);

    // "Preferences..." sits just above "Quit Lumadex": it opens the settings window.
    ASSERT_TRUE(program.openStatusMenu());
    program.xdotool({"key", "Up", "Up", "Return"});
    EXPECT_TRUE(waitFor([&] {
        return !run(program.x.environment(), "xdotool",
                    {"search", "--onlyvisible", "--name", "Lumadex Settings"})
                    .isEmpty();
    }));
    EXPECT_EQ(program.app.state(), QProcess::Running);
}

TEST(TrayE2E, WebPageCaptureAsksForTheAddressAndRefusesALocalOne) {
    RunningProgram program;
    ASSERT_EQ(program.app.state(), QProcess::Running);
    ASSERT_TRUE(waitFor([&] { return !program.iconWindow().isEmpty(); }, 30000));
    ASSERT_TRUE(program.openStatusMenu());
    // Region, Window, Scrolling, Automatic Scrolling, Delayed Capture, Web Page Capture...
    program.xdotool({"key", "Down", "Down", "Down", "Down", "Down", "Down", "Return"});
    ASSERT_TRUE(waitFor([&] { return program.windowNamed("Web Page Capture"); }));
    // The field holds "https://" with the cursor after it.
    program.xdotool({"type", "--delay", "20", "127.0.0.1/"});
    program.xdotool({"key", "Return"});
    // The address passes the quick check; the capture service refuses the loopback address.
    EXPECT_TRUE(waitFor([&] { return program.windowNamed("Capture Error"); }));
    EXPECT_FALSE(program.windowNamed("Web Page Capture"));
    EXPECT_EQ(program.app.state(), QProcess::Running);
}

// How the program is told to quit: its menu's "Quit Lumadex", or a signal (a session manager's
// logout sends SIGTERM, a terminal SIGINT or SIGHUP). Every way runs the termination steps.
struct QuitWay {
    const char* name;
    int signalNumber; // 0: the menu row
};

class QuittingWithTheEditorOpen : public testing::TestWithParam<QuitWay> {};

TEST_P(QuittingWithTheEditorOpen, StoresTheEditorsFrameAndExitsCleanly) {
    ProgramOptions options;
    options.settingsJson = QStringLiteral(R"({"confirmBeforeEditing":false})");
    RunningProgram program(options);
    ASSERT_EQ(program.app.state(), QProcess::Running);
    ASSERT_TRUE(waitFor([&] { return !program.iconWindow().isEmpty(); }, 30000));
    ASSERT_TRUE(program.openStatusMenu());
    program.xdotool({"key", "Down", "Return"});
    ASSERT_TRUE(waitFor([&] { return program.fullScreenOverlayShown(); }));
    QThread::msleep(500);
    program.xdotool({"mousemove", "300", "300", "mousedown", "1"});
    program.xdotool({"mousemove", "400", "380"});
    program.xdotool({"mousemove", "500", "450", "mouseup", "1"});
    ASSERT_TRUE(waitFor([&] {
        return !run(program.x.environment(), "xdotool",
                    {"search", "--onlyvisible", "--name", "Lumadex Editor"})
                    .isEmpty();
    }));
    EXPECT_FALSE(program.defaults().contains("EditorWindowFrame"));

    if (GetParam().signalNumber == 0) {
        // "Quit Lumadex" is the menu's last row.
        ASSERT_TRUE(program.openStatusMenu());
        program.xdotool({"key", "Up", "Return"});
    } else {
        ASSERT_EQ(::kill(static_cast<pid_t>(program.app.processId()), GetParam().signalNumber), 0);
    }
    ASSERT_TRUE(program.app.waitForFinished(20000));
    EXPECT_EQ(program.app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.app.exitCode(), 0);
    const std::optional<QString> frame = program.defaults().stringValue("EditorWindowFrame");
    ASSERT_TRUE(frame.has_value());
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\{\{-?\d+, -?\d+\}, \{1200, 800\}\}$)"))
                    .match(*frame)
                    .hasMatch())
        << *frame;
}

INSTANTIATE_TEST_SUITE_P(TrayE2E, QuittingWithTheEditorOpen,
                         testing::Values(QuitWay{"Menu", 0}, QuitWay{"SIGTERM", SIGTERM},
                                         QuitWay{"SIGINT", SIGINT}, QuitWay{"SIGHUP", SIGHUP}),
                         [](const testing::TestParamInfo<QuitWay>& info) {
                             return std::string(info.param.name);
                         });

TEST(TrayE2E, UnderATestHostItOnlyHidesItsWindows) {
    ProgramOptions options;
    options.extraEnvironment.insert("XCTestConfigurationFilePath", "/dev/null");
    RunningProgram program(options);
    ASSERT_EQ(program.app.state(), QProcess::Running);
    // The launch got as far as storing its first key; give it time to do more, if it would.
    EXPECT_TRUE(waitFor([&] { return program.defaults().contains("NSQuitAlwaysKeepsWindows"); }));
    QThread::msleep(2000);
    EXPECT_FALSE(trayIconEmbedded(windowTree(program.x.environment())));
    EXPECT_EQ(program.app.state(), QProcess::Running);
}

TEST(TrayE2E, StartsIntoTheTrayHost) {
    RunningProgram program;
    ASSERT_EQ(program.app.state(), QProcess::Running);
    QString tree;
    EXPECT_TRUE(waitFor(
        [&] {
            tree = windowTree(program.x.environment());
            return trayIconEmbedded(tree);
        },
        30000))
        << tree.toStdString();
    // Still running: nothing quits a tray program that has no windows.
    EXPECT_EQ(program.app.state(), QProcess::Running);
}

// The loader looks for the program's libraries only where the system keeps them, never in the
// folder the program was started from: a library of the same name there (here an empty file,
// which the loader would refuse to load, ending the start) is not even opened.
TEST(TrayE2E, StartedInAFolderHoldingLibrariesOfTheSameNamesItLoadsTheSystemsOwn) {
    TempDir folder;
    for (const char* library :
         {"libQt6Core.so.6", "libQt6Widgets.so.6", "libxcb.so.1", "libstdc++.so.6", "libc.so.6"}) {
        folder.touch(QString::fromLatin1(library));
    }
    ProgramOptions options;
    options.workingDirectory = folder.path();
    RunningProgram program(options);
    EXPECT_TRUE(waitFor([&] { return !program.iconWindow().isEmpty(); }, 30000));
    EXPECT_EQ(program.app.state(), QProcess::Running);
}

TEST(TrayE2E, IdleItHoldsOneXConnectionForItsWindowsOneForCapturesAndOneForHotKeys) {
    RunningProgram program;
    const qint64 pid = waitUntilIdle(program);
    ASSERT_NE(pid, 0);
    EXPECT_EQ(xConnections(pid, program.x.display()), 3);
}

TEST(TrayE2E, IdleWithoutAReleaseSiteItHasOpenedNothingThatOnlyLaterWorkUses) {
    RunningProgram program;
    const qint64 pid = waitUntilIdle(program);
    ASSERT_NE(pid, 0);
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLatin1(maps.readAll());
    ASSERT_TRUE(mapped.contains(QStringLiteral("libQt6Widgets.so")));
    for (const char* later :
         {"libQt6Network.so", "libQt6Svg.so", "lumadex-release-check.so", "libopencv_core.so",
          "libwebp.so", "libheif.so", "liblumadex-render.so", "libQt6Concurrent.so",
          "libxcb-composite.so", "libxcb-xtest.so"}) {
        EXPECT_FALSE(mapped.contains(QLatin1String(later))) << later;
    }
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
