// The real `lumadex` program: it starts into the system tray, its icon opens the status menu
// whose "Region Capture" starts the selection overlay, quitting with the editor open stores
// the editor's frame, and it refuses clearly to start without a display.
#include "QtPrinters.h"
#include "TempDir.h"
#include "XvfbServer.h"
#include "platform/UserDefaults.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QThread>
#include <cstring>
#include <functional>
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

// The id of the lumadex window embedded in the tray host, or empty.
QString trayIconWindow(const QString& tree) {
    static const QRegularExpression line(
        QStringLiteral(R"(^\s*(0x[0-9a-f]+) .*\("lumadex" "Lumadex"\))"));
    bool inPanel = false;
    for (const QString& text : tree.split(u'\n')) {
        if (text.contains(QStringLiteral("(\"panel\" \"trayer\")"))) {
            inPanel = true;
            continue;
        }
        const QRegularExpressionMatch match = line.match(text);
        if (inPanel && match.hasMatch()) {
            return match.captured(1);
        }
    }
    return {};
}

QString run(const QProcessEnvironment& env, const QString& program, const QStringList& args) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The geometries of lumadex's visible windows (tray icon, menus, overlays, editor).
std::vector<QRect> visibleWindows(const lumadex::test::XvfbServer& x) {
    std::vector<QRect> rects;
    const QString ids =
        run(x.environment(), "xdotool", {"search", "--onlyvisible", "--class", "lumadex"});
    for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
        const QString shell = run(x.environment(), "xdotool", {"getwindowgeometry", "--shell", id});
        int values[4] = {0, 0, 0, 0};
        const char* keys[4] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
        for (const QString& field : shell.split(u'\n')) {
            for (int i = 0; i < 4; ++i) {
                if (field.startsWith(QLatin1String(keys[i]))) {
                    values[i] = field.mid(int(std::strlen(keys[i]))).toInt();
                }
            }
        }
        rects.emplace_back(values[0], values[1], values[2], values[3]);
    }
    return rects;
}

bool waitFor(const std::function<bool()>& condition, int milliseconds = 20000) {
    for (QDeadlineTimer deadline(milliseconds); !deadline.hasExpired();) {
        if (condition()) {
            return true;
        }
        QThread::msleep(200);
    }
    return condition();
}

// The program on its own X server with a tray host and a fresh home.
class RunningProgram {
public:
    explicit RunningProgram(const QString& settingsJson = {}) {
        if (!x.isRunning() || !x.startClient(QStringLiteral("trayer"),
                                             {"--edge", "top", "--align", "right", "--widthtype",
                                              "pixel", "--width", "200", "--height", "32"})) {
            return;
        }
        if (!settingsJson.isEmpty()) {
            defaults().setData("com.lumadex.appSettings", settingsJson.toUtf8());
        }
        QProcessEnvironment env = x.environment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(lumadexProgram, {});
        app.waitForStarted(10000);
    }
    ~RunningProgram() {
        if (app.state() != QProcess::NotRunning) {
            app.terminate();
            app.waitForFinished(10000);
        }
    }

    lumadex::UserDefaults defaults() const {
        return lumadex::UserDefaults(home.filePath("config/lumadex/defaults.ini"));
    }
    QString iconWindow() const { return trayIconWindow(windowTree(x.environment())); }
    void xdotool(const QStringList& args) const { run(x.environment(), "xdotool", args); }
    // Clicks the tray icon and waits for the status menu (a tall lumadex popup).
    bool openStatusMenu() const {
        const QString icon = iconWindow();
        if (icon.isEmpty()) {
            return false;
        }
        xdotool({"mousemove", "--window", icon, "4", "4", "click", "1"});
        return waitFor([this] {
            for (const QRect& r : visibleWindows(x)) {
                if (r.height() > 150 && r.width() < 600) {
                    return true;
                }
            }
            return false;
        });
    }
    bool fullScreenOverlayShown() const {
        for (const QRect& r : visibleWindows(x)) {
            if (r.size() == QSize(1280, 800)) {
                return true;
            }
        }
        return false;
    }

    lumadex::test::XvfbServer x;
    lumadex::test::TempDir home;
    QProcess app;
};

} // namespace

TEST(TrayE2E, TheIconOpensTheStatusMenuWhoseRegionCaptureStartsTheOverlay) {
    RunningProgram program;
    ASSERT_EQ(program.app.state(), QProcess::Running);
    ASSERT_TRUE(waitFor([&] { return !program.iconWindow().isEmpty(); }, 30000));
    EXPECT_EQ(program.defaults().boolValue("NSQuitAlwaysKeepsWindows"), false);
    ASSERT_TRUE(program.openStatusMenu());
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

TEST(TrayE2E, QuittingWithTheEditorOpenStoresTheEditorsFrame) {
    RunningProgram program(QStringLiteral(R"({"confirmBeforeEditing":false})"));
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

    // "Quit Lumadex" is the menu's last row.
    ASSERT_TRUE(program.openStatusMenu());
    program.xdotool({"key", "Up", "Return"});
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

TEST(TrayE2E, UnderATestHostItOnlyHidesItsWindows) {
    lumadex::test::XvfbServer x;
    ASSERT_TRUE(x.isRunning());
    ASSERT_TRUE(
        x.startClient(QStringLiteral("trayer"), {"--edge", "top", "--align", "right", "--widthtype",
                                                 "pixel", "--width", "200", "--height", "32"}));
    lumadex::test::TempDir home;
    QProcessEnvironment env = x.environment();
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XCTestConfigurationFilePath", "/dev/null");
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(lumadexProgram, {});
    ASSERT_TRUE(app.waitForStarted(10000));
    // The launch got as far as storing its first key; give it time to do more, if it would.
    EXPECT_TRUE(waitFor([&] {
        return lumadex::UserDefaults(home.filePath("config/lumadex/defaults.ini"))
            .contains("NSQuitAlwaysKeepsWindows");
    }));
    QThread::msleep(2000);
    EXPECT_FALSE(trayIconEmbedded(windowTree(x.environment())));
    EXPECT_EQ(app.state(), QProcess::Running);
    app.terminate();
    app.waitForFinished(10000);
}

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
