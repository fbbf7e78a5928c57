// The tool row, fill modes, visibility, stroke size and the arranging buttons over the real
// annotation view model, driven by real clicks.
#include "editor/annotation-toolbar/AlignmentButtons.h"
#include "editor/annotation-toolbar/AnchoredPopup.h"
#include "editor/annotation-toolbar/AnnotationSizePicker.h"
#include "editor/annotation-toolbar/AnnotationToolButton.h"
#include "editor/annotation-toolbar/AnnotationToolbar.h"
#include "editor/annotation-toolbar/FillModePicker.h"

#include "ToolbarHarness.h"

#include <vector>

namespace lumadex {
namespace {

using test::click;

class ToolButtonsTest : public test::ToolbarTest {};

TEST_F(ToolButtonsTest, TheToolRowSelectsToolsAndShowsTheNextNumber) {
    AnnotationToolbar toolbar(vm, AnnotationToolbar::panelTools());
    toolbar.show();

    std::vector<QString> names;
    for (const AnnotationToolButton* button : toolbar.buttons()) {
        names.push_back(button->objectName());
        EXPECT_GE(button->width(), 30);
        EXPECT_GE(button->height(), 30);
    }
    EXPECT_EQ(names.front(), "annotation.tool.select");
    EXPECT_EQ(names.back(), "annotation.tool.blur");
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[1], "annotation.tool.brush");
    EXPECT_EQ(names[2], "annotation.tool.eraser");

    auto* blur = toolbar.findChild<AnnotationToolButton*>("annotation.tool.blur");
    click(blur);
    EXPECT_EQ(vm.currentTool(), AnnotationTool::blur);
    EXPECT_TRUE(blur->isSelected());
    click(blur); // the current tool stays current
    EXPECT_EQ(vm.currentTool(), AnnotationTool::blur);
    EXPECT_TRUE(blur->isSelected());

    auto* number = toolbar.findChild<AnnotationToolButton*>("annotation.tool.number");
    vm.setNextNumber(12);
    EXPECT_EQ(number->toolTip(), "Number (N) (Next: 12)");
    EXPECT_EQ(number->badgeText(), std::nullopt) << "no badge while another tool is current";
    click(number);
    EXPECT_EQ(number->badgeText(), QString("12"));
    EXPECT_FALSE(blur->isSelected());
    vm.setNextNumber(13);
    EXPECT_EQ(number->badgeText(), QString("13"));
    EXPECT_EQ(toolbar.findChild<AnnotationToolButton*>("annotation.tool.arrow")->toolTip(),
              "Arrow (A)");
}

TEST_F(ToolButtonsTest, FillModesFollowTheToolSettingsAndApplyOnEveryClick) {
    FillModePicker picker(vm);
    picker.show();
    const auto selectedModes = [&] {
        std::vector<FillMode> modes;
        for (const FillModeButton* button : picker.buttons()) {
            if (button->isSelected()) {
                modes.push_back(button->mode());
            }
        }
        return modes;
    };
    EXPECT_EQ(selectedModes(), std::vector<FillMode>{FillMode::stroke});
    EXPECT_EQ(picker.buttons()[2]->toolTip(), "Both");

    int published = 0;
    QObject::connect(&vm, &AnnotationViewModel::toolSettingsChanged, [&] { ++published; });
    click(picker.buttons()[1]);
    EXPECT_EQ(vm.toolSettings().fillMode, FillMode::fill);
    click(picker.buttons()[1]); // the selected mode applies again
    EXPECT_EQ(published, 2);

    // Selecting a circle on the canvas hands its fill mode over; the picker follows.
    place({test::circleNumbered(1, FillMode::both)});
    vm.selectAnnotation(vm.annotations().front());
    EXPECT_EQ(selectedModes(), std::vector<FillMode>{FillMode::both});
}

TEST_F(ToolButtonsTest, TheVisibilityEyeTurnsOrangeWhileHiddenAndBack) {
    VisibilityToggleButton eye(vm);
    eye.show();
    EXPECT_EQ(eye.symbol(), "eye");
    EXPECT_EQ(eye.toolTip(), "Hide annotations");
    click(&eye);
    EXPECT_FALSE(vm.annotationsVisible());
    EXPECT_EQ(eye.symbol(), "eye.slash");
    EXPECT_EQ(eye.toolTip(), "Show annotations");
    EXPECT_EQ(eye.look().foreground, orangeColor());
    click(&eye);
    EXPECT_TRUE(vm.annotationsVisible());
    EXPECT_EQ(eye.symbol(), "eye");
    EXPECT_EQ(eye.look().foreground, primaryColor());
}

TEST_F(ToolButtonsTest, TheSizeListAppliesAndClosesAlsoForTheCurrentSize) {
    AnnotationSizePicker picker(vm);
    picker.show();
    EXPECT_EQ(picker.shortName(), "M");
    EXPECT_EQ(picker.toolTip(), "Medium (4px)");

    place({test::rectangleNumbered(1)});
    vm.selectAnnotation(vm.annotations().front());
    int published = 0;
    QObject::connect(&vm, &AnnotationViewModel::toolSettingsChanged, [&] { ++published; });
    struct Case {
        const char* row;
        double width; // of the selected rectangle afterwards
        std::size_t undoSteps;
    };
    // The second XL is the current size: it still reaches the view model, which publishes
    // the settings again, and the list closes.
    for (const Case& c : {Case{"annotation.size.XL", 8, 2}, Case{"annotation.size.XL", 8, 2},
                          Case{"annotation.size.S", 2, 3}}) {
        SCOPED_TRACE(c.row);
        const int publishedBefore = published;
        click(&picker);
        ASSERT_TRUE(picker.isPopoverShown());
        auto* row = picker.popup()->findChild<StrokeSizeRow*>(c.row);
        click(row);
        EXPECT_FALSE(picker.isPopoverShown());
        EXPECT_EQ(published, publishedBefore + 1);
        EXPECT_EQ(vm.annotations().front().as<RectangleAnnotation>()->strokeWidth, c.width);
        EXPECT_EQ(history->undoStack().size(), c.undoSteps);
    }
    EXPECT_EQ(picker.shortName(), "S");
    EXPECT_EQ(picker.toolTip(), "Small (2px)");

    // The check mark follows a size changed elsewhere while the list is open.
    click(&picker);
    vm.updateStrokeSize(StrokeSize::large);
    std::vector<QString> current;
    for (const StrokeSizeRow* row : picker.popup()->findChildren<StrokeSizeRow*>()) {
        if (row->isCurrent()) {
            current.push_back(row->objectName());
        }
    }
    EXPECT_EQ(current, std::vector<QString>{"annotation.size.L"});
    click(&picker); // the button closes its own list
    EXPECT_FALSE(picker.isPopoverShown());
}

TEST_F(ToolButtonsTest, ArrangingButtonsCallTheViewModelOncePerClick) {
    AlignmentButtonGroup align(vm);
    DistributionButtonGroup distribute(vm);
    align.show();
    distribute.show();

    std::vector<QString> tooltips;
    for (const ArrangeButton* button : align.buttons()) {
        tooltips.push_back(button->toolTip());
        EXPECT_GE(button->width(), 32);
        EXPECT_GE(button->height(), 32);
    }
    for (const ArrangeButton* button : distribute.buttons()) {
        tooltips.push_back(button->toolTip());
    }
    EXPECT_EQ(tooltips,
              (std::vector<QString>{"Align Left", "Align Center Horizontally", "Align Right",
                                    "Align Top", "Align Center Vertically", "Align Bottom",
                                    "Distribute Horizontally", "Distribute Vertically"}));
    // Left to right, with the divider between right and top.
    for (std::size_t i = 1; i < align.buttons().size(); ++i) {
        EXPECT_LT(align.buttons()[i - 1]->x(), align.buttons()[i]->x());
    }
    EXPECT_GT(align.buttons()[3]->x() - align.buttons()[2]->x(),
              align.buttons()[2]->x() - align.buttons()[1]->x());

    // Three boxes at x 0, 100 and 300: spacing them evenly moves the middle one to 150, then
    // aligning their left edges moves all to 0.
    const auto box = [](int n, double x) {
        AnyAnnotation annotation = test::rectangleNumbered(n);
        annotation.as<RectangleAnnotation>()->bounds = QRectF(x, 10 * n, 40, 30);
        return annotation;
    };
    place({box(1, 0), box(2, 100), box(3, 300)});
    selectFirst(3);
    const auto xs = [&] {
        std::vector<double> result;
        for (const AnyAnnotation& annotation : vm.annotations()) {
            result.push_back(annotation.as<RectangleAnnotation>()->bounds.x());
        }
        return result;
    };
    click(distribute.buttons()[0]);
    EXPECT_EQ(xs(), (std::vector<double>{0, 150, 300}));
    click(align.buttons()[0]);
    EXPECT_EQ(xs(), (std::vector<double>{0, 0, 0}));
    const std::size_t steps = history->undoStack().size();
    click(align.buttons()[0]); // aligned already: the call changes nothing and records nothing
    EXPECT_EQ(history->undoStack().size(), steps);
}

} // namespace
} // namespace lumadex
