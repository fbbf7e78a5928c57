#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

namespace lumadex {

// One of our symbol images (resources/icons/<name>.svg), the named system symbols every window
// of the program shows. Symbols draw their main layer in #000000 and a second layer, where they
// have one, in #000001; a palette recolours the layers in that order (a single colour recolours
// both). A null icon when the symbol is missing.
QIcon symbolIcon(const QString& name, const QList<QColor>& palette = {});

// The pixel sizes a symbol is pre-rendered at (resources/icons/prerendered/<name>-<size>.png).
inline constexpr int kPrerenderedSymbolSizes[] = {16, 22, 24, 32, 48, 64};

// The symbol as its pre-rendered pixmaps: showing it loads no SVG code, which is what the tray
// icon at start wants. A null icon when the symbol has none.
QIcon prerenderedSymbolIcon(const QString& name);
// The resource path of one pre-rendered size.
QString prerenderedSymbolPath(const QString& name, int pixels);

// The symbol painted in one colour into a square image of `pixels`, drawn afresh (no cache), so
// usable on any thread. A null image when the symbol is missing or the size is empty.
QImage symbolImage(const QString& name, int pixels, const QColor& color);

// The symbol painted in one colour into a square of `points` × `points` at the given device
// pixel ratio. A null pixmap when the symbol is missing or the size is empty.
QPixmap symbolPixmap(const QString& name, double points, const QColor& color, qreal ratio = 1);

} // namespace lumadex
