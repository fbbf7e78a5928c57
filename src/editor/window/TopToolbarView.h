#pragma once

#include "editor/core/LayoutManagers.h"
#include "editor/window/EditorViewParts.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace lumadex {

class CopyToPNGButton;
class DelayClock;
class EditorViewModel;
class ExportProgressOverlay;
class PinToDesktopButton;
class SystemShare;
class ToastModifier;
struct DeliveryOperations;

// The bar across the top of the editor: the program's name, undo and redo, the zoom control,
// history, pin, the enhance-and-share menu, export, copy and the right-hand panel's switch, with
// the export progress pill over it while the editor renders. Outcomes go to the window's toast.
// Its buttons own no keys: Ctrl+Z, Ctrl+Shift+Z and Ctrl+C belong to the window's menu bar.
class TopToolbarView : public QWidget {
    Q_OBJECT

public:
    struct Services {
        WindowLayoutManager& layout;
        ToastModifier& toast;
        DelayClock& clock;
        SystemShare& share;
        const EditorViewParts& parts;
        // The copy and pin operations; none: the view model's own.
        std::function<QFuture<ExportResult>()> copy{};
        std::function<QFuture<void>()> pin{};
    };

    TopToolbarView(EditorViewModel& viewModel, Services services, QWidget* parent = nullptr);

    QMenu* enhanceShareMenu() const { return menu_; }
    CopyToPNGButton* copyButton() const { return copyButton_; }
    PinToDesktopButton* pinButton() const { return pinButton_; }
    ExportProgressOverlay* exportProgress() const { return exportProgress_; }
    QHBoxLayout* row() const { return row_; }

    // The menu's actions.
    void autoBeautify();
    void presentAIEnhancement();
    void restoreOriginal();
    void systemShare();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* addSymbolButton(const QString& symbol, const QString& name,
                                 const QString& toolTip);
    void addDivider();
    void rebuildMenu();
    void applyLayoutMode();
    void refresh();

    EditorViewModel& viewModel_;
    Services services_;
    QHBoxLayout* row_ = nullptr;
    QLabel* appName_ = nullptr;
    QToolButton* undo_ = nullptr;
    QToolButton* redo_ = nullptr;
    QToolButton* enhanceShare_ = nullptr;
    QMenu* menu_ = nullptr;
    QPushButton* export_ = nullptr;
    CopyToPNGButton* copyButton_ = nullptr;
    PinToDesktopButton* pinButton_ = nullptr;
    ExportProgressOverlay* exportProgress_ = nullptr;
};

} // namespace lumadex
