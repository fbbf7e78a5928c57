#pragma once

#include <QWidget>
#include <memory>

namespace lumadex {

class AnnotationKeyboardHandler;
class EditorViewModel;

// The editor window's root view: the loaded screenshot at its point size from the top-left
// corner, scaled down only when it does not fit. A processing state shows a short note instead.
// While it is shown, the annotation keyboard shortcuts watch the key presses of its window.
class EditorView : public QWidget {
    Q_OBJECT

public:
    explicit EditorView(std::shared_ptr<EditorViewModel> viewModel, QWidget* parent = nullptr);

    EditorViewModel& viewModel() const { return *viewModel_; }
    // Made the first time the view is shown; none before.
    AnnotationKeyboardHandler* keyboardHandler() const { return keyboardHandler_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::shared_ptr<EditorViewModel> viewModel_;
    AnnotationKeyboardHandler* keyboardHandler_ = nullptr;
};

} // namespace lumadex
