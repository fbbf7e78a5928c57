#include "BenchStyles.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <random>

namespace lumadex::bench {
namespace {

QByteArray backdropPicture() {
    QImage img(1600, 1000, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 1600, 1000);
    g.setColorAt(0, QColor(255, 120, 60));
    g.setColorAt(1, QColor(40, 60, 200));
    p.fillRect(img.rect(), g);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG", 85);
    return bytes;
}

} // namespace

Picture styledScreenshot(QSize pixels) {
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(5);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        const bool textLine = (y / 24) % 3 == 1;
        for (int x = 0; x < img.width(); ++x) {
            row[x] = textLine && random() % 3 == 0
                         ? qRgba(30, 30, 30, 255)
                         : qRgba(240 - x / 24 % 200, 240 - y / 16 % 200, 250, 255);
        }
    }
    return Picture{img, QSizeF(pixels) / 2};
}

BackdropSettings heavyBackdrop() {
    BackdropSettings backdrop;
    backdrop.type = BackdropType::image;
    ImageBackdropSettings image;
    image.imageData = backdropPicture();
    image.blur = 4;
    backdrop.imageSettings = image;
    backdrop.effects = BackdropEffects{3, 40, 140};
    backdrop.pattern = PatternSettings{PatternType::dots, 0.6, 0.5, CodableColor{1, 1, 1, 0.4}};
    backdrop.overlay = OverlaySettings{OverlayType::vignette, 40, OverlayPosition::overlay};
    backdrop.padding = 48;
    return backdrop;
}

} // namespace lumadex::bench
