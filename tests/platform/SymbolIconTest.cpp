// Our symbols drawn from their SVGs: recoloured layers, one-colour pixmaps, and the pre-rendered
// tray symbol, which must show the same picture as its SVG.
#include "platform/SymbolIcon.h"

#include "PixelDifference.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using lumadex::symbolIcon;
using lumadex::symbolPixmap;

QImage pixelsOf(const QIcon& icon, int size) {
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// How many pixels are (nearly) this opaque colour.
int pixelsNear(const QImage& image, QColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 255 && std::abs(pixel.red() - color.red()) <= 2 &&
                std::abs(pixel.green() - color.green()) <= 2 &&
                std::abs(pixel.blue() - color.blue()) <= 2) {
                ++count;
            }
        }
    }
    return count;
}

TEST(SymbolIconTest, APaletteRecoloursEachLayer) {
    // record.circle: a ring in the first layer around a dot in the second.
    const QImage twoColours = pixelsOf(symbolIcon("record.circle", {Qt::red, Qt::blue}), 32);
    ASSERT_EQ(twoColours.size(), QSize(32, 32));
    EXPECT_GT(pixelsNear(twoColours, Qt::red), 20);
    EXPECT_GT(pixelsNear(twoColours, Qt::blue), 20);
    EXPECT_EQ(pixelsNear(twoColours, Qt::black), 0);
    EXPECT_EQ(twoColours.pixelColor(16, 16), QColor(Qt::blue)); // the dot
    EXPECT_EQ(twoColours.pixelColor(0, 0).alpha(), 0);          // the corner stays clear

    const QImage oneColour = pixelsOf(symbolIcon("record.circle", {Qt::green}), 32);
    EXPECT_EQ(pixelsNear(oneColour, Qt::blue), 0);
    EXPECT_EQ(oneColour.pixelColor(16, 16), QColor(Qt::green));
}

TEST(SymbolIconTest, APixmapTakesOneColourAtTheRatiosSize) {
    const QPixmap pixmap = symbolPixmap("record.circle", 12, Qt::red, 2);
    ASSERT_EQ(pixmap.size(), QSize(24, 24));
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), 2);
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(image.pixelColor(12, 12), QColor(Qt::red)); // the second layer too
    EXPECT_GT(pixelsNear(image, Qt::red), 50);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

TEST(SymbolIconTest, MissingSymbolsAndEmptySizesGiveNothing) {
    EXPECT_TRUE(symbolIcon("no.such.symbol").isNull());
    EXPECT_TRUE(symbolIcon("no.such.symbol", {Qt::red}).isNull());
    EXPECT_TRUE(lumadex::prerenderedSymbolIcon("no.such.symbol").isNull());
    EXPECT_TRUE(symbolPixmap("no.such.symbol", 16, Qt::red).isNull());
    EXPECT_TRUE(symbolPixmap("record.circle", 0, Qt::red).isNull());
}

// The tray symbol's pixmaps are committed, drawn from its SVG. With
// LUMADEX_WRITE_PRERENDERED_SYMBOLS=<resources/icons/prerendered> this test draws them afresh
// into that folder instead (after a change to the SVG).
TEST(SymbolIconTest, ThePrerenderedTraySymbolIsItsSvgAtEverySize) {
    const QString name = QStringLiteral("viewfinder");
    QFile svg(QStringLiteral(":/icons/%1.svg").arg(name));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray document = svg.readAll();
    const QString writeTo = qEnvironmentVariable("LUMADEX_WRITE_PRERENDERED_SYMBOLS");
    const QIcon prerendered = lumadex::prerenderedSymbolIcon(name);
    for (const int size : lumadex::kPrerenderedSymbolSizes) {
        QBuffer buffer;
        buffer.setData(document);
        QImageReader reader(&buffer, "svg");
        reader.setScaledSize(QSize(size, size));
        const QImage drawn = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(drawn.isNull()) << size;
        if (!writeTo.isEmpty()) {
            EXPECT_TRUE(drawn.save(
                QDir(writeTo).filePath(QStringLiteral("%1-%2.png").arg(name).arg(size))));
            continue;
        }
        const QImage stored(lumadex::prerenderedSymbolPath(name, size));
        ASSERT_EQ(stored.size(), QSize(size, size)) << size;
        EXPECT_LE(lumadex::test::largestChannelDifference(
                      stored.convertToFormat(QImage::Format_ARGB32), drawn),
                  1)
            << size;
        // The icon offers exactly this pixmap at this size.
        EXPECT_EQ(lumadex::test::largestChannelDifference(pixelsOf(prerendered, size), drawn), 0)
            << size;
    }
}

// Sizes between the pre-rendered ones come from the next larger pixmap, scaled down; larger
// sizes stop at the largest; a painter at pixel ratio 2 gets the pixmap of twice the size.
TEST(SymbolIconTest, ThePrerenderedTraySymbolFitsEverySizeFromItsNextLargerPixmap) {
    const QString name = QStringLiteral("viewfinder");
    const QIcon icon = lumadex::prerenderedSymbolIcon(name);
    // Compared premultiplied: the colour of a fully transparent pixel means nothing.
    const auto premultiplied = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto stored = [&](int size, int shownAt) {
        return premultiplied(QImage(lumadex::prerenderedSymbolPath(name, size)))
            .scaled(shownAt, shownAt, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    struct Case {
        int asked;
        int shown;
        int from;
    };
    for (const Case c : {Case{20, 20, 22}, Case{28, 28, 32}, Case{64, 64, 64}, Case{100, 64, 64}}) {
        EXPECT_EQ(icon.actualSize(QSize(c.asked, c.asked)), QSize(c.shown, c.shown)) << c.asked;
        const QImage shown = premultiplied(pixelsOf(icon, c.asked));
        ASSERT_EQ(shown.size(), QSize(c.shown, c.shown)) << c.asked;
        EXPECT_LE(lumadex::test::largestChannelDifference(shown, stored(c.from, c.shown)), 1)
            << c.asked;
    }

    QImage canvas(44, 44, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(2);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(0, 0, 22, 22));
    painter.end();
    canvas.setDevicePixelRatio(1);
    EXPECT_LE(lumadex::test::largestChannelDifference(canvas, stored(48, 44)), 1);
}

} // namespace
