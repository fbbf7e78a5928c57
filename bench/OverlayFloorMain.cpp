// The floor for bench_hotkey_overlay: a bare Qt program that answers Ctrl+Alt+A by showing a
// frameless full-screen window over everything with a still made at start-up, and hides it on
// Escape. With --reuse it shows the same window again; without, it makes a new one each time.
// Nothing of Lumadex is linked.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {

class StillWindow : public QWidget {
public:
    explicit StillWindow(const QImage& still)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::X11BypassWindowManagerHint),
          still_(still) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }

    void open() {
        show();
        grabKeyboard();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), still_);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            releaseKeyboard();
            hide();
        }
    }

private:
    const QImage& still_;
};

// Ctrl+Alt+A grabbed on the root window, as a hot-key service would.
class HotKey : public QAbstractNativeEventFilter {
public:
    HotKey(xcb_connection_t* connection, xcb_window_t root, std::function<void()> pressed)
        : pressed_(std::move(pressed)) {
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 0x0061);
        code_ = codes != nullptr ? codes[0] : 0;
        std::free(codes);
        xcb_key_symbols_free(symbols);
        xcb_grab_key(connection, 1, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, code_,
                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        xcb_flush(connection);
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS &&
            reinterpret_cast<const xcb_key_press_event_t*>(event)->detail == code_) {
            pressed_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> pressed_;
    xcb_keycode_t code_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const bool reuse = app.arguments().contains(QStringLiteral("--reuse"));

    QImage still(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
    {
        QPainter painter(&still);
        QLinearGradient gradient(0, 0, still.width(), still.height());
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::darkYellow);
        painter.fillRect(still.rect(), gradient);
    }

    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    std::unique_ptr<StillWindow> window;
    HotKey hotKey(connection, root, [&] {
        if (!reuse || !window) {
            window = std::make_unique<StillWindow>(still);
        }
        window->open();
    });
    app.installNativeEventFilter(&hotKey);
    return app.exec();
}
