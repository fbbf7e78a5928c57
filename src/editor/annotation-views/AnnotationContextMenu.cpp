#include "editor/annotation-views/AnnotationContextMenu.h"

#include "editor/annotation-views/AnnotationViewClosures.h"
#include "platform/SymbolIcon.h"

#include <QCoreApplication>
#include <QMenu>

namespace lumadex {
namespace {

// The shared items are looked up under the arrow view, where they were first named.
QString menuText(const char* text) {
    return QCoreApplication::translate("ArrowAnnotationView", text);
}

void addItem(QMenu& menu, const char* title, const char* symbol,
             const std::function<void()>& action) {
    addAnnotationMenuItem(menu, menuText(title), symbol, action);
}

} // namespace

void addAnnotationMenuItem(QMenu& menu, const QString& title, const char* symbol,
                           const std::function<void()>& action) {
    menu.addAction(symbolIcon(QString::fromLatin1(symbol)), title,
                   [action] { callIfPresent(action); });
}

void addAnnotationMenuItems(QMenu& menu, const AnnotationMenuActions& actions) {
    addItem(menu, "Bring to Front", "square.3.layers.3d.top.filled", actions.bringToFront);
    addItem(menu, "Send to Back", "square.3.layers.3d.bottom.filled", actions.sendToBack);
    menu.addSeparator();
    if (actions.addAfterDivider) {
        actions.addAfterDivider(menu);
    }
    addItem(menu, "Delete", "trash", actions.remove);
    if (actions.addAfterDelete) {
        actions.addAfterDelete(menu);
    }
    if (actions.includeDuplicate) {
        addItem(menu, "Duplicate", "doc.on.doc", actions.duplicate);
    }
}

void addConvertMenu(QMenu& menu, const char* targetTitle, const std::function<void()>& convert) {
    menu.addSeparator();
    QMenu* submenu = menu.addMenu(menuText("Convert to..."));
    submenu->addAction(menuText(targetTitle), [convert] { callIfPresent(convert); });
}

} // namespace lumadex
