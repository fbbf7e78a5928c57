#pragma once

#include "editor/annotation-editing/AnnotationTool.h"
#include "editor/annotation-toolbar/ToolbarButton.h"

#include <optional>

namespace lumadex {

// One tool of the annotation toolbar: its symbol (the text tool a bold serif "T") in a 28-point
// frame, the selected look while it is the current tool, and for the number tool the next
// number on an accent badge at the frame's top-right corner while selected. Identified as
// "annotation.tool." + the tool's id; the tooltip is "Title (K)", plus " (Next: n)" for the
// number tool. A click always emits clicked: the toolbar selects the tool again.
class AnnotationToolButton : public ToolbarButton {
    Q_OBJECT

public:
    explicit AnnotationToolButton(AnnotationTool tool, QWidget* parent = nullptr);

    AnnotationTool tool() const { return tool_; }
    bool isSelected() const { return selected_; }
    const std::optional<qint64>& nextNumber() const { return nextNumber_; }
    void setState(bool selected, std::optional<qint64> nextNumber);

    // The badge's text, or nothing when no badge is shown.
    std::optional<QString> badgeText() const;
    static QString tooltip(AnnotationTool tool, std::optional<qint64> nextNumber);

protected:
    void paintLabel(QPainter& painter, const QRectF& iconFrame) override;

private:
    AnnotationTool tool_;
    bool selected_ = false;
    std::optional<qint64> nextNumber_;
};

} // namespace lumadex
