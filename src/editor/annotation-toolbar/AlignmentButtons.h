#pragma once

#include "editor/annotation-toolbar/ToolbarButton.h"
#include "model/AlignmentGuide.h"

#include <QWidget>
#include <vector>

namespace lumadex {

class AnnotationViewModel;

// A one-shot arranging command: its symbol in a 24-point frame on a 32-point button, a verbatim
// tooltip, no selected look.
class ArrangeButton : public ToolbarButton {
    Q_OBJECT

public:
    ArrangeButton(const QString& symbol, const QString& tooltip, QWidget* parent = nullptr);
};

// A row of arranging buttons on the accent colour at 5 %.
class ArrangeButtonGroup : public QWidget {
    Q_OBJECT

public:
    const std::vector<ArrangeButton*>& buttons() const { return buttons_; }

protected:
    explicit ArrangeButtonGroup(QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

    std::vector<ArrangeButton*> buttons_;
};

// Left, centre, right, a divider, top, centre, bottom: each click calls
// alignSelectedAnnotations with its alignment.
class AlignmentButtonGroup : public ArrangeButtonGroup {
    Q_OBJECT

public:
    explicit AlignmentButtonGroup(AnnotationViewModel& annotationVM, QWidget* parent = nullptr);
};

// Horizontal then vertical: each click calls distributeSelectedAnnotations with its direction.
class DistributionButtonGroup : public ArrangeButtonGroup {
    Q_OBJECT

public:
    explicit DistributionButtonGroup(AnnotationViewModel& annotationVM, QWidget* parent = nullptr);
};

} // namespace lumadex
