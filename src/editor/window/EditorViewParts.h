#pragma once

#include "model/ToastData.h"

#include <QWidget>
#include <functional>

namespace lumadex {

class EditorViewModel;
class OCRViewModel;

// The widgets and windows the editor's root view hosts but may not build itself: they live in
// folders beside or above this one. The window's builder fills in what exists; a missing widget
// leaves its place empty (the canvas place then shows the screenshot), a missing action does
// nothing.
struct EditorViewParts {
    using WidgetFactory = std::function<QWidget*(EditorViewModel&)>;

    // The canvas with its zoom and scrolling; it takes the canvas area under the floating panels.
    WidgetFactory canvas;
    // The floating annotation toolbar; onExit leaves annotation mode. The canvas area sets its
    // maximum width to follow the canvas.
    std::function<QWidget*(EditorViewModel&, std::function<void()> onExit)> annotationPanel;
    // The floating colour-picker panel, shown while colour picking is on.
    WidgetFactory colorPickerPanel;
    // The zoom percentage control in the top toolbar.
    WidgetFactory zoomControl;
    // The places around the centre column.
    WidgetFactory themePanel;
    WidgetFactory batchQueue;
    WidgetFactory batchToolbar;
    // Presents the batch export sheets on the window of `host` while the batch view model asks.
    std::function<void(EditorViewModel&, QWidget& host)> batchSheets;
    WidgetFactory bottomToolbar;
    WidgetFactory rightPanel;
    // Opens the export options below `anchor`; `showToast` reports the outcome in the window.
    std::function<void(EditorViewModel&, QWidget* anchor,
                       std::function<void(const ToastData&)> showToast)>
        presentExportOptions;
    // The text-recognition results shown as a sheet while the OCR view model's showResultsPanel
    // is true; `close` hides the sheet. None: no sheet.
    std::function<QWidget*(OCRViewModel&, std::function<void()> close)> ocrResultsPanel;
    // Opens the history window, or brings it forward.
    std::function<void()> showHistory;
};

} // namespace lumadex
