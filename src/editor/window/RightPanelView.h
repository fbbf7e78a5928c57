#pragma once

#include "editor/core/RightPanelSection.h"

#include <QWidget>
#include <map>

class QScrollArea;
class QVBoxLayout;

namespace lumadex {

class EditorViewModel;
class ResponsiveCollapsiblePanelView;
class ResponsiveLayoutManager;

// The editor's style column: the five style sections (backdrop, frame, mockup, colours,
// watermark) as collapsible sections in a scroll area, at most one open (the editor's
// expandedPanel), each collapsed one summarised in a line. The panel measures itself when shown
// and on every resize, and its layout manager's mode sets the spacing, paddings and fonts.
class RightPanelView : public QWidget {
    Q_OBJECT

public:
    explicit RightPanelView(EditorViewModel& viewModel, QWidget* parent = nullptr);

    ResponsiveLayoutManager& layoutManager() const { return *layoutManager_; }
    ResponsiveCollapsiblePanelView& section(RightPanelSection section) const {
        return *sections_.at(section);
    }
    QVBoxLayout& sectionStack() const { return *stack_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void measure();
    void applyMode();
    void refresh();
    QWidget* makeContent(RightPanelSection section);

    EditorViewModel& viewModel_;
    ResponsiveLayoutManager* layoutManager_;
    QScrollArea* scrollArea_;
    QVBoxLayout* stack_;
    std::map<RightPanelSection, ResponsiveCollapsiblePanelView*> sections_;
};

// The symbol at the start of each section's header.
QString symbolName(RightPanelSection section);

} // namespace lumadex
