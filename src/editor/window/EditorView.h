#pragma once

#include "editor/core/EditorExport.h"
#include "editor/core/LayoutManagers.h"
#include "editor/window/EditorViewParts.h"
#include "editor/window/SystemShare.h"

#include <QFuture>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QBoxLayout;

namespace lumadex {

class AnnotationKeyboardHandler;
class CanvasAreaView;
class DelayClock;
class EditorViewModel;
class NotificationHandler;
class OCRResultsSheet;
class ShortcutOverlayView;
class ToastModifier;
class TopToolbarView;

// What the root view runs on besides its parts; every member is optional and tests replace them.
struct EditorViewEnvironment {
    WindowLayoutManager* layout = nullptr; // none: the shared one
    DelayClock* clock = nullptr;           // none: real time
    QString shareFolder;                   // empty: SystemShare::defaultFolder()
    SystemShare::UrlOpener openUrl;        // none: the desktop's default application
    // The deliveries; none: the view model's own.
    std::function<QFuture<ExportResult>()> copy;
    std::function<QFuture<void>()> pin;
};

// The editor window's whole content: left to right the theme panel's place, the batch queue in
// batch mode, the centre column (top toolbar, batch toolbar in batch mode, canvas area, bottom
// toolbar) and the right-hand panel while expanded. It owns the window's toast, in which OCR
// progress and the view model's own messages are shown, lays the shortcut cheat sheet over
// itself, and while on screen receives the Edit menu's Undo, Redo and Copy and the annotation
// keys of its window.
class EditorView : public QWidget {
    Q_OBJECT

public:
    static constexpr int minimumHeight = 500;

    explicit EditorView(std::shared_ptr<EditorViewModel> viewModel, EditorViewParts parts = {},
                        EditorViewEnvironment environment = {}, QWidget* parent = nullptr);
    ~EditorView() override;

    EditorViewModel& viewModel() const { return *viewModel_; }
    // Made the first time the view is shown; none before.
    AnnotationKeyboardHandler* keyboardHandler() const { return keyboardHandler_; }
    NotificationHandler& notificationHandler() const { return *notificationHandler_; }
    ToastModifier& toast() const { return *toast_; }
    TopToolbarView& topToolbar() const { return *topToolbar_; }
    CanvasAreaView& canvasArea() const { return *canvasArea_; }
    ShortcutOverlayView& shortcutOverlay() const { return *shortcutOverlay_; }
    OCRResultsSheet& ocrResultsSheet() const { return *ocrResultsSheet_; }
    bool isViewActive() const { return isViewActive_; }

    // The minimum width of each layout mode: 800, 900, 960.
    static int minimumWidth(WindowLayoutMode mode);

    // The copy reached through the Edit menu: renders onto the clipboard and says how it went.
    void performCopy();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildLayout();
    void refreshPlaces();
    void applyLayoutMode();
    void connectMessages();
    void showShortcutOverlay(bool visible);

    std::shared_ptr<EditorViewModel> viewModel_;
    EditorViewParts parts_;
    WindowLayoutManager& layout_;
    DelayClock& clock_;
    std::function<QFuture<ExportResult>()> copy_;
    SystemShare* share_ = nullptr;
    ToastModifier* toast_ = nullptr;
    NotificationHandler* notificationHandler_ = nullptr;
    AnnotationKeyboardHandler* keyboardHandler_ = nullptr;
    TopToolbarView* topToolbar_ = nullptr;
    CanvasAreaView* canvasArea_ = nullptr;
    ShortcutOverlayView* shortcutOverlay_ = nullptr;
    OCRResultsSheet* ocrResultsSheet_ = nullptr;
    // The places that come and go with the view model's modes.
    QWidget* themePlace_ = nullptr;
    QWidget* batchQueuePlace_ = nullptr;
    QWidget* batchToolbarPlace_ = nullptr;
    QWidget* rightPanelPlace_ = nullptr;
    QWidget* batchQueue_ = nullptr;
    QWidget* rightPanel_ = nullptr;
    bool isViewActive_ = true;
    int copyTask_ = 0; // the running copy's number; a new copy or hiding moves it on
};

} // namespace lumadex
