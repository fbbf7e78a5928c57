// The real program with a short capture time-out: a user who takes longer than the time-out at
// the toolbar beside a selection keeps the selection, and Save still saves it.
#include "QtPrinters.h"

#include "RunningProgram.h"

#include <QDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace lumadex::test;

TEST(ToolbarWaitE2E, ASelectionKeptLongerThanTheTimeOutStillSaves) {
    TempDir saves;
    ProgramOptions options;
    options.program = QStringLiteral(LUMADEX_SHORT_TIMEOUT_PROGRAM);
    // "confirm before editing" stays on (the default): the toolbar shows beside the selection.
    options.settingsJson = QStringLiteral(R"({"defaultSavePath":"%1"})").arg(saves.path());
    RunningProgram program(options);
    ASSERT_EQ(program.app.state(), QProcess::Running);
    ASSERT_TRUE(waitFor([&] { return !program.iconWindow().isEmpty(); }, 30000));
    ASSERT_TRUE(program.openStatusMenu());
    program.xdotool({"key", "Down", "Return"}); // "Region Capture"
    ASSERT_TRUE(waitFor([&] { return program.fullScreenOverlayShown(); }));
    QThread::msleep(500);
    program.xdotool({"mousemove", "300", "300", "mousedown", "1"});
    program.xdotool({"mousemove", "400", "380"});
    program.xdotool({"mousemove", "500", "450", "mouseup", "1"});

    QThread::msleep(4000); // more than twice the time-out, the toolbar on screen
    ASSERT_TRUE(program.fullScreenOverlayShown()) << "the selection was lost to the time-out";
    EXPECT_TRUE(QDir(saves.path()).entryList(QDir::Files).isEmpty());

    // The 633-wide bar is centred 10 below the selection (300, 300, 200, 150): left 84, top 460.
    // Save is the second action: 8 + 8 tools × 32 + separator 7 + 7 swatches × 22 + separator 7
    // + Copy 32 to its left edge, 13 more to its centre; the row's centre is 19 down.
    program.xdotool({"mousemove", "561", "479", "click", "1"});
    EXPECT_TRUE(waitFor([&] { return QDir(saves.path()).entryList(QDir::Files).size() == 1; }))
        << "nothing saved";
    EXPECT_TRUE(waitFor([&] { return !program.fullScreenOverlayShown(); }));
    EXPECT_EQ(program.app.state(), QProcess::Running);
}
