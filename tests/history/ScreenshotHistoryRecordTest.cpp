#include "model/ScreenshotHistoryRecord.h"
#include "model/ISO8601DateCoding.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

ScreenshotHistoryRecord sampleRecord() {
    HistoryEditState edit;
    edit.frameStyle = FrameStyle::safari;
    edit.frameScale = 1.25;
    ScreenshotHistoryRecord record = ScreenshotHistoryRecord::make(QRectF(10, 20, -5, 0), edit);
    // Whole milliseconds, as the manifest keeps them.
    record.captureDate = Date{790'000'000.125};
    record.lastModifiedDate = Date{790'000'100.5};
    return record;
}

TEST(ScreenshotHistoryRecord, WritesTenKeysAndReadsBackEqual) {
    const ScreenshotHistoryRecord record = sampleRecord();
    const Json written = record.toJson();
    EXPECT_EQ(written.size(), 10u);
    const std::string id = written["id"].get<std::string>();
    EXPECT_EQ(QString::fromStdString(id), record.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(written["captureRect"], Json::parse("[[10, 20], [-5, 0]]"));
    EXPECT_EQ(written["captureDate"], "2026-01-13T12:26:40.125Z");

    const auto read = ScreenshotHistoryRecord::fromJson(written);
    ASSERT_TRUE(read) << read.error().message().toStdString();
    EXPECT_EQ(*read, record);
}

TEST(ScreenshotHistoryRecord, ReadsOrRefusesChangedDocuments) {
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        bool readable;
    };
    const std::vector<Case> cases = {
        {"extra key", [](Json& j) { j["note"] = "x"; }, true},
        {"seconds only", [](Json& j) { j["captureDate"] = "2026-01-13T12:26:40Z"; }, true},
        {"bad date", [](Json& j) { j["captureDate"] = "13/01/2026"; }, false},
        {"no canvasState", [](Json& j) { j.erase("canvasState"); }, false},
        {"null frameScale", [](Json& j) { j["frameScale"] = nullptr; }, false},
        {"bad rect",
         [](Json& j) {
             j["captureRect"] = Json::array({1, 2, 3, 4});
         },
         false},
    };
    for (const Case& c : cases) {
        Json document = sampleRecord().toJson();
        c.change(document);
        EXPECT_EQ(ScreenshotHistoryRecord::fromJson(document).has_value(), c.readable) << c.name;
    }
}

TEST(ScreenshotHistoryRecord, EqualityCoversEveryFieldAndNaN) {
    const ScreenshotHistoryRecord record = sampleRecord();
    ScreenshotHistoryRecord later = record;
    later.lastModifiedDate.secondsSinceReferenceDate += 0.001;
    ScreenshotHistoryRecord otherId = record;
    otherId.id = QUuid::createUuid();
    ScreenshotHistoryRecord nanScale = record;
    nanScale.frameScale = std::nan("");
    EXPECT_NE(later, record);
    EXPECT_NE(otherId, record);
    EXPECT_NE(nanScale, nanScale);
}

} // namespace
} // namespace lumadex
