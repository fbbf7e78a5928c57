#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

namespace lumadex {

// One of our symbol images (resources/icons/<name>.svg), the named system symbols every window
// of the program shows. Symbols draw their main layer in #000000 and a second layer, where they
// have one, in #000001; a palette recolours the layers in that order (a single colour recolours
// both). A null icon when the symbol is missing.
QIcon symbolIcon(const QString& name, const QList<QColor>& palette = {});

// The symbol painted in one colour into a square of `points` × `points` at the given device
// pixel ratio. A null pixmap when the symbol is missing or the size is empty.
QPixmap symbolPixmap(const QString& name, double points, const QColor& color, qreal ratio = 1);

} // namespace lumadex
