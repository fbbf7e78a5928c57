#include "app/SymbolIcon.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace lumadex {

QIcon symbolIcon(const QString& name, const QList<QColor>& palette) {
    const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    if (palette.isEmpty()) {
        return QIcon(path);
    }
    QByteArray svg = file.readAll();
    const QColor secondary = palette.size() > 1 ? palette.at(1) : palette.at(0);
    svg.replace("#000001", secondary.name(QColor::HexRgb).toLatin1());
    svg.replace("#000000", palette.at(0).name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return {};
    }
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace lumadex
