#include "editor/window/ColorsSectionContent.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/backdrop/CustomColorPickerPopover.h"
#include "editor/colors/ColorsPanelEditor.h"
#include "editor/colors/ColorsPanelView.h"
#include "editor/core/EditorViewModel.h"
#include "render/FramedScreenshot.h"

namespace lumadex {

namespace {

// The colours panel's view of the editor: the tool colour through the annotation view model,
// the backdrop's solid colour through the published backdrop, snapshots through the editor.
class EditorColorsHost final : public ColorsPanelEditor {
public:
    explicit EditorColorsHost(EditorViewModel& viewModel) : viewModel_(viewModel) {}

    CodableColor toolColor() const override {
        return viewModel_.annotationVM().toolSettings().color;
    }
    std::optional<CodableColor> backdropSolidColor() const override {
        return viewModel_.backdrop().solidColor;
    }
    bool isBackdropSolid() const override {
        return viewModel_.backdrop().type == BackdropType::solid;
    }
    void updateToolColor(const CodableColor& color) override {
        viewModel_.annotationVM().updateColor(color);
    }
    void setBackdropSolidColor(const CodableColor& color) override {
        BackdropSettings backdrop = viewModel_.backdrop();
        backdrop.solidColor = color;
        backdrop.type = BackdropType::solid;
        viewModel_.setBackdrop(backdrop);
    }
    void saveState() override { viewModel_.saveState(); }

private:
    EditorViewModel& viewModel_;
};

QWidget* customColorEditor(const CustomColorEditorHooks& hooks, QWidget* parent) {
    return new CustomColorPickerPopover(
        Binding<CodableColor>{hooks.color, hooks.changed, hooks.gestureEnded}, hooks.dismiss,
        hooks.apply, parent);
}

} // namespace

QWidget* makeColorsSectionContent(EditorViewModel& viewModel) {
    auto* panel =
        new ColorsPanelView(std::make_unique<EditorColorsHost>(viewModel), viewModel.userDefaults(),
                            customColorEditor, framing::currentColorScheme());
    QObject::connect(&viewModel.annotationVM(), &AnnotationViewModel::toolSettingsChanged, panel,
                     &ColorsPanelView::editorToolColorChanged);
    QObject::connect(&viewModel, &EditorViewModel::backdropChanged, panel,
                     &ColorsPanelView::editorBackdropChanged);
    return panel;
}

} // namespace lumadex
