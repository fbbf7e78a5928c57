#pragma once

#include "editor/core/EditorExport.h"
#include "editor/window/CopyState.h"

#include <QFuture>
#include <QPushButton>
#include <functional>
#include <memory>

namespace lumadex {

class DelayClock;
class DelayedCall;
class EditorViewModel;
class ToastModifier;

// The editor operations the copy and pin buttons start; by default the view model's own.
struct DeliveryOperations {
    std::function<QFuture<ExportResult>()> copy;
    std::function<QFuture<void>()> pin;

    static DeliveryOperations of(EditorViewModel& viewModel);
};

// "Copy Image": renders the edit onto the clipboard and shows its progress in its label
// ("Exporting...", "Copied!" for 2 s, "Failed" for 3 s) and the outcome in the window's toast.
// A new copy cancels the previous one's remaining steps; once the button is hidden its copy
// changes nothing and clicks do nothing. It has no key of its own: Ctrl+C belongs to the menu bar.
class CopyToPNGButton : public QPushButton {
    Q_OBJECT

public:
    static constexpr double successSeconds = 2.0;
    static constexpr double failureSeconds = 3.0;

    CopyToPNGButton(EditorViewModel& viewModel, ToastModifier& toast, DelayClock& clock,
                    std::function<QFuture<ExportResult>()> copy, QWidget* parent = nullptr);
    ~CopyToPNGButton() override;

    const CopyState& copyState() const { return copyState_; }
    void performCopy();

signals:
    void copyStateChanged();

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setCopyState(CopyState state);
    void finish(const ExportResult& result);
    void refresh();

    EditorViewModel& viewModel_;
    ToastModifier& toast_;
    DelayClock& clock_;
    std::function<QFuture<ExportResult>()> copy_;
    CopyState copyState_;
    int task_ = 0; // the running copy's number; a new copy or hiding moves it on
    std::unique_ptr<DelayedCall> reset_;
    bool isActive_ = true;
};

// "Pin": renders the edit into a floating window on the desktop. The view model reports a
// failure in its error message; the button's success toast shows only when none is set.
class PinToDesktopButton : public QPushButton {
    Q_OBJECT

public:
    PinToDesktopButton(EditorViewModel& viewModel, ToastModifier& toast,
                       std::function<QFuture<void>()> pin, QWidget* parent = nullptr);

    bool isPinning() const { return isPinning_; }
    void performPin();

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    EditorViewModel& viewModel_;
    ToastModifier& toast_;
    std::function<QFuture<void>()> pin_;
    bool isPinning_ = false;
    bool errorSetWhilePinning_ = false;
    int task_ = 0;
    bool isActive_ = true;
};

// The pill "Exporting image..." laid over the toolbar while the editor renders.
class ExportProgressOverlay : public QWidget {
    Q_OBJECT

public:
    explicit ExportProgressOverlay(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumadex
