// A full-screen window that changes every frame, for the recording benchmark: moving blocks of
// colour and a scrolling column of text over a flat background, repainted 60 times a second,
// so that every frame a recorder grabs at 30 per second differs from the one before.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace {

class AnimatedScreen : public QWidget {
public:
    AnimatedScreen() {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(0, 0, 1920, 1080);
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { update(); });
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.start(16);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const double t = double(clock_.elapsed()) / 1000.0;
        QPainter painter(this);
        painter.fillRect(rect(), QColor(236, 238, 242));
        for (int i = 0; i < 24; ++i) {
            const double phase = t * (0.4 + 0.05 * i) + i;
            const int x = int(960 + 820 * std::sin(phase));
            const int y = int(540 + 440 * std::cos(phase * 1.3));
            painter.fillRect(x - 60, y - 40, 120, 80, QColor::fromHsv((i * 15) % 360, 180, 220));
        }
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(18);
        painter.setFont(font);
        painter.setPen(QColor(30, 30, 34));
        const int scroll = int(t * 90) % 24;
        for (int line = 0; line < 48; ++line) {
            painter.drawText(40, 24 * line - scroll,
                             QStringLiteral("line %1  the quick brown fox jumps over the lazy dog")
                                 .arg(line + int(t * 90) / 24));
        }
    }

private:
    QElapsedTimer clock_;
    QTimer timer_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AnimatedScreen screen;
    screen.show();
    return app.exec();
}
