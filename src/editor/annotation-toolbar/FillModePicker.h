#pragma once

#include "editor/annotation-toolbar/ToolbarButton.h"
#include "model/AnnotationKinds.h"

#include <QWidget>
#include <vector>

namespace lumadex {

class AnnotationViewModel;

// One fill mode: "square", "square.fill" or "square.inset.filled" in a 24-point frame, the
// selected look or a faint grey border, tooltip "Stroke", "Fill" or "Both" (shown verbatim).
class FillModeButton : public ToolbarButton {
    Q_OBJECT

public:
    explicit FillModeButton(FillMode mode, QWidget* parent = nullptr);

    FillMode mode() const { return mode_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    static QString symbolName(FillMode mode);

private:
    FillMode mode_;
    bool selected_ = false;
};

// The three fill modes in the order stroke, fill, both; the tool settings' mode is selected
// and a click applies a mode through the view model, also the one already selected.
class FillModePicker : public QWidget {
    Q_OBJECT

public:
    explicit FillModePicker(AnnotationViewModel& annotationVM, QWidget* parent = nullptr);

    const std::vector<FillModeButton*>& buttons() const { return buttons_; }

private:
    void refresh();

    AnnotationViewModel& annotationVM_;
    std::vector<FillModeButton*> buttons_;
};

// The eye at the end of the panel: "eye" while the annotations show, "eye.slash" in orange on
// an orange frame while they are hidden; a click toggles them through the view model.
class VisibilityToggleButton : public ToolbarButton {
    Q_OBJECT

public:
    explicit VisibilityToggleButton(AnnotationViewModel& annotationVM, QWidget* parent = nullptr);

private:
    void refresh();

    AnnotationViewModel& annotationVM_;
};

} // namespace lumadex
