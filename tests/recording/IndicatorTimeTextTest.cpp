// The elapsed time as the indicator shows it: whole seconds cut toward zero, hours only from
// the first hour on.
#include "recording/RecordingIndicatorState.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(IndicatorTimeText, MinutesBelowAnHourAndHoursWithoutALeadingZeroFromThen) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "00:00"}, Case{59.9, "00:59"}, Case{60, "01:00"},
                          Case{65.9, "01:05"}, Case{3599.99, "59:59"}, Case{3600, "1:00:00"},
                          Case{3725, "1:02:05"}, Case{36000, "10:00:00"}}) {
        EXPECT_EQ(formattedDuration(c.seconds).toStdString(), c.text) << c.seconds;
    }
}

} // namespace
} // namespace lumadex
