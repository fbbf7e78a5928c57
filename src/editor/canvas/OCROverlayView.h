#pragma once

#include <QGraphicsObject>
#include <QSizeF>
#include <functional>

namespace lumadex {

class OCRViewModel;

// What the canvas hands the overlay of recognised text.
struct OCROverlayConfiguration {
    OCRViewModel* viewModel = nullptr;
    QSizeF imageSize;     // the units the regions' bounds are given in (the canvas size)
    QSizeF containerSize; // the area the overlay fills
    bool isAnnotationMode = false;
    std::function<void(int)> onRegionTapped;
    std::function<void()> onCopyAll;
    std::function<void()> onShowResults;
    std::function<void()> onClear;
};

// The highlights of recognised text over the screenshot, with their copy and context actions.
// The highlights themselves come with the text-recognition views; until then the overlay takes
// its configuration, fills its area and draws nothing.
class OCROverlayView : public QGraphicsObject {
    Q_OBJECT

public:
    explicit OCROverlayView(OCROverlayConfiguration configuration, QGraphicsItem* parent = nullptr);

    const OCROverlayConfiguration& configuration() const { return configuration_; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    OCROverlayConfiguration configuration_;
};

} // namespace lumadex
