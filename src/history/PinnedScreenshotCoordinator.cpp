#include "history/PinnedScreenshotCoordinator.h"

#include "history/PinnedScreenshotView.h"
#include "history/PinnedScreenshotWindow.h"
#include "platform/DesktopWindowState.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace lumadex {

namespace {

constexpr double minimumSide = PinnedScreenshotWindowDelegate::minimumSide;
constexpr double maximumSide = PinnedScreenshotWindowDelegate::maximumSide;

} // namespace

PinnedScreenshotCoordinator::PinnedScreenshotCoordinator(QObject* parent) : QObject(parent) {}

PinnedScreenshotCoordinator::~PinnedScreenshotCoordinator() {
    for (PinnedScreenshotWindow* window : std::as_const(pinnedWindows_)) {
        window->prepareForClose();
        window->setDelegate({});
        delete window;
    }
}

PinnedScreenshotCoordinator& PinnedScreenshotCoordinator::shared() {
    static auto* instance = new PinnedScreenshotCoordinator();
    return *instance;
}

QUuid PinnedScreenshotCoordinator::pinScreenshot(const QImage& image, bool bringToFront) {
    const QUuid id = QUuid::createUuid();
    const QDateTime now = QDateTime::currentDateTime();
    const QSizeF imageSize = image.deviceIndependentSize();
    PinnedScreenshotModel model{
        id,
        image,
        1.0,
        QPointF(0, 0),
        QSizeF(std::min(maximumSide, std::max(minimumSide, imageSize.width())),
               std::min(maximumSide, std::max(minimumSide, imageSize.height()))),
        now};

    PinnedScreenshotWindow* window = createPinnedWindow(model);
    pinnedWindows_.insert(id, window);
    emit pinnedWindowsChanged();
    windowModels_.insert(id, model);
    emit windowModelsChanged();

    QPointer<PinnedScreenshotCoordinator> self(this);
    auto onClose = [self, id] {
        if (self) {
            self->pinnedWindowDidClose(id);
        }
    };
    if (auto* resizing = dynamic_cast<PinnedScreenshotWindowDelegate*>(window->delegate())) {
        resizing->onClose = onClose;
    } else {
        auto delegate = std::make_shared<PinnedWindowDelegate>(onClose);
        windowDelegates_.insert(id, delegate);
        window->setDelegate(delegate);
    }

    if (bringToFront) {
        window->show();
        window->raise();
        window->activateWindow();
        // Once mapped, ask the window manager again: some only honour the request then.
        DesktopWindowState::showOnAllDesktops(window->windowHandle());
    }
    return id;
}

PinnedScreenshotWindow*
PinnedScreenshotCoordinator::createPinnedWindow(const PinnedScreenshotModel& model) {
    // The largest size with the image's proportions that fits 1200 × 1200, never enlarged, then
    // each side raised to 100 on its own.
    const QSizeF imageSize = model.image.deviceIndependentSize();
    double w = imageSize.width();
    double h = imageSize.height();
    if (w > maximumSide) {
        h *= maximumSide / w;
        w = maximumSide;
    }
    if (h > maximumSide) {
        w *= maximumSide / h;
        h = maximumSide;
    }
    const QSize windowSize(int(std::lround(std::max(minimumSide, w))),
                           int(std::lround(std::max(minimumSide, h))));

    QPoint origin(0, 0);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect visible = screen->availableGeometry();
        const QPointF centre = QRectF(visible).center();
        origin = QPoint(int(std::lround(centre.x() - windowSize.width() / 2.0)),
                        int(std::lround(centre.y() - windowSize.height() / 2.0)));
    }
    const double ratio = imageSize.height() > 0 ? imageSize.width() / imageSize.height() : 1.0;

    auto* window = new PinnedScreenshotWindow(QRect(origin, windowSize));
    window->imageAspectRatio = ratio > 0 ? ratio : 1.0;
    window->setMinimumSize(int(minimumSide), int(minimumSide));
    window->setMaximumSize(int(maximumSide), int(maximumSide));
    window->winId(); // the native window, so that the desktop hints can be set before mapping
    DesktopWindowState::showOnAllDesktops(window->windowHandle());

    window->resizeDelegate =
        std::make_shared<PinnedScreenshotWindowDelegate>(window->imageAspectRatio);
    window->setDelegate(window->resizeDelegate);
    window->setWindowOpacity(model.opacity);

    QPointer<PinnedScreenshotCoordinator> self(this);
    const QUuid id = model.id;
    auto* view = new PinnedScreenshotView(model.image, [self, id] {
        if (self && self->pinnedWindows_.contains(id)) {
            self->closePinnedWindow(id);
        }
    });
    view->resize(windowSize);
    window->setContentView(view);
    return window;
}

PinnedScreenshotWindow* PinnedScreenshotCoordinator::forget(const QUuid& id) {
    const auto found = pinnedWindows_.constFind(id);
    if (found == pinnedWindows_.constEnd()) {
        return nullptr;
    }
    PinnedScreenshotWindow* window = *found;
    pinnedWindows_.remove(id);
    emit pinnedWindowsChanged();
    windowModels_.remove(id);
    emit windowModelsChanged();
    windowDelegates_.remove(id);

    if (auto* resizing = dynamic_cast<PinnedScreenshotWindowDelegate*>(window->delegate())) {
        resizing->isInvalidated = true;
        resizing->onClose = nullptr;
    }
    window->setDelegate({});
    return window;
}

void PinnedScreenshotCoordinator::closePinnedWindow(const QUuid& id) {
    PinnedScreenshotWindow* window = forget(id);
    if (window == nullptr) {
        return;
    }
    window->prepareForClose();
    window->hide();
    window->setContentView(nullptr);
    // Closed on a later turn: the request may come from the window's own close button.
    QMetaObject::invokeMethod(
        this,
        [weak = QPointer<PinnedScreenshotWindow>(window)] {
            if (weak) {
                weak->close();
            }
        },
        Qt::QueuedConnection);
}

void PinnedScreenshotCoordinator::pinnedWindowDidClose(const QUuid& id) {
    // Already closing: it is neither hidden nor closed here, only emptied.
    if (PinnedScreenshotWindow* window = forget(id)) {
        window->setContentView(nullptr);
    }
}

} // namespace lumadex
