#include "model/RecordingConfiguration.h"
#include "model/RecordingState.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(RecordingState, EqualWhenTheCaseAndThePayloadAgree) {
    EXPECT_EQ(RecordingState::recording(1.5), RecordingState::recording(1.5));
    EXPECT_NE(RecordingState::recording(1.5), RecordingState::paused(1.5));
    EXPECT_NE(RecordingState::recording(1.5), RecordingState::recording(1.6));
    EXPECT_EQ(RecordingState::idle(), RecordingState::idle());
    EXPECT_NE(RecordingState::idle(), RecordingState::preparing());
    EXPECT_EQ(RecordingState::completed("/tmp/a.mp4"), RecordingState::completed("/tmp/a.mp4"));
    EXPECT_NE(RecordingState::completed("/tmp/a.mp4"), RecordingState::failed("/tmp/a.mp4"));
    EXPECT_NE(RecordingState::failed("x"), RecordingState::failed("y"));
}

TEST(RecordingQuality, ReadsOnlyItsExactTexts) {
    for (RecordingQuality quality : allRecordingQualities) {
        EXPECT_EQ(recordingQualityFromRawValue(rawValue(quality)), quality);
    }
    EXPECT_EQ(recordingQualityFromRawValue("medium"), RecordingQuality::medium);
    EXPECT_EQ(recordingQualityFromRawValue("Medium"), std::nullopt);
    EXPECT_EQ(recordingQualityFromRawValue(""), std::nullopt);
    EXPECT_EQ(allRecordingQualities.front(), RecordingQuality::low);
    EXPECT_EQ(allRecordingQualities.back(), RecordingQuality::high);
}

TEST(RecordingConfiguration, AFrameRateBelowOneRecordsOneFramePerSecond) {
    RecordingConfiguration configuration;
    for (int rate : {0, -5, 1}) {
        configuration.frameRate = rate;
        EXPECT_EQ(configuration.effectiveFrameRate(), 1) << rate;
    }
    configuration.frameRate = 30;
    EXPECT_EQ(configuration.effectiveFrameRate(), 30);
}

} // namespace
} // namespace lumadex
