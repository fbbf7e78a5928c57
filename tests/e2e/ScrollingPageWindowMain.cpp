// A window showing a 6,000-pixel page of known content through a viewport, for the scrolling
// capture runs of the real program. Arguments: x y width height seed. It scrolls by itself or
// by the mouse wheel, and takes commands on standard input, one a line:
//   scroll N   scroll down N rows by itself (4 rows each 16 ms), then print "top T"
//   limit N    the wheel scrolls no further than row N
//   noise      show new random noise every 16 ms (nothing can be stitched)
//   reset      back to row 0, no noise, wheel limit at the page's end; raise; print "top 0"
//   clicks     print "clicks C", the mouse presses received so far
// Prints "ready" once shown. Ends when standard input closes.
#include "SyntheticScrollPage.h"

#include <QApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

class PageWindow : public QWidget {
public:
    PageWindow(QImage page, QSize size) : page_(std::move(page)) {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(size);
        wheelLimit_ = page_.height() - size.height();
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { step(); });
        timer_.setTimerType(Qt::PreciseTimer);
    }

    void command(const std::string& line) {
        if (line.rfind("scroll ", 0) == 0) {
            target_ = std::min(top_ + std::stoi(line.substr(7)), page_.height() - height());
            timer_.start(16);
        } else if (line.rfind("limit ", 0) == 0) {
            wheelLimit_ = std::stoi(line.substr(6));
        } else if (line == "noise") {
            noise_ = true;
            timer_.start(16);
        } else if (line == "reset") {
            timer_.stop();
            noise_ = false;
            top_ = target_ = 0;
            wheelLimit_ = page_.height() - height();
            raise();
            repaint();
            say("top 0");
        } else if (line == "clicks") {
            say("clicks " + std::to_string(clicks_));
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (noise_) {
            QImage noise(size(), QImage::Format_RGB32);
            for (int y = 0; y < noise.height(); ++y) {
                auto* row = reinterpret_cast<quint32*>(noise.scanLine(y));
                for (int x = 0; x < noise.width(); ++x) {
                    row[x] = QRandomGenerator::global()->generate() | 0xff000000u;
                }
            }
            painter.drawImage(0, 0, noise);
            return;
        }
        painter.drawImage(0, -top_, page_);
    }
    void wheelEvent(QWheelEvent* event) override {
        const int clicks = -event->angleDelta().y() / 120;
        top_ = std::clamp(top_ + clicks * 40, 0, wheelLimit_);
        repaint();
    }
    void mousePressEvent(QMouseEvent*) override { ++clicks_; }

private:
    static void say(const std::string& text) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    }
    void step() {
        if (!noise_) {
            top_ = std::min(top_ + 4, target_);
            if (top_ == target_) {
                timer_.stop();
                say("top " + std::to_string(top_));
            }
        }
        repaint();
    }

    QImage page_;
    QTimer timer_;
    int top_ = 0;
    int target_ = 0;
    int wheelLimit_ = 0;
    int clicks_ = 0;
    bool noise_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: x y width height seed\n");
        return 2;
    }
    const QRect frame(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]),
                      std::atoi(argv[4]));
    const QImage page =
        lumadex::testing::syntheticPage(frame.width(), 6000, unsigned(std::atoi(argv[5])));
    PageWindow window(page, frame.size());
    window.move(frame.topLeft());
    window.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, std::size_t(count));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            window.command(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
    });
    QTimer::singleShot(300, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}
