#pragma once

#include <QProcess>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex::test {

// Runs xdotool to its end while the event loop keeps turning, so that grabs and the events it
// sends reach the windows under test.
inline void xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(process.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

} // namespace lumadex::test
