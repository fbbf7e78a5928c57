// The settings window in the real program: a hot key re-recorded on the Shortcuts pane is
// stored, the old combination stops firing and the new one starts its capture; Escape and a
// conflicting combination leave the binding alone. Runs in about 15 s.
#include "QtPrinters.h"

#include "RunningProgram.h"
#include "model/AppSettings.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace lumadex::test;

namespace {

lumadex::HotkeyConfig storedWindowHotkey(const RunningProgram& program) {
    const auto document = program.defaults().data("com.lumadex.appSettings");
    if (!document) {
        return {};
    }
    const auto settings = lumadex::AppSettings::decode(*document);
    return settings ? settings->windowCaptureHotkey : lumadex::HotkeyConfig{};
}

// The settings window: the program's only 600 x 460 window.
QRect settingsWindow(const RunningProgram& program) {
    for (const QRect& r : visibleWindows(program.x)) {
        if (r.size() == QSize(600, 460)) {
            return r;
        }
    }
    return {};
}

TEST(SettingsE2E, ARecordedShortcutReplacesTheWindowHotKey) {
    RunningProgram program;
    ASSERT_TRUE(waitFor([&] { return !program.iconWindow().isEmpty(); }, 30000));
    ASSERT_TRUE(program.openStatusMenu());
    program.xdotool({"key", "Up", "Up", "Return"}); // "Preferences..."
    ASSERT_TRUE(waitFor([&] { return settingsWindow(program).isValid(); }));
    const QRect window = settingsWindow(program);

    // The middle one of the five tabs, "Shortcuts", sits at the window's centre line.
    program.xdotool({"mousemove", QString::number(window.x() + 300),
                     QString::number(window.y() + 34), "click", "1"});
    QThread::msleep(500);
    // The tab buttons take no focus: Tab reaches the region row's key cap, then the window's.
    program.xdotool({"key", "Tab", "Tab", "space"});
    QThread::msleep(300);
    program.xdotool({"key", "super+shift+d"});
    ASSERT_TRUE(waitFor(
        [&] {
            return storedWindowHotkey(program) == lumadex::HotkeyConfig{2, 0x300};
        },
        5000))
        << storedWindowHotkey(program).keyCode;

    // Escape while recording, and a combination another action holds, leave the binding.
    program.xdotool({"key", "space", "Escape"});
    program.xdotool({"key", "space", "ctrl+alt+a"});
    QThread::msleep(800);
    EXPECT_EQ(storedWindowHotkey(program), (lumadex::HotkeyConfig{2, 0x300}));
    EXPECT_FALSE(program.fullScreenOverlayShown()) << "the region hot key was suspended";

    program.xdotool({"key", "ctrl+alt+w"});
    QThread::msleep(1500);
    EXPECT_FALSE(program.fullScreenOverlayShown()) << "the old window hot key is released";
    program.xdotool({"key", "super+shift+d"});
    EXPECT_TRUE(waitFor([&] { return program.fullScreenOverlayShown(); }, 10000));
    program.xdotool({"key", "Escape"});
    EXPECT_EQ(program.app.state(), QProcess::Running);
}

} // namespace
