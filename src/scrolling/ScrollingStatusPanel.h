#pragma once

#include "scrolling/ScrollingStatusPlacement.h"

#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>

namespace lumadex {

class ScrollingStatusView;

// The floating panel around the status card: 220 × 260, frameless, above other windows, on
// every desktop, never taking the focus from the window being scrolled, and moved by dragging
// its background. Return (not keypad Enter) and Escape reach it when it has the keyboard; during
// a capture they come from the desktop-wide grab instead (ScrollingCaptureKeys).
class ScrollingStatusPanel final : public QWidget {
    Q_OBJECT

public:
    ScrollingStatusPanel();

    ScrollingStatusView* view() const { return view_; }
    std::function<void()> onReturn;
    std::function<void()> onEscape;

    // Places the panel beside the region (window-list coordinates) on the current screens and
    // shows it; hides it when no place leaves the region uncovered. Returns where it went.
    std::optional<QPointF> showBeside(const QRectF& region);
    // The current displays, the primary one first.
    static std::vector<StatusScreenArea> screenAreas();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ScrollingStatusView* view_;
    std::optional<QPoint> dragOffset_;
};

} // namespace lumadex
