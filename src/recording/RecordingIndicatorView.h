#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
class QVariantAnimation;

namespace lumadex {

class IndicatorButton;
class RecordingIndicatorState;

// The recording indicator's pill: a pulsing dot (red, orange and still while paused), the
// elapsed time and the pause or resume, stop and cancel buttons, which run the state's current
// actions. Dragging its background moves the window. With a compositing manager the pill is a
// translucent dark plate; without one an opaque dark plate cut round by a shape mask.
class RecordingIndicatorView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize size{260, 44};
    static constexpr int cornerRadius = 10;

    RecordingIndicatorView(RecordingIndicatorState& state, bool translucent,
                           QWidget* parent = nullptr);

    double dotOpacity() const { return dotOpacity_; }
    QColor dotColor() const;
    QString timeText() const;
    IndicatorButton* pauseResumeButton() const { return pauseResume_; }
    IndicatorButton* stopButton() const { return stop_; }
    IndicatorButton* cancelButton() const { return cancel_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showPaused(bool paused);
    void startPulse();

    QPointer<RecordingIndicatorState> state_;
    bool translucent_;
    double dotOpacity_ = 1.0;
    QWidget* dot_;
    QLabel* time_;
    IndicatorButton* pauseResume_;
    IndicatorButton* stop_;
    IndicatorButton* cancel_;
    QVariantAnimation* dotAnimation_;
    std::optional<QPoint> dragOffset_;
};

} // namespace lumadex
