#pragma once

#include "editor/frames-themes/FramePainter.h"

#include <QWidget>
#include <optional>

namespace lumadex {

// A live window frame around a content widget: the chrome of the style at a scale, painted by
// the frame painters, with the content widget laid out below the bar. With the style none the
// content is shown alone. The Windows-like caption buttons show their hover look.
class FrameViewWidget : public QWidget {
    Q_OBJECT

public:
    FrameViewWidget(FrameStyle style, double scale, std::optional<double> contentWidth,
                    QWidget* content, QWidget* parent = nullptr);

    FrameStyle frameStyle() const { return style_; }
    double scale() const { return scale_; }
    QWidget* content() const { return content_; }
    // The Windows-like caption button under the pointer (0-2), or -1.
    int hoveredButton() const { return hovered_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    frames::FrameBox box() const;
    void layoutContent();
    void setHovered(int button);

    FrameStyle style_;
    double scale_;
    std::optional<double> contentWidth_;
    QWidget* content_;
    int hovered_ = -1;
};

} // namespace lumadex
