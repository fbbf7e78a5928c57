#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace lumadex {

// Replaces the clipboard's content with plain text.
inline void copyToClipboard(const QString& text) {
    if (auto* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
}

} // namespace lumadex
