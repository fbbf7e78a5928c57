// Colour picking on and off, reported once per change to the editor's callback.
#include "editor/colors/ColorPickerViewModel.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(ColorPickerViewModelTest, StartAndStopReportOnlyRealChanges) {
    ColorPickerViewModel picker;
    std::vector<bool> reported;
    picker.stopColorPicking(); // no callback yet, nothing to stop
    picker.onModeChanged = [&](bool on) { reported.push_back(on); };
    picker.stopColorPicking();
    picker.startColorPicking();
    picker.startColorPicking();
    EXPECT_TRUE(picker.isColorPickingMode());
    picker.stopColorPicking();
    EXPECT_FALSE(picker.isColorPickingMode());
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace lumadex
