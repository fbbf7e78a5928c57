#pragma once

#include <functional>

class QMenu;
class QWidget;

namespace lumadex {

// The four commands of a recognised-text box's context menu.
struct OCRContextMenuActions {
    std::function<void()> onCopy;
    std::function<void()> onCopyAll;
    std::function<void()> onShowResults;
    std::function<void()> onClear;
};

// A new menu: "Copy", "Copy All", a separator, "Show Results", "Clear", none with a shortcut.
// The caller owns it.
QMenu* makeOCRContextMenu(OCRContextMenuActions actions, QWidget* parent = nullptr);

} // namespace lumadex
