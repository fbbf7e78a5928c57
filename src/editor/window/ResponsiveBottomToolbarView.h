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
class SaveThemeSheet;
class ThemeViewModel;

// The row of editing controls under the canvas: annotation mode, the eyedropper (also on the I
// key), automatic redaction, text recognition and the "More tools" menu (reset, rotation, crop,
// aspect ratios, "Save Theme", which presents the save-theme sheet over the toolbar's own theme
// model and store on the editor's defaults). Every look, check and enabled state is read afresh
// from the editor on each of its changes.
class ResponsiveBottomToolbarView : public QWidget {
    Q_OBJECT

public:
    static constexpr int itemSpacing = 12;
    static constexpr int horizontalInset = 16;
    static constexpr int verticalInset = 10;

    explicit ResponsiveBottomToolbarView(EditorViewModel& viewModel, QWidget* parent = nullptr);

    QMenu& moreToolsMenu() const { return *moreToolsMenu_; }
    ThemeViewModel& themeVM() const { return *themeVM_; }
    // Presents the save-theme sheet over the editor's current style.
    SaveThemeSheet* showSaveThemeSheet();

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
    ThemeViewModel* themeVM_;
};

} // namespace lumadex
