#pragma once

#include "editor/window/EditorViewParts.h"

#include <QPointer>
#include <QWidget>

namespace lumadex {

class EditorViewModel;

// The centre of the editor: the canvas, and floating over its top the annotation toolbar (in
// annotation mode, unless its presentation is deferred) above the colour-picker panel (while
// colour picking), 8 apart and 12 below the top. The panels never cover the canvas: it starts
// below their measured height (floatingPanelsHeight), which returns to 0 when the panels close.
class CanvasAreaView : public QWidget {
    Q_OBJECT

public:
    CanvasAreaView(EditorViewModel& viewModel, const EditorViewParts& parts,
                   QWidget* parent = nullptr);

    double floatingPanelsHeight() const { return floatingPanelsHeight_; }
    QWidget* canvas() const { return canvas_; }
    QWidget* annotationPanel() const { return annotationPanel_; }
    QWidget* colorPickerPanel() const { return colorPickerPanel_; }
    QWidget* panelStack() const { return panelStack_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool showsAnnotationPanel() const;
    bool showsColorPicker() const;
    void updatePanels();
    void setFloatingPanelsHeight(double height);
    void arrange();

    EditorViewModel& viewModel_;
    QWidget* canvas_ = nullptr;
    QWidget* panelStack_ = nullptr;
    QPointer<QWidget> annotationPanel_;
    QPointer<QWidget> colorPickerPanel_;
    double floatingPanelsHeight_ = 0;
};

// Stands in for the canvas until one is given: the screenshot at its point size, scaled down
// only when it does not fit; a note while the capture is processed.
class ScreenshotPreview : public QWidget {
    Q_OBJECT

public:
    explicit ScreenshotPreview(EditorViewModel& viewModel, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EditorViewModel& viewModel_;
};

} // namespace lumadex
