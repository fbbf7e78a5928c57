// The release check of the real program against a loopback HTTPS release site: a minimum
// version above this one shows "Update Required" while the tray and the hot keys keep working;
// every answer that is not a readable release document lets the program run without it.
#include "QtPrinters.h"

#include "ReleaseServer.h"
#include "RunningProgram.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

using namespace lumadex::test;

namespace {

const QString releasePath = QStringLiteral("/api/release");

ProgramOptions pointedAt(const ReleaseServer& server) {
    ProgramOptions options;
    options.program = QStringLiteral(LUMADEX_TRUSTING_PROGRAM);
    options.storeDefaults = [site = server.site()](lumadex::UserDefaults& defaults) {
        defaults.setString("com.lumadex.releaseSite", site);
    };
    options.extraEnvironment.insert("LUMADEX_TEST_TRUSTED_CA", server.certificateAuthorityFile());
    return options;
}

bool asked(ReleaseServer& server) {
    QCoreApplication::processEvents(); // the server's output arrives through the event loop
    return server.requests().contains(QStringLiteral("GET ") + releasePath);
}

TEST(ReleaseCheckE2E, ATooOldCopyShowsUpdateRequiredAndKeepsWorking) {
    ReleaseServer server(
        {{releasePath, {200, R"({"version":"9.0","minimumVersion":"9.0","date":"2026-12-01"})"}}});
    ASSERT_TRUE(server.isRunning());
    RunningProgram program(pointedAt(server));
    ASSERT_EQ(program.app.state(), QProcess::Running);

    ASSERT_TRUE(waitFor([&] { return program.windowNamed("Update Required"); }, 30000));
    EXPECT_TRUE(asked(server));
    // The region hot key still starts a capture while the window is shown.
    ASSERT_TRUE(waitFor([&] { return !program.iconWindow().isEmpty(); }, 30000));
    QThread::msleep(500); // the hot keys are registered in a task behind the launch
    program.xdotool({"key", "ctrl+alt+a"});
    EXPECT_TRUE(waitFor([&] { return program.fullScreenOverlayShown(); }));
    program.xdotool({"key", "Escape"});
    EXPECT_TRUE(waitFor([&] { return !program.fullScreenOverlayShown(); }));
    EXPECT_TRUE(program.windowNamed("Update Required"));
    EXPECT_EQ(program.app.state(), QProcess::Running);
}

TEST(ReleaseCheckE2E, AnswersThatAreNotAReleaseDocumentLetItRun) {
    const std::pair<int, QByteArray> answers[] = {
        {204, ""},
        {500, R"({"version":"9.0","minimumVersion":"9.0","date":"2026-12-01"})"},
        {200, "<html>not json</html>"},
    };
    for (const auto& [status, body] : answers) {
        ReleaseServer server({{releasePath, {status, body}}});
        ASSERT_TRUE(server.isRunning());
        RunningProgram program(pointedAt(server));
        ASSERT_TRUE(waitFor([&] { return asked(server); }, 30000)) << status;
        QThread::msleep(1500); // time for a window that must not come
        EXPECT_FALSE(program.windowNamed("Update Required")) << status;
        EXPECT_EQ(program.app.state(), QProcess::Running) << status;
        EXPECT_FALSE(program.iconWindow().isEmpty()) << status;
    }
}

} // namespace
