#pragma once

#include <QLabel>
#include <QString>

namespace lumadex::watermarkPanelStyle {

// The small secondary caption above each control of the watermark panel.
inline QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace lumadex::watermarkPanelStyle
