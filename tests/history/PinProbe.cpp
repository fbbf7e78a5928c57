// A second process for the pinned-window tests: pins one image on its display and reports.
//   pin_probe <width> <height>
// prints "window <id> <x> <y> <width> <height>" once shown, then "closed" when the coordinator
// holds nothing any more, then "released" once the window is gone, and exits.
#include "history/PinnedScreenshotCoordinator.h"
#include "history/PinnedScreenshotWindow.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 3) {
        return 2;
    }
    QImage image(std::atoi(argv[1]), std::atoi(argv[2]), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkMagenta);
    auto& coordinator = lumadex::PinnedScreenshotCoordinator::shared();
    const QUuid id = coordinator.pinScreenshot(image, true);
    QPointer<lumadex::PinnedScreenshotWindow> window = coordinator.pinnedWindows().value(id);
    const QRect g = window->geometry();
    std::printf("window %llu %d %d %d %d\n", static_cast<unsigned long long>(window->winId()),
                g.x(), g.y(), g.width(), g.height());
    std::fflush(stdout);

    QTimer poll;
    bool reportedClosed = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!reportedClosed && coordinator.pinnedWindows().isEmpty() &&
            coordinator.windowModels().isEmpty()) {
            reportedClosed = true;
            std::puts("closed");
            std::fflush(stdout);
        }
        if (reportedClosed && !window) {
            std::puts("released");
            std::fflush(stdout);
            QApplication::quit();
        }
    });
    poll.start(50);
    return QApplication::exec();
}
