// The colour history against a real defaults file in a temporary folder: loading, adding with
// near-duplicates, the stored document, unreadable documents and two services over one file.
#include "editor/colors/ColorHistoryService.h"
#include "editor/colors/ColorPickerViewModel.h"
#include "platform/UserDefaults.h"

#include "TempDir.h"

#include <QDateTime>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lumadex {
namespace {

struct Rgba {
    double red, green, blue, alpha;
};

std::vector<Rgba> channels(const std::vector<PickedColor>& colors) {
    std::vector<Rgba> result;
    for (const PickedColor& color : colors) {
        result.push_back({color.red(), color.green(), color.blue(), color.alpha()});
    }
    return result;
}

MATCHER(SameChannels, "") {
    const auto& [a, b] = arg;
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

// One stored entry, written by hand as another program version or a user could.
nlohmann::ordered_json entry(double red, const nlohmann::ordered_json& timestamp) {
    return {{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString()},
            {"red", red},
            {"green", 0.0},
            {"blue", 0.0},
            {"alpha", 1.0},
            {"timestamp", timestamp}};
}

class ColorHistoryServiceTest : public testing::Test {
protected:
    QString key() const { return QString::fromLatin1(ColorHistoryService::storageKey); }
    void store(const nlohmann::ordered_json& document) {
        ASSERT_TRUE(defaults.setData(key(), QByteArray::fromStdString(document.dump())));
    }
    nlohmann::ordered_json stored() const {
        return nlohmann::ordered_json::parse(defaults.data(key()).value().toStdString());
    }
    void addAll(ColorHistoryService& service, const std::vector<Rgba>& colors) {
        for (const Rgba& c : colors) {
            service.addColor(PickedColor(c.red, c.green, c.blue, c.alpha));
        }
    }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath("defaults.ini")};
};

TEST_F(ColorHistoryServiceTest, LoadsTheNewestEightSortedWithoutWriting) {
    // Reds 0.1 ... 1.0 with times one minute apart, stored in a shuffled order.
    nlohmann::ordered_json document = nlohmann::ordered_json::array();
    for (int minute : {3, 9, 0, 5, 1, 7, 2, 8, 4, 6}) {
        document.push_back(entry((minute + 1) / 10.0, QStringLiteral("2024-05-01T12:%1:56.789Z")
                                                          .arg(minute, 2, 10, QLatin1Char('0'))
                                                          .toStdString()));
    }
    store(document);

    ColorHistoryService service(defaults);

    std::vector<double> reds;
    for (const PickedColor& color : service.getRecentColors()) {
        reds.push_back(color.red());
    }
    EXPECT_EQ(reds, (std::vector<double>{1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3}));
    EXPECT_EQ(stored().size(), 10u) << "loading never writes";
}

TEST_F(ColorHistoryServiceTest, AddingReplacesNearDuplicatesOnAllFourChannels) {
    struct Case {
        const char* name;
        std::vector<Rgba> before; // added oldest first
        Rgba added;
        std::vector<Rgba> after; // newest first
    };
    const std::vector<Case> cases = {
        {"a colour within 0.01 moves to the front; a different alpha stays",
         {{1, 0, 0, 0.98}, {0.995, 0.005, 0, 1}},
         {1, 0, 0, 1},
         {{1, 0, 0, 1}, {1, 0, 0, 0.98}}},
        {"one addition removes two neighbours that did not remove each other",
         {{0, 0, 1, 1}, {0.99, 0, 0, 1}, {1, 0, 0, 1}},
         {0.995, 0, 0, 1},
         {{0.995, 0, 0, 1}, {0, 0, 1, 1}}},
        {"a ninth colour drops the oldest",
         {{0.1, 0, 0, 1},
          {0.2, 0, 0, 1},
          {0.3, 0, 0, 1},
          {0.4, 0, 0, 1},
          {0.5, 0, 0, 1},
          {0.6, 0, 0, 1},
          {0.7, 0, 0, 1},
          {0.8, 0, 0, 1}},
         {0.9, 0, 0, 1},
         {{0.9, 0, 0, 1},
          {0.8, 0, 0, 1},
          {0.7, 0, 0, 1},
          {0.6, 0, 0, 1},
          {0.5, 0, 0, 1},
          {0.4, 0, 0, 1},
          {0.3, 0, 0, 1},
          {0.2, 0, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults.remove(key());
        ColorHistoryService service(defaults);
        addAll(service, c.before);
        service.addColor(PickedColor(c.added.red, c.added.green, c.added.blue, c.added.alpha));
        EXPECT_THAT(channels(service.getRecentColors()),
                    testing::Pointwise(SameChannels(), c.after));
        // What was saved reads back the same in a new service.
        EXPECT_THAT(channels(ColorHistoryService(defaults).getRecentColors()),
                    testing::Pointwise(SameChannels(), c.after));
    }
}

TEST_F(ColorHistoryServiceTest, StoresTheDocumentInItsFixedForm) {
    ColorHistoryService service(defaults);
    const PickedColor color(0.25, 0.5, 0.75, 1);
    service.addColor(color);

    const nlohmann::ordered_json document = stored();
    ASSERT_EQ(document.size(), 1u);
    std::vector<std::string> keys;
    for (const auto& [name, value] : document[0].items()) {
        keys.push_back(name);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "red", "green", "blue", "alpha", "timestamp"}));
    EXPECT_EQ(document[0]["id"], color.id().toString(QUuid::WithoutBraces).toUpper().toStdString());
    EXPECT_EQ(document[0]["blue"], 0.75);
    const std::string timestamp = document[0]["timestamp"];
    EXPECT_EQ(timestamp,
              color.timestamp().toUTC().toString(Qt::ISODateWithMs).toStdString().substr(0, 23) +
                  "Z");

    service.clearHistory();
    EXPECT_EQ(defaults.data(key()), QByteArray("[]"));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ColorHistoryService(defaults).getRecentColors().empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ColorHistoryServiceTest, ReadsTimestampsWithOrWithoutFractions) {
    store(nlohmann::ordered_json::array(
        {entry(0.5, "2024-05-01T12:34:56Z"), entry(0.25, "2024-05-01T12:34:57.125Z")}));
    const std::vector<PickedColor> colors = ColorHistoryService(defaults).getRecentColors();
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0].red(), 0.25);
    EXPECT_EQ(colors[1].timestamp(), QDateTime::fromString("2024-05-01T12:34:56Z", Qt::ISODate));
}

TEST_F(ColorHistoryServiceTest, AnUnreadableDocumentIsKeptAsideBeforeTheNextSave) {
    for (const nlohmann::ordered_json& bad :
         {nlohmann::ordered_json::array({entry(0.5, 1714566896.0)}),
          nlohmann::ordered_json::array({entry(0.5, "yesterday")}),
          nlohmann::ordered_json{{"red", 1}}}) {
        SCOPED_TRACE(bad.dump());
        store(bad);
        testing::internal::CaptureStderr();
        ColorHistoryService service(defaults);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(service.getRecentColors().empty());
        EXPECT_EQ(said.rfind("[ColorHistoryService] Failed to load history - ", 0), 0u) << said;

        testing::internal::CaptureStderr();
        service.addColor(PickedColor(0, 1, 0, 1));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(defaults.data(key() + QStringLiteral(".unreadable")),
                  QByteArray::fromStdString(bad.dump()));
        EXPECT_EQ(stored().size(), 1u);
    }
}

TEST_F(ColorHistoryServiceTest, TwoServicesOverOneStoreKeepEachOthersColours) {
    ColorHistoryService eyedropper(defaults);
    ColorHistoryService colorsPanel(defaults);
    eyedropper.addColor(PickedColor(1, 0, 0, 1));
    colorsPanel.addColor(PickedColor(0, 0, 1, 1));

    const std::vector<Rgba> both = {{0, 0, 1, 1}, {1, 0, 0, 1}};
    EXPECT_THAT(channels(colorsPanel.getRecentColors()), testing::Pointwise(SameChannels(), both));
    EXPECT_THAT(channels(ColorHistoryService(defaults).getRecentColors()),
                testing::Pointwise(SameChannels(), both));
}

TEST_F(ColorHistoryServiceTest, ThePickerViewModelStartsWithTheStoredHistory) {
    ColorHistoryService(defaults).addUIColor(CodableColor{1.5, 0.5, -1, 1});
    ColorPickerViewModel picker(std::make_shared<ColorHistoryService>(defaults));
    ASSERT_EQ(picker.colorHistory().size(), 1u);
    EXPECT_THAT(channels(picker.colorHistory()),
                testing::Pointwise(SameChannels(), std::vector<Rgba>{{1, 0.5, 0, 1}}));
    EXPECT_EQ(&picker.colorHistoryService()->userDefaults(), &defaults);
}

} // namespace
} // namespace lumadex
