// The floor for start-up: a bare Qt program that shows a tray icon and nothing else, built
// with the same Qt as lumadex. scripts/measure-startup times it beside lumadex.
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRectF(3, 3, 16, 16));
    }
    QSystemTrayIcon tray{QIcon(pixmap)};
    tray.show();
    return app.exec();
}
