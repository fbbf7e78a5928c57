#include "editor/canvas/OCRContextMenu.h"

#include <QCoreApplication>
#include <QMenu>

namespace lumadex {

QMenu* makeOCRContextMenu(OCRContextMenuActions actions, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ocr.contextMenu"));
    const auto add = [menu](const char* title, std::function<void()> action) {
        QObject::connect(menu->addAction(QCoreApplication::translate("OCRContextMenu", title)),
                         &QAction::triggered, menu, [action = std::move(action)] {
                             if (action) {
                                 action();
                             }
                         });
    };
    add("Copy", std::move(actions.onCopy));
    add("Copy All", std::move(actions.onCopyAll));
    menu->addSeparator();
    add("Show Results", std::move(actions.onShowResults));
    add("Clear", std::move(actions.onClear));
    return menu;
}

} // namespace lumadex
