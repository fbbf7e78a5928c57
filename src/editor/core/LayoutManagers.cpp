#include "editor/core/LayoutManagers.h"

namespace lumadex {

WindowLayoutManager& WindowLayoutManager::shared() {
    static WindowLayoutManager manager;
    return manager;
}

// clang-format off
void WindowLayoutManager::setCurrentMode(WindowLayoutMode value) { currentMode_ = value; emit currentModeChanged(); }
void WindowLayoutManager::setWindowWidth(double value) { windowWidth_ = value; emit windowWidthChanged(); }
void WindowLayoutManager::setWindowHeight(double value) { windowHeight_ = value; emit windowHeightChanged(); }
void WindowLayoutManager::setShouldAutoCollapseRightPanel(bool value) { shouldAutoCollapseRightPanel_ = value; emit shouldAutoCollapseRightPanelChanged(); }
void WindowLayoutManager::setShouldAutoCollapseThemePanel(bool value) { shouldAutoCollapseThemePanel_ = value; emit shouldAutoCollapseThemePanelChanged(); }
void WindowLayoutManager::setUseFloatingPanels(bool value) { useFloatingPanels_ = value; emit useFloatingPanelsChanged(); }
void ResponsiveLayoutManager::setCurrentMode(LayoutMode value) { currentMode_ = value; emit currentModeChanged(); }
void ResponsiveLayoutManager::setAvailableWidth(double value) { availableWidth_ = value; emit availableWidthChanged(); }
void ResponsiveLayoutManager::setAvailableHeight(double value) { availableHeight_ = value; emit availableHeightChanged(); }
// clang-format on

std::vector<LayoutElement> visibleElements(LayoutMode mode) {
    using enum LayoutElement;
    switch (mode) {
    case LayoutMode::full:
        return {panelLabels,       sliderValues, colorHistory,     effectDescriptions,
                themeDescriptions, dividers,     secondaryControls};
    case LayoutMode::compact:
        return {panelLabels, sliderValues, dividers};
    case LayoutMode::minimal:
        return {sliderValues};
    }
    return {};
}

void ResponsiveLayoutManager::updateLayout(double width, double height) {
    setAvailableWidth(width);
    setAvailableHeight(height);
    // Comparisons with NaN are false, so a width that is not a number ends up minimal.
    if (width >= fullWidth) {
        setCurrentMode(LayoutMode::full);
    } else if (width >= compactWidth) {
        setCurrentMode(LayoutMode::compact);
    } else {
        setCurrentMode(LayoutMode::minimal);
    }
}

} // namespace lumadex
