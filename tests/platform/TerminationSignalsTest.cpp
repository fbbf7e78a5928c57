// Termination signals reach the event loop, except those the starter chose to ignore, and each
// signal does what it did before once the handler is gone.
#include "platform/TerminationSignals.h"

#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(TerminationSignals, DeliversHandledSignalsAndLeavesIgnoredOnesIgnored) {
    std::signal(SIGHUP, SIG_IGN); // as nohup starts a program
    {
        TerminationSignals handler;
        ASSERT_TRUE(handler.isInstalled());
        QSignalSpy received(&handler, &TerminationSignals::received);

        std::raise(SIGHUP); // ignored: nothing arrives, the process lives on
        std::raise(SIGTERM);
        ASSERT_TRUE(received.wait(5000));
        QTest::qWait(50);
        ASSERT_EQ(received.size(), 1);
        EXPECT_EQ(received.at(0).at(0).toInt(), SIGTERM);
    }
    struct sigaction after = {};
    ::sigaction(SIGHUP, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}

} // namespace
} // namespace lumadex
