#pragma once

#include "platform/DisplayLayoutProtocol.h"
#include "platform/ScreenGrabberProtocol.h"
#include "platform/WindowListSourceProtocol.h"

#include <QColor>

namespace lumadex::test {

// Displays given by the test.
class FakeDisplayLayout : public DisplayLayoutProtocol {
public:
    std::vector<ScreenDisplay> list;
    std::vector<ScreenDisplay> displays() const override { return list; }
};

// Remembers what it was asked for and answers with a blank image of that size, or an error.
class FakeGrabber : public ScreenGrabberProtocol {
public:
    std::optional<QRect> lastArea;
    std::optional<ScreenGrabError> failWith;

    std::expected<QImage, ScreenGrabError> grabArea(const QRect& pixels) override {
        lastArea = pixels;
        if (failWith) {
            return std::unexpected(*failWith);
        }
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    }
    std::expected<QImage, ScreenGrabError> grabWindow(uint64_t) override {
        if (failWith) {
            return std::unexpected(*failWith);
        }
        QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    }
    bool answersGrab() override { return !failWith; }
};

class FakeWindowSource : public WindowListSourceProtocol {
public:
    std::optional<std::vector<WindowListEntry>> entries;
    std::optional<std::vector<WindowListEntry>> onScreenWindows() override { return entries; }
};

inline ScreenDisplay display(uint32_t id, QRect pixels, double scale, bool primary = false) {
    ScreenDisplay d;
    d.displayID = id;
    d.name = QStringLiteral("D%1").arg(id);
    d.pixelBounds = pixels;
    d.bounds = QRectF(pixels.x(), pixels.y(), pixels.width() / scale, pixels.height() / scale);
    d.scale = scale;
    d.isPrimary = primary;
    return d;
}

} // namespace lumadex::test
