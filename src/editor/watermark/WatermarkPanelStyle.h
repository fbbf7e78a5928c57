#pragma once

#include <QLabel>
#include <QString>
#include <QVBoxLayout>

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

// Lays `owner` out as a column under its caption: no margins, `spacing` between the rows.
inline QVBoxLayout* captionedColumn(QWidget* owner, const QString& title, int spacing = 8) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(caption(title, owner));
    return layout;
}

} // namespace lumadex::watermarkPanelStyle
