#include "SyntheticScrollPage.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <array>
#include <random>

namespace lumadex::testing {
namespace {

constexpr std::array words = {"stitch", "window", "scroll", "header", "capture", "frame",
                              "pixel",  "motion", "render", "quartz", "lumen",   "vector",
                              "grid",   "anchor", "delta",  "shift",  "river",   "copper",
                              "violet", "margin", "ledger", "glyph",  "orbit",   "sample"};

// mt19937's raw output is fixed by the standard, unlike the distributions.
int pick(std::mt19937& random, int count) {
    return int(random() % unsigned(count));
}

void paintParagraph(QPainter& painter, std::mt19937& random, int width, int& y) {
    QFont font("DejaVu Sans");
    font.setPixelSize(14 + pick(random, 8));
    painter.setFont(font);
    painter.setPen(QColor(20 + pick(random, 60), 20 + pick(random, 60), 30 + pick(random, 80)));
    const int lines = 2 + pick(random, 5);
    const int lineHeight = font.pixelSize() + 8;
    for (int line = 0; line < lines; ++line) {
        QString text;
        const int indent = 30 + pick(random, 80);
        while (text.size() * font.pixelSize() * 0.55 < width - indent - 200) {
            text += QString::fromLatin1(words[std::size_t(pick(random, int(words.size())))]);
            text += QString::number(pick(random, 1000));
            text += ' ';
        }
        painter.drawText(indent, y + font.pixelSize(), text);
        y += lineHeight;
    }
    y += 10 + pick(random, 20);
}

void paintPicture(QPainter& painter, std::mt19937& random, int width, int& y) {
    const int height = 60 + pick(random, 120);
    const int left = 30 + pick(random, width / 3);
    const int pictureWidth = 200 + pick(random, width / 2);
    QLinearGradient gradient(left, y, left + pictureWidth, y + height);
    gradient.setColorAt(0, QColor(pick(random, 256), pick(random, 256), pick(random, 256)));
    gradient.setColorAt(1, QColor(pick(random, 256), pick(random, 256), pick(random, 256)));
    painter.fillRect(left, y, pictureWidth, height, gradient);
    for (int shape = 0; shape < 6; ++shape) {
        painter.setBrush(QColor(pick(random, 256), pick(random, 256), pick(random, 256)));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(left + pick(random, pictureWidth - 40), y + pick(random, height - 30),
                            10 + pick(random, 40), 10 + pick(random, 30));
    }
    y += height + 16;
}

void paintRule(QPainter& painter, std::mt19937& random, int width, int& y) {
    painter.fillRect(20 + pick(random, 40), y + 4, width - 120, 1 + pick(random, 3),
                     QColor(120 + pick(random, 80), 120, 140));
    y += 14;
}

} // namespace

QImage syntheticPage(int width, int height, unsigned seed) {
    QImage page(width, height, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter painter(&page);
    std::mt19937 random(seed);
    int y = 10;
    while (y < height) {
        switch (pick(random, 4)) {
        case 0:
        case 1:
            paintParagraph(painter, random, width, y);
            break;
        case 2:
            paintPicture(painter, random, width, y);
            break;
        default:
            paintRule(painter, random, width, y);
            break;
        }
    }
    return page;
}

QImage pageFrame(const QImage& page, int top, int frameHeight, int left) {
    QImage frame(page.width(), frameHeight, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.drawImage(QPoint(-left, -top), page);
    return frame;
}

void paintFixedBands(QImage& frame, int headerHeight, int footerHeight) {
    QPainter painter(&frame);
    const auto band = [&](int top, int height, const QString& title, QColor colour) {
        painter.fillRect(0, top, frame.width(), height, colour);
        // A checkered strip down to the band's last row, so every row of it has texture.
        for (int x = 0; x < frame.width(); x += 12) {
            for (int y = top + height / 2; y < top + height; y += 6) {
                if ((x / 12 + y / 6) % 2 == 0) {
                    painter.fillRect(x, y, 6, 6, colour.darker(180));
                }
            }
        }
        QFont font("DejaVu Sans");
        font.setPixelSize(height / 3);
        painter.setFont(font);
        painter.setPen(Qt::white);
        for (int x = 20; x < frame.width(); x += 260) {
            painter.drawText(x, top + height / 2 - 4, title + QString::number(x));
        }
    };
    band(0, headerHeight, QStringLiteral("Menu "), QColor(40, 70, 140));
    band(frame.height() - footerHeight, footerHeight, QStringLiteral("Status "),
         QColor(60, 60, 60));
}

} // namespace lumadex::testing
