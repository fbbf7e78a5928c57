#pragma once

// Reads and triggers the items of a context menu the way a user sees them.

#include <QAction>
#include <QMenu>
#include <QString>
#include <vector>

namespace lumadex {

// The titles of a menu's items in order, "-" for a divider, a submenu as "title>item".
inline std::vector<QString> menuTitles(const QMenu& menu) {
    std::vector<QString> out;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            out.push_back(QStringLiteral("-"));
        } else if (action->menu() != nullptr) {
            for (QAction* inner : action->menu()->actions()) {
                out.push_back(action->text() + QLatin1Char('>') + inner->text());
            }
        } else {
            out.push_back(action->text());
        }
    }
    return out;
}

inline QAction* menuItem(const QMenu& menu, const QString& title) {
    for (QAction* action : menu.actions()) {
        if (action->text() == title) {
            return action;
        }
        if (action->menu() != nullptr) {
            if (QAction* inner = menuItem(*action->menu(), title)) {
                return inner;
            }
        }
    }
    return nullptr;
}

} // namespace lumadex
