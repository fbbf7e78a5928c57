#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

namespace lumadex {

// The three faces of the scrolling status panel, chosen by two flags.
enum class ScrollingStatusDisplay { manual, automaticRunning, automaticWaiting };

ScrollingStatusDisplay scrollingStatusDisplay(bool isManual, bool isCaptureStarted);

// The card inside the scrolling status panel: the frame count, the latest frame, what to do
// next and the buttons. It holds no logic beyond choosing what to show; every button press goes
// to a callback of the window.
class ScrollingStatusView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int cardWidth = 200;
    static constexpr int padding = 16;
    static constexpr int thumbnailHeight = 80;

    struct Content {
        std::int64_t frameCount = 0;
        QImage thumbnail; // null until the first frame
        bool isManual = false;
        bool isCaptureStarted = false;
    };

    explicit ScrollingStatusView(QWidget* parent = nullptr);

    void setContent(const Content& content);

    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::function<void()> onCancel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pressDefault();

    ScrollingStatusDisplay display_ = ScrollingStatusDisplay::automaticWaiting;
    QLabel* frameCount_;
    QLabel* thumbnail_;
    QLabel* status_;
    QWidget* keyHints_;
    QPushButton* cancel_;
    QPushButton* primary_;
};

} // namespace lumadex
