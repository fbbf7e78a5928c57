#pragma once

#include "capture/CaptureAction.h"
#include "editor/annotation-editing/AnnotationTool.h"
#include "model/CodableColor.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace lumadex {

class AnnotationViewModel;

// The compact floating bar beside an adjustable selection: tool buttons, colour swatches, the
// four capture actions (copy, save, pin, recognise text), cancel and done, in one row. It owns
// no state: the highlighted tool and swatch follow the annotation view model, tool and swatch
// clicks go to the view model, and every other button to the callbacks it was built with.
// Buttons show symbols only; their titles are tooltips.
class CaptureToolbarView : public QWidget {
    Q_OBJECT

public:
    // Takes copy, save, pin or ocr; never edit (done calls onConfirm).
    using ActionCallback = std::function<void(CaptureAction)>;

    CaptureToolbarView(AnnotationViewModel& annotationVM, ActionCallback onAction,
                       std::function<void()> onCancel, std::function<void()> onConfirm,
                       std::vector<AnnotationTool> tools, std::vector<CodableColor> swatches,
                       QWidget* parent = nullptr);

    // What the region selection offers: rectangle, circle, arrow, measurement, brush, text,
    // number and blur; red, orange, yellow, green, blue, black and white.
    static std::vector<AnnotationTool> selectionTools();
    static std::vector<CodableColor> selectionSwatches();
    // The bar's own symbol for each tool (for the brush it differs from the editor's).
    static QString symbolName(AnnotationTool tool);

    // Buttons by identifier: "captureToolbar.tool.<tool>", "captureToolbar.swatch.<index>",
    // "captureToolbar.copy", ".save", ".pin", ".ocr", ".cancel", ".done".
    QAbstractButton* button(const QString& identifier) const;
    // Whether a tool button or swatch shows as selected.
    bool isHighlighted(const QString& identifier) const;
    int separatorCount() const { return separatorCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addSeparator();
    void refresh();

    AnnotationViewModel& annotationVM_;
    std::vector<AnnotationTool> tools_;
    std::vector<CodableColor> swatches_;
    int separatorCount_ = 0;
};

} // namespace lumadex
