#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

namespace lumadex {

// The size class of the editor window.
enum class WindowLayoutMode { compact, standard, large };

// The editor window's size class and panel flags. Nothing assigns them after creation, so the
// editor is laid out large with both panels kept open. GUI thread only.
class WindowLayoutManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(WindowLayoutMode currentMode READ currentMode WRITE setCurrentMode NOTIFY
                   currentModeChanged)
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged)
    Q_PROPERTY(
        double windowHeight READ windowHeight WRITE setWindowHeight NOTIFY windowHeightChanged)
    Q_PROPERTY(bool shouldAutoCollapseRightPanel READ shouldAutoCollapseRightPanel WRITE
                   setShouldAutoCollapseRightPanel NOTIFY shouldAutoCollapseRightPanelChanged)
    Q_PROPERTY(bool shouldAutoCollapseThemePanel READ shouldAutoCollapseThemePanel WRITE
                   setShouldAutoCollapseThemePanel NOTIFY shouldAutoCollapseThemePanelChanged)
    Q_PROPERTY(bool useFloatingPanels READ useFloatingPanels WRITE setUseFloatingPanels NOTIFY
                   useFloatingPanelsChanged)

public:
    using QObject::QObject;

    // The process's manager, made on first use.
    static WindowLayoutManager& shared();

    WindowLayoutMode currentMode() const { return currentMode_; }
    double windowWidth() const { return windowWidth_; }
    double windowHeight() const { return windowHeight_; }
    bool shouldAutoCollapseRightPanel() const { return shouldAutoCollapseRightPanel_; }
    bool shouldAutoCollapseThemePanel() const { return shouldAutoCollapseThemePanel_; }
    bool useFloatingPanels() const { return useFloatingPanels_; }
    void setCurrentMode(WindowLayoutMode value);
    void setWindowWidth(double value);
    void setWindowHeight(double value);
    void setShouldAutoCollapseRightPanel(bool value);
    void setShouldAutoCollapseThemePanel(bool value);
    void setUseFloatingPanels(bool value);

signals:
    void currentModeChanged();
    void windowWidthChanged();
    void windowHeightChanged();
    void shouldAutoCollapseRightPanelChanged();
    void shouldAutoCollapseThemePanelChanged();
    void useFloatingPanelsChanged();

private:
    WindowLayoutMode currentMode_ = WindowLayoutMode::large;
    double windowWidth_ = 1200;
    double windowHeight_ = 800;
    bool shouldAutoCollapseRightPanel_ = false;
    bool shouldAutoCollapseThemePanel_ = false;
    bool useFloatingPanels_ = false;
};

// The size class of the right-hand style panel.
enum class LayoutMode { full, compact, minimal };

// The optional parts of the style panel.
enum class LayoutElement {
    panelLabels,
    sliderValues,
    colorHistory,
    effectDescriptions,
    themeDescriptions,
    dividers,
    secondaryControls,
};

// full: all seven; compact: labels, slider values and dividers; minimal: slider values only.
std::vector<LayoutElement> visibleElements(LayoutMode mode);

// The right-hand panel's size class, chosen from its measured width. GUI thread only.
class ResponsiveLayoutManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        LayoutMode currentMode READ currentMode WRITE setCurrentMode NOTIFY currentModeChanged)
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY
                   availableWidthChanged)
    Q_PROPERTY(double availableHeight READ availableHeight WRITE setAvailableHeight NOTIFY
                   availableHeightChanged)

public:
    static constexpr double fullWidth = 280;
    static constexpr double compactWidth = 200;

    using QObject::QObject;

    LayoutMode currentMode() const { return currentMode_; }
    double availableWidth() const { return availableWidth_; }
    double availableHeight() const { return availableHeight_; }
    void setCurrentMode(LayoutMode value);
    void setAvailableWidth(double value);
    void setAvailableHeight(double value);

    // Records the size and chooses the mode by the width: full from 280, compact from 200,
    // minimal below that and for a width that is not a number. Three notifications every call.
    void updateLayout(double width, double height);

signals:
    void currentModeChanged();
    void availableWidthChanged();
    void availableHeightChanged();

private:
    LayoutMode currentMode_ = LayoutMode::full;
    double availableWidth_ = 280;
    double availableHeight_ = 600;
};

// Size classes of a toolbar of tool buttons; declared for the toolbar that will use them.
enum class ToolbarLayoutMode { full, compact, narrow, minimal };
enum class ColorPickerMode { full, compact, minimal };
enum class SizePickerMode { buttons, dropdown };

// One toolbar button; items are the same item when their ids are.
struct ToolbarItem {
    QString id;
    QString icon;
    QString title;
    std::optional<QString> shortcut;

    bool operator==(const ToolbarItem& other) const { return id == other.id; }
};

// A toolbar's size class and overflow; nothing in the editor creates one yet.
class ResponsiveToolbarManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(ToolbarLayoutMode currentMode MEMBER currentMode NOTIFY changed)
    Q_PROPERTY(double availableWidth MEMBER availableWidth NOTIFY changed)
    Q_PROPERTY(ColorPickerMode colorPickerMode MEMBER colorPickerMode NOTIFY changed)
    Q_PROPERTY(SizePickerMode sizePickerMode MEMBER sizePickerMode NOTIFY changed)
    Q_PROPERTY(bool isToolsOverflowing MEMBER isToolsOverflowing NOTIFY changed)
    Q_PROPERTY(std::vector<ToolbarItem> overflowItems MEMBER overflowItems NOTIFY changed)

public:
    using QObject::QObject;

    ToolbarLayoutMode currentMode = ToolbarLayoutMode::full;
    double availableWidth = 0;
    ColorPickerMode colorPickerMode = ColorPickerMode::full;
    SizePickerMode sizePickerMode = SizePickerMode::buttons;
    bool isToolsOverflowing = false;
    std::vector<ToolbarItem> overflowItems;

signals:
    void changed();
};

} // namespace lumadex
