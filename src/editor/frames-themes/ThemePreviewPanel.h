#pragma once

#include "model/Theme.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QScrollArea;
class QToolButton;

namespace lumadex {

class ThemePreviewItem;

// What the theme panel reads of the editor and how it applies a preset.
struct ThemePanelBindings {
    std::function<QImage()> screenshot;
    std::function<std::optional<QString>()> currentPresetThemeId;
    std::function<void(const PresetTheme&)> applyPresetTheme;
};

// The collapsible column of the twelve built-in presets at the editor's leading edge: 72 wide
// for the list and a 12-wide strip with a chevron that folds it away and back (84 or 12 in
// all). A click on a thumbnail applies its preset; the preset the editor holds is marked.
class ThemePreviewPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int expandedWidth = 72;
    static constexpr int toggleButtonWidth = 12;

    explicit ThemePreviewPanel(ThemePanelBindings bindings, QWidget* parent = nullptr);

    // Reads the editor's screenshot and preset again.
    void refresh();
    // The window asks to fold the panel away (a narrow window); unfolding is the user's.
    void setAutoCollapse(bool collapse);

    // Lays a scroll-position bar over the list's trailing edge; `update` receives the list's
    // content height, visible height and scroll offset whenever one of them changes.
    using ScrollValues = std::function<void(double content, double visible, double offset)>;
    void setScrollIndicator(QWidget* indicator, ScrollValues update);

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    const std::vector<ThemePreviewItem*>& items() const { return items_; }
    QToolButton* toggle() const { return toggle_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeScrollIndicator();

    ThemePanelBindings bindings_;
    QScrollArea* scroll_ = nullptr;
    QWidget* indicator_ = nullptr;
    ScrollValues updateIndicator_;
    QWidget* column_;
    QToolButton* toggle_;
    std::vector<ThemePreviewItem*> items_;
    bool expanded_ = true;
};

} // namespace lumadex
