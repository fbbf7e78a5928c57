#include "editor/annotation-toolbar/AnnotationToolbar.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-toolbar/AnnotationToolButton.h"

#include <QHBoxLayout>

namespace lumadex {

const std::vector<AnnotationTool>& AnnotationToolbar::panelTools() {
    using enum AnnotationTool;
    static const std::vector<AnnotationTool> tools{select,      brush,       eraser, arrow,
                                                   measurement, rectangle,   circle, text,
                                                   number,      highlighter, blur};
    return tools;
}

AnnotationToolbar::AnnotationToolbar(AnnotationViewModel& annotationVM,
                                     std::vector<AnnotationTool> tools, QWidget* parent)
    : QWidget(parent), annotationVM_(annotationVM) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (const AnnotationTool tool : tools) {
        auto* button = new AnnotationToolButton(tool, this);
        connect(button, &QAbstractButton::clicked, this,
                [this, tool] { annotationVM_.selectTool(tool); });
        row->addWidget(button);
        buttons_.push_back(button);
    }
    connect(&annotationVM_, &AnnotationViewModel::currentToolChanged, this,
            &AnnotationToolbar::refresh);
    connect(&annotationVM_, &AnnotationViewModel::nextNumberChanged, this,
            &AnnotationToolbar::refresh);
    refresh();
}

void AnnotationToolbar::refresh() {
    for (AnnotationToolButton* button : buttons_) {
        button->setState(button->tool() == annotationVM_.currentTool(), annotationVM_.nextNumber());
    }
}

} // namespace lumadex
