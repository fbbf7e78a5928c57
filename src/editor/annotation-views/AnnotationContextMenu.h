#pragma once

#include <functional>

class QMenu;

namespace lumadex {

// The actions of the context menu every placed annotation shares. An absent action leaves its
// item listed and enabled, doing nothing; without `includeDuplicate` the menu ends at "Delete".
struct AnnotationMenuActions {
    std::function<void()> bringToFront;
    std::function<void()> sendToBack;
    std::function<void()> remove;
    std::function<void()> duplicate;
    bool includeDuplicate = true;
    // A kind's own items: after the divider, and right after "Delete".
    std::function<void(QMenu&)> addAfterDivider;
    std::function<void(QMenu&)> addAfterDelete;
};

// One item with its symbol and an already translated title; an absent action leaves it listed,
// doing nothing.
void addAnnotationMenuItem(QMenu& menu, const QString& title, const char* symbol,
                           const std::function<void()>& action);

// Adds "Bring to Front", "Send to Back", a divider, "Delete" and "Duplicate", each with its
// symbol.
void addAnnotationMenuItems(QMenu& menu, const AnnotationMenuActions& actions);

// Adds a divider and the submenu "Convert to..." holding one item named `targetTitle`.
void addConvertMenu(QMenu& menu, const char* targetTitle, const std::function<void()>& convert);

} // namespace lumadex
