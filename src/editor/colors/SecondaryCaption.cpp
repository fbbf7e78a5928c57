#include "editor/colors/SecondaryCaption.h"

#include "editor/colors/UIColor.h"

#include <QLabel>

namespace lumadex {

QLabel* secondaryCaption(const QString& text, double points, double opacity, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(points);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, UIColor::named(UIColor::Name::secondary).drawn(opacity));
    label->setPalette(palette);
    return label;
}

} // namespace lumadex
