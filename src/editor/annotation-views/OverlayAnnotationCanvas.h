#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace lumadex {

class AnnotationViewModel;

// A light annotation surface over a picture: the image stretched to the view, each blur region
// as the image blurred (radius 8) inside its bounds under everything else, every other
// annotation in a simplified drawing, and the annotation being drawn. A drag anywhere draws
// through the model (starting a drawing only when none is under way); the model decides what is
// made. It keeps nothing of its own and repaints whenever the model publishes a change.
class OverlayAnnotationCanvas final : public QWidget {
public:
    static constexpr double blurRadius = 8;

    OverlayAnnotationCanvas(QImage image, QSizeF pointSize, AnnotationViewModel& annotationVM,
                            QWidget* parent = nullptr);

    QSizeF pointSize() const { return pointSize_; }
    // Everything the view shows, painted from (0, 0) in points.
    void paintContent(QPainter& painter) const;
    // The view as an image of its point size.
    QImage rendered() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void dragChanged(QPointF point);
    const QImage& blurredImage() const;

    QImage image_;
    QSizeF pointSize_;
    QPointer<AnnotationViewModel> model_;
    mutable QImage blurred_; // the stretched image blurred once, on first need
};

} // namespace lumadex
