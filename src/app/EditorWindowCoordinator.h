#pragma once

#include "app/ActivationPolicy.h"
#include "app/ApplicationMenu.h"
#include "app/CoordinatedWindow.h"
#include "capture/EditorWindowCoordinatorProtocol.h"
#include "editor/window/EditorViewParts.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>

namespace lumadex {

class ScreenshotHistoryServiceProtocol;
class EditorViewModel;
struct ScreenshotHistoryRecord;

// The editor's top-level window. A close by the user goes to the owner once, through onClose; the
// window then only hides, so the owner tears it down at its own pace. Once invalidated, a close
// just closes.
class EditorWindow : public CoordinatedWindow {
    Q_OBJECT

public:
    explicit EditorWindow(std::function<void()> onClose);

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Owns the single editor window: opening one closes the old one first; window, root view and
// view model are built anew each time; the window opens centred at 1200 x 800. Opening switches
// the program to a regular application, closing back to tray only. The view models it builds
// record their edit in `history` (none: nothing is recorded). GUI thread only.
class EditorWindowCoordinator : public QObject, public EditorWindowCoordinatorProtocol {
    Q_OBJECT
    Q_PROPERTY(bool isEditorOpen READ isEditorOpen NOTIFY isEditorOpenChanged)

public:
    using PolicySwitch = std::function<void(ActivationPolicy)>;

    static constexpr QSize defaultWindowSize{1200, 800};
    static constexpr QSize minimumWindowSize{900, 600};

    explicit EditorWindowCoordinator(PolicySwitch policySwitch = setActivationPolicy,
                                     QObject* parent = nullptr,
                                     ScreenshotHistoryServiceProtocol* history = nullptr);
    ~EditorWindowCoordinator() override;

    static EditorWindowCoordinator& shared();

    // What the editor window's capture menu items do; set by the program once its capture
    // coordinator exists. Until then the items do nothing.
    void setApplicationMenuCommands(ApplicationMenuCommands commands) {
        applicationMenuCommands_ = std::move(commands);
    }

    void openEditor(const CapturedImage& capture) override;
    void openEditorWithViewModel(std::shared_ptr<EditorViewModel> viewModel) override;
    // Replaces any open editor with one on a history record's unstyled image and its stored
    // edit; the editor's later saves update that record.
    void reopenHistoryItem(const QImage& original, const ScreenshotHistoryRecord& record);
    void closeEditor(bool returnToAccessory) override;
    // The teardown after the user closed the window.
    void handleWindowClose();
    std::shared_ptr<EditorViewModel> currentEditorViewModel() const override {
        return currentEditorViewModel_;
    }
    bool isEditorOpen() const override { return isEditorOpen_; }
    void activateApplication() override;
    QWidget* editorWindow() const { return editorWindow_; }

signals:
    void isEditorOpenChanged(bool open);

private:
    // What the editor's root view hosts from outside its folder.
    static EditorViewParts editorViewParts(const std::shared_ptr<EditorViewModel>& viewModel);
    void show(std::shared_ptr<EditorViewModel> viewModel);
    // Steps shared by both closes; returns the window that was open.
    QPointer<EditorWindow> tearDown();
    void setIsEditorOpen(bool open);

    PolicySwitch policySwitch_;
    ApplicationMenuCommands applicationMenuCommands_;
    ScreenshotHistoryServiceProtocol* history_;
    bool isEditorOpen_ = false;
    std::shared_ptr<EditorViewModel> currentEditorViewModel_;
    QPointer<EditorWindow> editorWindow_;
};

} // namespace lumadex
