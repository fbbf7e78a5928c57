#include "platform/MemoryPressureMonitor.h"

#include "TempDir.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using Level = MemoryPressureMonitor::Level;

void writeFile(const QString& path, const char* text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

constexpr const char* calm = "some avg10=0.00 avg60=0.12 avg300=0.05 total=123456\n"
                             "full avg10=0.00 avg60=0.00 avg300=0.00 total=4567\n";
constexpr const char* stalling = "some avg10=23.41 avg60=8.10 avg300=2.00 total=923456\n"
                                 "full avg10=3.20 avg60=1.00 avg300=0.20 total=14567\n";
constexpr const char* thrashing = "some avg10=71.00 avg60=40.10 avg300=12.00 total=9923456\n"
                                  "full avg10=55.50 avg60=30.00 avg300=9.20 total=814567\n";

TEST(LinuxMemoryPressureMonitorTest, ReportsEachRiseOfThePressureReadFromTheFile) {
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("memory"));
    writeFile(path, calm);
    LinuxMemoryPressureMonitor monitor(path, std::chrono::hours(1));
    QSignalSpy spy(&monitor, &MemoryPressureMonitor::memoryPressure);

    monitor.poll();
    EXPECT_EQ(spy.count(), 0);

    writeFile(path, stalling);
    monitor.poll();
    monitor.poll(); // still stalling: no new event
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<Level>(), Level::warning);

    writeFile(path, thrashing);
    monitor.poll();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).value<Level>(), Level::critical);

    writeFile(path, calm);
    monitor.poll();
    writeFile(path, thrashing);
    monitor.poll(); // calm in between: the next rise is reported again
    EXPECT_EQ(spy.count(), 3);
}

TEST(LinuxMemoryPressureMonitorTest, ParsesTheKernelFormatAndRefusesAnythingElse) {
    const auto reading = LinuxMemoryPressureMonitor::parse(stalling);
    ASSERT_TRUE(reading);
    EXPECT_DOUBLE_EQ(reading->someAvg10, 23.41);
    EXPECT_DOUBLE_EQ(reading->fullAvg10, 3.20);

    for (const char* text : {"", "garbage\n", "some avg10=abc avg60=0 avg300=0 total=0\n",
                             "some avg60=1.0 total=0\n", "full avg10=1.00\n"}) {
        EXPECT_EQ(LinuxMemoryPressureMonitor::parse(text).error(),
                  MemoryPressureReadError::malformed)
            << text;
    }
}

TEST(LinuxMemoryPressureMonitorTest, AMissingFileStopsPollingWithoutAnEvent) {
    test::TempDir dir;
    LinuxMemoryPressureMonitor monitor(dir.filePath(QStringLiteral("absent")),
                                       std::chrono::hours(1));
    QSignalSpy spy(&monitor, &MemoryPressureMonitor::memoryPressure);
    monitor.poll();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(LinuxMemoryPressureMonitor::read(dir.filePath(QStringLiteral("absent"))).error(),
              MemoryPressureReadError::unreadable);
}

} // namespace
} // namespace lumadex
