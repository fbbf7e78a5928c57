#pragma once

#include "editor/annotation-editing/AnnotationTool.h"

#include <QWidget>
#include <vector>

namespace lumadex {

class AnnotationToolButton;
class AnnotationViewModel;

// The row of tool buttons, in the order given; the current tool shows the selected look and a
// click selects the button's tool through the view model, also when it is already current.
// Follows the view model's current tool and next number.
class AnnotationToolbar : public QWidget {
    Q_OBJECT

public:
    // The panel's order: select, brush, eraser, arrow, measurement, rectangle, circle, text,
    // number, highlighter, blur.
    static const std::vector<AnnotationTool>& panelTools();

    AnnotationToolbar(AnnotationViewModel& annotationVM, std::vector<AnnotationTool> tools,
                      QWidget* parent = nullptr);

    const std::vector<AnnotationToolButton*>& buttons() const { return buttons_; }

private:
    void refresh();

    AnnotationViewModel& annotationVM_;
    std::vector<AnnotationToolButton*> buttons_;
};

} // namespace lumadex
