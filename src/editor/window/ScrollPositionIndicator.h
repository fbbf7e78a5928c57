#pragma once

#include <QRectF>
#include <QWidget>
#include <optional>

namespace lumadex {

// Where the indicator's track and thumb lie in an indicator of a given height.
struct ScrollIndicatorBars {
    QRectF track;
    QRectF thumb;
};

// The indicator's lengths; the scroll values come from the view that scrolls.
struct ScrollIndicatorMetrics {
    double contentHeight = 0;
    double visibleHeight = 0;
    double scrollOffset = 0;
    double minIndicatorHeight = 20;
    double indicatorWidth = 3;
    double cornerRadius = 1.5;
    double trackPadding = 2;
};

// None when the content fits (or nothing is visible): nothing is drawn. The thumb's length is
// the visible share of the track, at least minIndicatorHeight; an offset outside the scrollable
// range (or not a number) is held at its ends.
std::optional<ScrollIndicatorBars> scrollIndicatorBars(const ScrollIndicatorMetrics& metrics,
                                                       double height);

// A thin passive vertical bar showing where a scrolled column stands: a faint track and a thumb.
// It takes no input and measures nothing; its host passes the scroll values in.
class ScrollPositionIndicator : public QWidget {
    Q_OBJECT

public:
    explicit ScrollPositionIndicator(QWidget* parent = nullptr);

    const ScrollIndicatorMetrics& metrics() const { return metrics_; }
    // Redraws with the host's newest measurements.
    void setScrollValues(double contentHeight, double visibleHeight, double scrollOffset);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScrollIndicatorMetrics metrics_;
};

} // namespace lumadex
