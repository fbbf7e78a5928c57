// What the context part of the row shows for each tool and selection, and the blur intensity
// slider against the real view model and its undo log.
#include "editor/annotation-toolbar/AlignmentButtons.h"
#include "editor/annotation-toolbar/BlurIntensitySlider.h"
#include "editor/annotation-toolbar/FillModePicker.h"
#include "editor/annotation-toolbar/FloatingAnnotationConditionalTools.h"

#include "ToolbarHarness.h"

#include <QSlider>
#include <algorithm>
#include <string>
#include <vector>

namespace lumadex {
namespace {

using test::click;

class ConditionalToolsTest : public test::ToolbarTest {
protected:
    // The groups shown, left to right, as "fill", "blur", "align", "distribute".
    std::vector<std::string> shownGroups(const FloatingAnnotationConditionalTools& tools) const {
        std::vector<std::pair<int, std::string>> shown;
        const auto add = [&](QWidget* control, const char* name) {
            if (control->isVisibleTo(&tools)) {
                shown.emplace_back(control->mapTo(&tools, QPoint()).x(), name);
            }
        };
        add(tools.fillModePicker(), "fill");
        add(tools.blurSlider(), "blur");
        add(tools.alignmentGroup(), "align");
        add(tools.distributionGroup(), "distribute");
        std::ranges::sort(shown);
        std::vector<std::string> names;
        for (const auto& [x, name] : shown) {
            names.push_back(name);
        }
        return names;
    }
};

TEST_F(ConditionalToolsTest, ShowsEachGroupForItsContextInAFixedOrder) {
    struct Case {
        const char* name;
        AnnotationTool tool;
        std::vector<AnyAnnotation> placed;
        std::size_t selected;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"rectangle tool, nothing selected", AnnotationTool::rectangle, {}, 0, {"fill"}},
        {"circle tool, nothing selected", AnnotationTool::circle, {}, 0, {"fill"}},
        {"one blur region selected", AnnotationTool::select, {test::blurNumbered(1)}, 1, {"blur"}},
        {"two selected",
         AnnotationTool::select,
         {test::rectangleNumbered(1), test::rectangleNumbered(2)},
         2,
         {"align"}},
        {"three selected",
         AnnotationTool::select,
         {test::rectangleNumbered(1), test::rectangleNumbered(2), test::rectangleNumbered(3)},
         3,
         {"align", "distribute"}},
        {"rectangle tool with three selected",
         AnnotationTool::rectangle,
         {test::rectangleNumbered(1), test::rectangleNumbered(2), test::rectangleNumbered(3)},
         3,
         {"fill", "align", "distribute"}},
        {"arrow tool, nothing selected", AnnotationTool::arrow, {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnnotationViewModel model(new AnnotationHistoryService());
        FloatingAnnotationConditionalTools tools(model);
        tools.show();
        model.selectTool(c.tool);
        for (const AnyAnnotation& annotation : c.placed) {
            model.addAnnotation(annotation);
        }
        if (c.selected > 0) {
            QSet<QUuid> ids;
            for (std::size_t i = 0; i < c.selected; ++i) {
                ids.insert(model.annotations()[i].id());
            }
            model.selectAnnotation(model.annotations().front());
            model.setSelectedAnnotations(ids);
        }
        QApplication::processEvents();
        EXPECT_EQ(shownGroups(tools), c.shown);
        if (c.shown.empty()) {
            EXPECT_EQ(tools.sizeHint().width(), 0);
        }
    }
}

TEST_F(ConditionalToolsTest, TheBlurSliderStepsTheSelectedRegionAndFollowsUndo) {
    FloatingAnnotationConditionalTools tools(vm);
    tools.show();
    place({test::blurNumbered(1, BlurType::pixelate, 0.5)});
    vm.selectAnnotation(vm.annotations().front());
    BlurIntensitySlider* slider = tools.blurSlider();
    EXPECT_EQ(slider->slider()->value(), slider->slider()->maximum() / 2);
    EXPECT_EQ(slider->percentageText(), "50%");
    EXPECT_EQ(slider->symbolName(), "square.grid.3x3");

    const std::size_t before = history->undoStack().size();
    slider->slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd); // one step, as a key
    EXPECT_DOUBLE_EQ(vm.annotations().front().as<BlurAnnotation>()->intensity, 0.55);
    EXPECT_EQ(slider->percentageText(), "55%");
    EXPECT_EQ(history->undoStack().size(), before + 1);

    // Undo moves the knob back and records nothing new.
    vm.applyUndo(*history->undo());
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(vm.annotations().front().as<BlurAnnotation>()->intensity, 0.5);
    EXPECT_EQ(slider->percentageText(), "50%");
    EXPECT_EQ(slider->slider()->value(), 10);
    EXPECT_EQ(history->undoStack().size(), before);

    // A stored value between steps is shown as it is and is not rounded back into the region.
    BlurAnnotation between = *vm.annotations().front().as<BlurAnnotation>();
    between.intensity = 0.333;
    vm.updateAnnotation(between);
    EXPECT_EQ(slider->percentageText(), "33%");
    EXPECT_DOUBLE_EQ(vm.annotations().front().as<BlurAnnotation>()->intensity, 0.333);
    EXPECT_EQ(history->undoStack().size(), before + 1) << "only the outside change is recorded";
}

TEST_F(ConditionalToolsTest, TheBlurSliderShowsTheTypeAndTheWholePercentage) {
    struct Case {
        BlurType type;
        double intensity;
        const char* symbol;
        const char* text;
    };
    for (const Case& c : {Case{BlurType::gaussian, 0, "drop.halffull", "0%"},
                          Case{BlurType::pixelate, 1, "square.grid.3x3", "100%"},
                          Case{BlurType::solid, 0.999, "rectangle.fill", "99%"}}) {
        std::vector<BlurAnnotation> reported;
        BlurIntensitySlider slider(test::blurNumbered(1, c.type, c.intensity),
                                   [&](const BlurAnnotation& a) { reported.push_back(a); });
        EXPECT_EQ(slider.symbolName(), c.symbol);
        EXPECT_EQ(slider.percentageText(), c.text);
        EXPECT_TRUE(reported.empty()) << "showing a region reports nothing";
    }
}

} // namespace
} // namespace lumadex
