#include "editor/window/BackdropSectionContent.h"

#include "editor/backdrop/BackdropEditorHost.h"
#include "editor/backdrop/BackdropPanelView.h"
#include "editor/core/EditorViewModel.h"

namespace lumadex {

namespace {

// The backdrop panels' view of the editor: live writes go straight to the published backdrop,
// snapshots and the backdrop operations to the view model, refusals to its error toast.
class EditorBackdropHost final : public BackdropEditorHost {
public:
    explicit EditorBackdropHost(EditorViewModel& viewModel) : viewModel_(viewModel) {}

    const BackdropSettings& backdrop() const override { return viewModel_.backdrop(); }
    void setBackdropLive(const BackdropSettings& backdrop) override {
        viewModel_.setBackdrop(backdrop);
    }
    void saveState() override { viewModel_.saveState(); }
    void shuffleGradient() override { viewModel_.shuffleGradient(); }
    void updatePattern(const PatternSettings& pattern) override {
        viewModel_.updatePattern(pattern);
    }
    void setBackdropImage(const QByteArray& data) override { viewModel_.setBackdropImage(data); }
    void updateImageBackdropSettings(const ImageBackdropSettings& settings) override {
        viewModel_.updateImageBackdropSettings(settings);
    }
    void showError(const QString& message) override { viewModel_.setErrorMessage(message); }

private:
    EditorViewModel& viewModel_;
};

} // namespace

QWidget* makeBackdropSectionContent(EditorViewModel& viewModel) {
    auto* panel = new BackdropPanelView(std::make_unique<EditorBackdropHost>(viewModel));
    QObject::connect(&viewModel, &EditorViewModel::backdropChanged, panel,
                     &BackdropPanelView::refresh);
    return panel;
}

} // namespace lumadex
