#pragma once

#include <QWidget>

class QVariantAnimation;

namespace lumadex {

// The countdown's picture over a whole screen: a large white number that pops in from half size
// each time it changes. With a compositing manager it sits on a faint dark veil over the whole
// screen and casts a soft shadow; without one the window is cut to the number's own shape, so
// nothing else of the screen changes (a translucent window would show black there).
class RecordingCountdownView : public QWidget {
    Q_OBJECT

public:
    static constexpr int numberPoints = 120;
    static constexpr int popMilliseconds = 300;

    explicit RecordingCountdownView(bool translucent, QWidget* parent = nullptr);

    int count() const { return count_; }
    // Shows the number and pops it in again.
    void setCount(int count);
    double scale() const { return scale_; }
    // Where the number is drawn at its current scale, in the view's coordinates.
    QRegion numberShape() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setProgress(double progress);
    QPainterPath numberPath() const;

    bool translucent_;
    int count_ = 0;
    double scale_ = 0.5;
    double opacity_ = 0;
    QWidget* number_;
    QVariantAnimation* pop_;
};

} // namespace lumadex
