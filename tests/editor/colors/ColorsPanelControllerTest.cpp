// The colours panel's exchange with the editor, against a fake editor that publishes its
// changes back at once as the real one does, and a real colour history over a temporary
// defaults file: what showing the panel, the presets, the recent colours, the fields and the
// custom card write, how many undo snapshots they take and what they record.
#include "editor/colors/ColorsPanelController.h"
#include "editor/colors/ColorHistoryService.h"
#include "editor/colors/ColorPickerViewModel.h"
#include "editor/colors/ColorsPanelEditor.h"
#include "platform/UserDefaults.h"

#include "TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lumadex {
namespace {

using Target = ColorsPanelController::PickerTarget;
using Name = UIColor::Name;

constexpr CodableColor red{1, 0, 0, 1};
constexpr CodableColor oldSolid{0.5, 0.1, 0.1, 1};

// The editor's two colours and the backdrop type, with a count of every write and snapshot.
// Each write is published back to the panel before the call returns.
class FakeEditor final : public ColorsPanelEditor {
public:
    CodableColor tool = red;
    bool solid = false;
    std::optional<CodableColor> solidColor = oldSolid;
    int toolWrites = 0;
    int backdropWrites = 0;
    int snapshots = 0;
    ColorsPanelController* panel = nullptr;

    CodableColor toolColor() const override { return tool; }
    std::optional<CodableColor> backdropSolidColor() const override { return solidColor; }
    bool isBackdropSolid() const override { return solid; }
    void updateToolColor(const CodableColor& color) override {
        ++toolWrites;
        tool = color;
        panel->editorToolColorChanged();
    }
    void setBackdropSolidColor(const CodableColor& color) override {
        ++backdropWrites;
        solidColor = color;
        solid = true;
        panel->editorBackdropChanged();
    }
    void saveState() override { ++snapshots; }
};

class ColorsPanelControllerTest : public testing::Test {
protected:
    ColorsPanelControllerTest() { editor.panel = &panel; }

    std::vector<CodableColor> recorded() const {
        std::vector<CodableColor> colors;
        for (const PickedColor& c : history.getRecentColors()) {
            colors.push_back({c.red(), c.green(), c.blue(), c.alpha()});
        }
        return colors;
    }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    ColorHistoryService history{defaults};
    FakeEditor editor;
    ColorsPanelController panel{editor, history};
};

// What one user road leaves in the editor and the history, starting from a panel shown over a
// gradient backdrop that still holds an old solid colour and a pure red tool colour.
struct RoadCase {
    std::string name;
    std::function<void(ColorsPanelController&)> act;
    int toolWrites;
    int backdropWrites;
    int snapshots;
    bool backdropSolid;
    std::optional<CodableColor> solidColor;
    CodableColor tool;
    std::vector<CodableColor> recorded;
};

void PrintTo(const RoadCase& road, std::ostream* os) {
    *os << road.name;
}

const UIColor white = UIColor::named(Name::white);
const CodableColor whiteRGB{1, 1, 1, 1};
const UIColor teal = UIColor::srgb(0, 0.5, 0.5);
const CodableColor tealRGB{0, 0.5, 0.5, 1};
const UIColor blue = UIColor::srgb(0, 0, 1);
const CodableColor blueRGB{0, 0, 1, 1};

const std::vector<RoadCase>& roads() {
    static const std::vector<RoadCase> cases{
        {"ShowingThePanelWritesNothing", [](auto&) {}, 0, 0, 0, false, oldSolid, red, {}},
        {"BackgroundPresetMakesTheBackdropSolidInOneStep",
         [](auto& p) { p.choosePreset(Target::background, white); },
         0,
         1,
         1,
         true,
         whiteRGB,
         red,
         {whiteRGB}},
        {"TheSamePresetTwiceWritesOnce",
         [](auto& p) {
             p.choosePreset(Target::background, white);
             p.choosePreset(Target::foreground, teal);
             p.choosePreset(Target::background, white);
         },
         1,
         1,
         1,
         true,
         whiteRGB,
         tealRGB,
         {whiteRGB, tealRGB}},
        {"ThePresetAGradientStillHoldsTurnsItSolid",
         [](auto& p) { p.choosePreset(Target::background, UIColor::srgb(oldSolid)); },
         0,
         1,
         1,
         true,
         oldSolid,
         red,
         {oldSolid}},
        {"ForegroundPresetSetsTheToolColourWithoutASnapshot",
         [](auto& p) { p.choosePreset(Target::foreground, teal); },
         1,
         0,
         0,
         false,
         oldSolid,
         tealRGB,
         {tealRGB}},
        {"TheToolsOwnRedAsANamedPresetIsANewValue",
         [](auto& p) { p.choosePreset(Target::foreground, UIColor::named(Name::red)); },
         1,
         0,
         0,
         false,
         oldSolid,
         CodableColor{1, 0.23, 0.19, 1},
         {{1, 0.23, 0.19, 1}}},
        {"ACommittedFieldIsOneStepAndRecorded",
         [](auto& p) { p.commitFieldColor(Target::background, teal); },
         0,
         1,
         1,
         true,
         tealRGB,
         red,
         {tealRGB}},
        {"ARecentColourGoesToTheForegroundEvenWithTheBackgroundCardOpen",
         [](auto& p) {
             p.openPicker(Target::background);
             p.chooseRecentColor(teal);
         },
         1,
         0,
         0,
         false,
         oldSolid,
         tealRGB,
         {}},
        {"ABackgroundDragWritesLiveAndTakesOneSnapshotOnRelease",
         [](auto& p) {
             p.openPicker(Target::background);
             p.pickerColorChanged(UIColor::srgb(0.1, 0.1, 0.1));
             p.pickerColorChanged(UIColor::srgb(0.2, 0.2, 0.2));
             p.pickerColorChanged(blue);
             p.pickerGestureEnded();
         },
         0,
         3,
         1,
         true,
         blueRGB,
         red,
         {}},
        {"AForegroundDragReachesTheEditorOnceOnRelease",
         [](auto& p) {
             p.openPicker(Target::foreground);
             p.pickerColorChanged(UIColor::srgb(0.1, 0.1, 0.1));
             p.pickerColorChanged(blue);
             p.pickerGestureEnded();
         },
         1,
         0,
         0,
         false,
         oldSolid,
         blueRGB,
         {}},
        {"ApplyRecordsTheFinalColourOnceAndClosesTheCard",
         [](auto& p) {
             p.openPicker(Target::background);
             p.pickerColorChanged(teal);
             p.pickerColorChanged(blue);
             p.pickerGestureEnded();
             p.applyPicker(blue);
         },
         0,
         2,
         1,
         true,
         blueRGB,
         red,
         {blueRGB}},
        {"ClosingTheCardKeepsAnUnreleasedColourAndRecordsNothing",
         [](auto& p) {
             p.openPicker(Target::foreground);
             p.pickerColorChanged(blue);
             p.closePicker();
         },
         1,
         0,
         0,
         false,
         oldSolid,
         blueRGB,
         {}},
    };
    return cases;
}

class ColorsPanelRoads : public ColorsPanelControllerTest,
                         public testing::WithParamInterface<RoadCase> {};

TEST_P(ColorsPanelRoads, WriteSnapshotAndRecordOncePerAction) {
    const RoadCase& road = GetParam();
    panel.show();
    road.act(panel);
    EXPECT_EQ(editor.toolWrites, road.toolWrites);
    EXPECT_EQ(editor.backdropWrites, road.backdropWrites);
    EXPECT_EQ(editor.snapshots, road.snapshots);
    EXPECT_EQ(editor.solid, road.backdropSolid);
    EXPECT_EQ(editor.solidColor, road.solidColor);
    EXPECT_EQ(editor.tool, road.tool);
    EXPECT_EQ(recorded(), road.recorded);
    // The echo has settled: showing the panel again adds nothing.
    panel.show();
    EXPECT_EQ(editor.toolWrites + editor.backdropWrites + editor.snapshots,
              road.toolWrites + road.backdropWrites + road.snapshots);
}

INSTANTIATE_TEST_SUITE_P(, ColorsPanelRoads, testing::ValuesIn(roads()),
                         [](const auto& info) { return info.param.name; });

TEST_F(ColorsPanelControllerTest, ShowingCopiesTheEditorsColoursAndKeepsTheBackgroundWithoutOne) {
    EXPECT_EQ(panel.foregroundColor(), UIColor::named(Name::red));
    EXPECT_EQ(panel.backgroundColor(), UIColor::srgb(0.2, 0.2, 0.3));
    panel.show();
    EXPECT_EQ(panel.foregroundColor(), UIColor::srgb(red));
    EXPECT_EQ(panel.backgroundColor(), UIColor::srgb(oldSolid));

    editor.solidColor.reset();
    panel.editorBackdropChanged();
    EXPECT_EQ(panel.backgroundColor(), UIColor::srgb(oldSolid));
}

TEST_F(ColorsPanelControllerTest, ChangesMadeElsewhereAreCopiedInWithoutWritingBack) {
    panel.show();
    editor.tool = tealRGB;
    panel.editorToolColorChanged();
    editor.solidColor = blueRGB;
    panel.editorBackdropChanged();
    EXPECT_EQ(panel.foregroundColor(), teal);
    EXPECT_EQ(panel.backgroundColor(), blue);
    EXPECT_EQ(editor.toolWrites + editor.backdropWrites + editor.snapshots, 0);
    EXPECT_TRUE(recorded().empty());
}

TEST_F(ColorsPanelControllerTest, ANamedPresetStaysNamedAfterTheEditorsEcho) {
    panel.show();
    panel.choosePreset(Target::background, white);
    // The editor holds the components; the panel keeps the preset, so the grid and the next
    // click see the same value.
    EXPECT_EQ(panel.backgroundColor(), white);
    EXPECT_EQ(editor.solidColor, whiteRGB);
}

TEST_F(ColorsPanelControllerTest, TheCardOpensForOneTargetAtATime) {
    std::vector<std::optional<Target>> seen;
    QObject::connect(&panel, &ColorsPanelController::activePickerTargetChanged,
                     [&] { seen.push_back(panel.activePickerTarget()); });
    panel.openPicker(Target::foreground);
    panel.openPicker(Target::foreground);
    panel.openPicker(Target::background);
    panel.closePicker();
    panel.closePicker();
    EXPECT_EQ(seen, (std::vector<std::optional<Target>>{Target::foreground, Target::background,
                                                        std::nullopt}));
}

TEST_F(ColorsPanelControllerTest, SwitchingTheCardMidDragTakesTheReleasedStepFirst) {
    panel.show();
    panel.openPicker(Target::background);
    panel.pickerColorChanged(teal);
    panel.openPicker(Target::foreground);
    EXPECT_EQ(editor.snapshots, 1);
    panel.pickerColorChanged(blue);
    EXPECT_EQ(panel.backgroundColor(), teal);
    EXPECT_EQ(panel.foregroundColor(), blue);
}

TEST_F(ColorsPanelControllerTest, AnEyedropperPickAndAPanelPresetAreBothStoredNewestFirst) {
    // Seven older colours, read by the panel's history before the eyedropper adds one.
    for (int i = 1; i <= 7; ++i) {
        history.addUIColor({i / 10.0, 0, 0, 1});
    }
    auto eyedropperHistory = std::make_shared<ColorHistoryService>(defaults);
    ColorPickerViewModel eyedropper(eyedropperHistory);
    eyedropper.startColorPicking();
    eyedropper.setCurrentColor(PickedColor(0, 0.5, 0, 1));
    ASSERT_TRUE(eyedropper.handleClick());

    panel.show();
    panel.choosePreset(Target::background, teal);

    const std::vector<CodableColor> stored = [&] {
        std::vector<CodableColor> colors;
        for (const PickedColor& c : ColorHistoryService(defaults).getRecentColors()) {
            colors.push_back({c.red(), c.green(), c.blue(), c.alpha()});
        }
        return colors;
    }();
    ASSERT_EQ(stored.size(), 8u);
    EXPECT_EQ(stored[0], tealRGB);
    EXPECT_EQ(stored[1], (CodableColor{0, 0.5, 0, 1}));
    EXPECT_EQ(stored[2], (CodableColor{0.7, 0, 0, 1}));
    EXPECT_EQ(stored[7], (CodableColor{0.2, 0, 0, 1})) << "the oldest one is dropped";
}

} // namespace
} // namespace lumadex
