#pragma once

#include "capture/WindowCaptureResult.h"
#include "capture/WindowInfo.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace lumadex {

// The window picker's content over one display: the frozen still dimmed, the window under the
// pointer lit with a blue tint and frame and labelled with its owner and title, and a banner
// explaining what to do. A left click on a listed window reports it. Coordinates are the
// view's own (points, top-left origin); window-list coordinates are those plus the display's
// origin.
class WindowPickerOverlayView : public QWidget {
    Q_OBJECT

public:
    using Completion = std::function<void(const WindowCaptureResult&)>;

    static const QColor overlayColor;         // black at 0.3
    static const QColor highlightColor;       // blue at 0.3
    static const QColor highlightBorderColor; // blue, opaque
    static const QColor labelBackgroundColor; // black at 0.8
    static const QColor labelTextColor;       // white
    static QString bannerText();

    WindowPickerOverlayView(const QRect& frame, Completion completion, QWidget* parent = nullptr);

    // The still in pixels (origin at the display's top-left) and the display's rectangle in
    // window-list coordinates; without a still the view paints the dimming on black.
    void setFrozenImage(std::optional<QImage> still, const QRectF& displayBounds);
    void setWindowList(std::vector<WindowInfo> windows);

    const std::optional<QImage>& frozenImage() const { return frozenImage_; }
    const std::optional<WindowInfo>& hoveredWindow() const { return hoveredWindow_; }
    // How many times hovering asked for a repaint.
    int hoverRepaints() const { return hoverRepaints_; }

    // The hovered window's label in view coordinates: its frame and the text drawn in it.
    struct Label {
        QRectF frame;
        QRectF textRect;
        QString text;
    };
    std::optional<Label> hoveredLabel() const;
    QRectF bannerFrame() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointF toWindowList(const QPointF& p) const { return p + displayBounds_.topLeft(); }
    QRectF toView(const QRectF& r) const { return r.translated(-displayBounds_.topLeft()); }

    Completion completion_;
    std::vector<WindowInfo> windowList_;
    std::optional<WindowInfo> hoveredWindow_;
    std::optional<QImage> frozenImage_;
    QRectF displayBounds_;
    int hoverRepaints_ = 0;
};

} // namespace lumadex
