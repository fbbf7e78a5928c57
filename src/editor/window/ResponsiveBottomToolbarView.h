#pragma once

#include <QWidget>

class QAction;
class QMenu;
class QShortcut;
class QToolButton;

namespace lumadex {

class AutoRedactButton;
class BottomToolbarButton;
class EditorViewModel;
class OCRButton;

// The row of editing controls under the canvas: annotation mode, the eyedropper (also on the I
// key), automatic redaction, text recognition and the "More tools" menu (reset, rotation, crop,
// aspect ratios, "Save Theme"). Every look, check and enabled state is read afresh from the
// editor on each of its changes.
class ResponsiveBottomToolbarView : public QWidget {
    Q_OBJECT

public:
    static constexpr int itemSpacing = 12;
    static constexpr int horizontalInset = 16;
    static constexpr int verticalInset = 10;

    explicit ResponsiveBottomToolbarView(EditorViewModel& viewModel, QWidget* parent = nullptr);

    QMenu& moreToolsMenu() const { return *moreToolsMenu_; }

private:
    void buildMoreToolsMenu();
    void refresh();
    void toggleAnnotationMode();
    void toggleCropMode();

    EditorViewModel& viewModel_;
    BottomToolbarButton* annotateButton_;
    BottomToolbarButton* colorPickerButton_;
    QShortcut* colorPickerShortcut_;
    QMenu* moreToolsMenu_;
    QAction* cropAction_ = nullptr;
    QMenu* aspectRatioMenu_ = nullptr;
};

} // namespace lumadex
