#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>

namespace lumadex {

// One of our symbol images (resources/icons/<name>.svg). Symbols draw their main layer in
// #000000 and a second layer, where they have one, in #000001; a palette recolours the layers
// in that order (a single colour recolours both). A null icon when the symbol is missing.
QIcon symbolIcon(const QString& name, const QList<QColor>& palette = {});

} // namespace lumadex
