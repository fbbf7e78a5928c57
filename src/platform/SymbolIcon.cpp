#include "platform/SymbolIcon.h"

#include <QBuffer>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSysInfo>
#include <algorithm>
#include <iterator>
#include <map>
#include <png.h>

namespace lumadex {
namespace {

QString symbolPath(const QString& name) {
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

// A reader of exactly this format. Without format detection Qt opens only the plugin of this
// format (or none for the formats it reads itself); with it, Qt opens every image plugin it
// has, asking each whether it reads the format.
void readOnly(QImageReader& reader, const QByteArray& format) {
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

// The SVG drawn into a transparent square of `pixels` by Qt's SVG image plugin. Going through
// the plugin rather than linking the SVG module keeps that module out of the program until a
// symbol is first drawn. A null image when the document cannot be drawn.
QImage renderedSymbol(const QByteArray& svg, int pixels) {
    QBuffer buffer;
    buffer.setData(svg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    readOnly(reader, "svg");
    reader.setScaledSize(QSize(pixels, pixels));
    return reader.read();
}

// One of our own PNGs decoded by libpng straight into an image, as Qt's reader would give it.
// Qt's reader first lists every image-format plugin installed, opening each file to read its
// description: two thirds of the time the tray icon takes at start. A null image when the data
// is no PNG.
QImage decodedPng(const QByteArray& data) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, data.constData(), size_t(data.size())) == 0) {
        return {};
    }
    // Format_ARGB32 holds each pixel as one 0xAARRGGBB word: B, G, R, A in memory on a
    // little-endian machine.
    png.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(int(png.width), int(png.height), QImage::Format_ARGB32);
    if (image.isNull() || png_image_finish_read(&png, nullptr, image.bits(),
                                                png_int_32(image.bytesPerLine()), nullptr) == 0) {
        png_image_free(&png);
        return {};
    }
    return image;
}

// The pre-rendered pixmaps of one symbol, each decoded when a size first asks for it: the tray
// shows one size, and decoding all six at start cost a millisecond before the icon. The tray
// shows its icon in the normal mode only, so every mode gets the same pixmap.
class PrerenderedSymbolEngine final : public QIconEngine {
public:
    explicit PrerenderedSymbolEngine(QString name) : name_(std::move(name)) {}

    QIconEngine* clone() const override { return new PrerenderedSymbolEngine(*this); }
    QString key() const override { return QStringLiteral("lumadex.prerendered"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : kPrerenderedSymbolSizes) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

    // The square that fits `size`, no larger than the largest pixmap (Qt's own engine never
    // scales a pixmap up either).
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), largestSize()});
        return side > 0 ? QSize(side, side) : QSize();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize side = actualSize(size, mode, state);
        if (side.isEmpty()) {
            return {};
        }
        const QPixmap& source = decoded(side.width());
        if (source.isNull() || source.size() == side) {
            return source;
        }
        return source.scaled(side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap scaled = pixmap(size, mode, state);
        scaled.setDevicePixelRatio(scale);
        return scaled;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        const QPixmap shown = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        if (shown.isNull()) {
            return;
        }
        const QSizeF points = shown.deviceIndependentSize();
        painter->drawPixmap(QRectF(QPointF(rect.x() + (rect.width() - points.width()) / 2,
                                           rect.y() + (rect.height() - points.height()) / 2),
                                   points),
                            shown, QRectF(shown.rect()));
    }

private:
    static int largestSize() { return std::end(kPrerenderedSymbolSizes)[-1]; }

    // The smallest pixmap at least `pixels` wide (the largest when none is), decoded once.
    const QPixmap& decoded(int pixels) {
        const int* chosen = std::lower_bound(std::begin(kPrerenderedSymbolSizes),
                                             std::end(kPrerenderedSymbolSizes), pixels);
        const int size = chosen != std::end(kPrerenderedSymbolSizes) ? *chosen : largestSize();
        auto [kept, added] = decoded_.try_emplace(size);
        if (added) {
            QFile file(prerenderedSymbolPath(name_, size));
            if (file.open(QIODevice::ReadOnly)) {
                kept->second = QPixmap::fromImage(decodedPng(file.readAll()));
            }
        }
        return kept->second;
    }

    QString name_;
    std::map<int, QPixmap> decoded_;
};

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
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        const QImage image = renderedSymbol(svg, size);
        if (image.isNull()) {
            return {};
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon prerenderedSymbolIcon(const QString& name) {
    if (!QFile::exists(prerenderedSymbolPath(name, kPrerenderedSymbolSizes[0]))) {
        return {};
    }
    return QIcon(new PrerenderedSymbolEngine(name));
}

QString prerenderedSymbolPath(const QString& name, int pixels) {
    return QStringLiteral(":/icons/prerendered/%1-%2.png").arg(name).arg(pixels);
}

QImage symbolImage(const QString& name, int pixels, const QColor& color) {
    QFile file(symbolPath(name));
    if (pixels <= 0 || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QImage image = renderedSymbol(file.readAll(), pixels);
    if (image.isNull()) {
        return {};
    }
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Every layer takes the one colour, keeping the symbol's own coverage.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

QPixmap symbolPixmap(const QString& name, double points, const QColor& color, qreal ratio) {
    const int pixels = qRound(points * ratio);
    // Buttons draw their symbols on every repaint (a spinner ten times a second): each symbol,
    // size and colour is drawn from its SVG once and kept in Qt's pixmap cache.
    const QString key = QStringLiteral("lumadex-symbol:%1:%2:%3:%4")
                            .arg(name)
                            .arg(pixels)
                            .arg(color.rgba())
                            .arg(ratio);
    if (QPixmap cached; QPixmapCache::find(key, &cached)) {
        return cached;
    }
    QImage image = symbolImage(name, pixels, color);
    if (image.isNull()) {
        return {};
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace lumadex
