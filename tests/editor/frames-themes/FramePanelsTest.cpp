// The frame and mockup panels over a real editor view model: what each control stores, the
// clamps, the readouts, which quick button is current, and how many undo steps each gesture
// leaves.
#include "EditorFixture.h"
#include "editor/core/HistoryManager.h"
#include "editor/frames-themes/CornerRadiusSlider.h"
#include "editor/frames-themes/FramePanelView.h"
#include "editor/frames-themes/FrameScaleSlider.h"
#include "editor/frames-themes/FrameStyleSelector.h"
#include "editor/frames-themes/MockupPanelView.h"
#include "editor/frames-themes/PanelControls.h"
#include "editor/frames-themes/ShadowSettingsView.h"
#include "editor/window/FramesThemesContent.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace lumadex::test {
namespace {

class FramePanelsTest : public EditorFixture {
protected:
    void SetUp() override {
        framePanel.reset(static_cast<FramePanelView*>(makeFrameSectionContent(*editor)));
        mockupPanel.reset(static_cast<MockupPanelView*>(makeMockupSectionContent(*editor)));
        framePanel->show();
        mockupPanel->show();
    }

    // The undo steps the editor holds.
    int undoSteps() const { return static_cast<int>(editor->historyManager().undoStack().size()); }

    // A drag: pressed, moved through the positions, released.
    static void drag(QSlider* slider, std::initializer_list<int> positions) {
        slider->setSliderDown(true);
        for (const int position : positions) {
            slider->setValue(position);
        }
        slider->setSliderDown(false);
    }

    FrameScaleSlider& scale() const { return *framePanel->scaleSlider(); }
    CornerRadiusSlider& radius() const { return *mockupPanel->cornerRadius(); }
    ShadowSettingsView& shadow() const { return *mockupPanel->shadow(); }

    std::unique_ptr<EditorViewModel> editor = loadedEditor();
    std::unique_ptr<FramePanelView> framePanel;
    std::unique_ptr<MockupPanelView> mockupPanel;
};

TEST_F(FramePanelsTest, EachStyleClickStoresTheStyleWithOneUndoStep) {
    editor->setFrameStyle(FrameStyle::none);
    EXPECT_TRUE(framePanel->scaleSlider()->isHidden());
    int expectedSteps = undoSteps();
    for (const FrameStyle style : {FrameStyle::macOS, FrameStyle::stack2, FrameStyle::stack2,
                                   FrameStyle::windows, FrameStyle::none}) {
        QTest::mouseClick(framePanel->selector()->button(style), Qt::LeftButton);
        EXPECT_EQ(editor->frameStyle(), style);
        EXPECT_EQ(undoSteps(), ++expectedSteps) << rawValue(style); // also for the same style
        EXPECT_TRUE(framePanel->selector()->button(style)->isSelected());
        EXPECT_EQ(framePanel->scaleSlider()->isHidden(), style == FrameStyle::none);
    }
    // Undo brings the earlier style back, and the grid follows it.
    editor->undo();
    EXPECT_EQ(editor->frameStyle(), FrameStyle::windows);
    EXPECT_TRUE(framePanel->selector()->button(FrameStyle::windows)->isSelected());
    EXPECT_FALSE(framePanel->selector()->button(FrameStyle::none)->isSelected());
}

TEST_F(FramePanelsTest, ScalesAreStoredClampedAndTakeNoUndoStep) {
    editor->setFrameStyle(FrameStyle::macOS);
    const int steps = undoSteps();
    struct Case {
        double written;
        double stored;
    };
    const Case cases[] = {{3, 2}, {0.1, 0.5},   {0.5, 0.5},
                          {2, 2}, {1.25, 1.25}, {std::numeric_limits<double>::quiet_NaN(), 0.5}};
    for (const Case& c : cases) {
        emit scale().valueWritten(c.written);
        EXPECT_EQ(editor->frameScale(), c.stored) << c.written;
    }
    // A drag to both ends writes exactly the range's ends; a quick button its value.
    drag(scale().slider(), {0, 700, FrameScaleSlider::positions});
    EXPECT_EQ(editor->frameScale(), 2.0);
    EXPECT_EQ(scale().readout()->text(), QStringLiteral("200%"));
    scale().slider()->setValue(0);
    EXPECT_EQ(editor->frameScale(), 0.5);
    QTest::mouseClick(scale().quickButtons()[0], Qt::LeftButton);
    EXPECT_EQ(editor->frameScale(), 0.75);
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_EQ(editor->frameStyle(), FrameStyle::macOS);
}

TEST_F(FramePanelsTest, TheScaleReadoutTruncatesAndTheQuickButtonFollows) {
    editor->setFrameStyle(FrameStyle::arc);
    struct Case {
        double scale;
        const char* readout;
        int current; // the quick button shown current, -1 for none
    };
    const Case cases[] = {{0.759, "75%", 0},
                          {1.999, "199%", -1},
                          {0.995, "99%", 1},
                          {0.99, "99%", -1},
                          {1.01, "101%", -1},
                          {1.5, "150%", 2},
                          {std::numeric_limits<double>::infinity(), "200%", -1}};
    for (const Case& c : cases) {
        editor->setFrameScale(c.scale);
        EXPECT_EQ(scale().readout()->text(), QString::fromLatin1(c.readout)) << c.scale;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(scale().quickButtons()[static_cast<std::size_t>(i)]->isCurrent(),
                      i == c.current)
                << c.scale << " button " << i;
        }
    }
}

TEST_F(FramePanelsTest, CornerRadiusIsClampedShownTruncatedAndOneDragIsOneUndoStep) {
    struct Case {
        double written;
        double stored;
    };
    for (const Case c : {Case{-1, 0}, Case{60, 48}, Case{20.5, 20.5}}) {
        emit radius().valueWritten(c.written);
        EXPECT_EQ(editor->mockup().cornerRadius, c.stored) << c.written;
    }
    // A stored value outside the range is shown clamped and stays until it is next written.
    MockupSettings outside = editor->mockup();
    outside.cornerRadius = -5;
    editor->setMockup(outside);
    EXPECT_EQ(radius().readout()->text(), QStringLiteral("0px"));
    EXPECT_EQ(editor->mockup().cornerRadius, -5);

    struct Shown {
        double radius;
        const char* readout;
        int current;
    };
    for (const Shown s : {Shown{47.6, "47px", -1}, Shown{12.5, "12px", 1}, Shown{13, "13px", -1},
                          Shown{0.4, "0px", 0}, Shown{90, "48px", -1}}) {
        MockupSettings mockup = editor->mockup();
        mockup.cornerRadius = s.radius;
        editor->setMockup(mockup);
        EXPECT_EQ(radius().readout()->text(), QString::fromLatin1(s.readout)) << s.radius;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(radius().quickButtons()[static_cast<std::size_t>(i)]->isCurrent(),
                      i == s.current)
                << s.radius << " button " << i;
        }
    }

    const int before = undoSteps();
    // The canvas follows every position of the drag; one snapshot ends it.
    QList<double> seen;
    QObject::connect(editor.get(), &EditorViewModel::mockupChanged,
                     [&] { seen.append(editor->mockup().cornerRadius); });
    drag(radius().slider(), {100, 200, 300});
    EXPECT_EQ(seen, (QList<double>{10, 20, 30}));
    EXPECT_EQ(undoSteps(), before + 1);
    // A key step and a quick button are one step each.
    QTest::keyClick(radius().slider(), Qt::Key_Right);
    EXPECT_EQ(editor->mockup().cornerRadius, 30.1);
    QTest::mouseClick(radius().quickButtons()[2], Qt::LeftButton);
    EXPECT_EQ(editor->mockup().cornerRadius, 24);
    EXPECT_EQ(undoSteps(), before + 3);
}

TEST_F(FramePanelsTest, TheLightGridStoresTheMirrorOfTheClickedCell) {
    struct Case {
        int cell;          // 3 × row + column
        LightSource light; // what is stored
        const char* caption;
    };
    const Case cases[] = {{0, LightSource::bottomRight, "Top Left"},
                          {4, LightSource::center, "Center"},
                          {5, LightSource::left, "Right"},
                          {8, LightSource::topLeft, "Bottom Right"},
                          {8, LightSource::topLeft, "Bottom Right"}};
    MockupSettings on = editor->mockup();
    on.shadowEnabled = true;
    editor->setMockup(on);
    int steps = undoSteps();
    for (const Case& c : cases) {
        QTest::mouseClick(shadow().cell(c.cell), Qt::LeftButton);
        EXPECT_EQ(editor->mockup().lightSource, c.light) << c.cell;
        EXPECT_EQ(shadow().caption()->text(), QString::fromLatin1(c.caption));
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(shadow().cell(i)->isSelected(), i == c.cell) << c.cell << " cell " << i;
        }
        EXPECT_EQ(undoSteps(), ++steps) << c.cell; // the highlighted cell writes again too
    }
    EXPECT_EQ(shadow().cell(0)->toolTip(), QStringLiteral("Top Left"));
}

TEST_F(FramePanelsTest, TheShadowSwitchAndIntensityEachTakeOneStep) {
    MockupSettings start = editor->mockup();
    start.shadowEnabled = true;
    start.shadowIntensity = ShadowIntensity::low;
    start.lightSource = LightSource::top;
    editor->setMockup(start);
    const int before = undoSteps();

    QTest::mouseClick(shadow().intensityButton(ShadowIntensity::high), Qt::LeftButton);
    EXPECT_EQ(editor->mockup().shadowIntensity, ShadowIntensity::high);
    shadow().toggle()->click();
    EXPECT_FALSE(editor->mockup().shadowEnabled);
    EXPECT_TRUE(shadow().details()->isHidden());
    shadow().toggle()->click();
    EXPECT_TRUE(editor->mockup().shadowEnabled);
    EXPECT_FALSE(shadow().details()->isHidden());
    // The hidden controls kept their values.
    EXPECT_EQ(editor->mockup().shadowIntensity, ShadowIntensity::high);
    EXPECT_EQ(editor->mockup().lightSource, LightSource::top);
    EXPECT_TRUE(shadow().intensityButton(ShadowIntensity::high)->isChecked());
    EXPECT_EQ(undoSteps(), before + 3);
}

} // namespace
} // namespace lumadex::test
