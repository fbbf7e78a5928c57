#pragma once

#include <QWidget>
#include <memory>

namespace lumadex {

class EditorViewModel;

// The editor window's root view: the loaded screenshot at its point size from the top-left
// corner, scaled down only when it does not fit. A processing state shows a short note instead.
class EditorView : public QWidget {
    Q_OBJECT

public:
    explicit EditorView(std::shared_ptr<EditorViewModel> viewModel, QWidget* parent = nullptr);

    EditorViewModel& viewModel() const { return *viewModel_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<EditorViewModel> viewModel_;
};

} // namespace lumadex
