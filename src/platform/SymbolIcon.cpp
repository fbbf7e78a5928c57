#include "platform/SymbolIcon.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace lumadex {
namespace {

QString symbolPath(const QString& name) {
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

} // namespace

QIcon symbolIcon(const QString& name, const QList<QColor>& palette) {
    const QString path = symbolPath(name);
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

QPixmap symbolPixmap(const QString& name, double points, const QColor& color, qreal ratio) {
    const int pixels = qRound(points * ratio);
    if (pixels <= 0 || !QFile::exists(symbolPath(name))) {
        return {};
    }
    QSvgRenderer renderer(symbolPath(name));
    if (!renderer.isValid()) {
        return {};
    }
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    // Every layer takes the one colour, keeping the symbol's own coverage.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace lumadex
