#include "capture/QuickSaveToastPresenter.h"

#include "editor/core/Toast.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace lumadex {

namespace {

constexpr int fadeInMs = 180;
constexpr int fadeOutMs = 250;
constexpr int topOffset = 60;

} // namespace

void showFloatingToast(const QString& message, ToastType type, double duration) {
    auto* toastView = new ToastView(ToastData{type, message, 2.0});
    const QSize size = toastView->sizeHint();
    if (size.width() <= 0 || size.height() <= 0) {
        delete toastView;
        return;
    }
    auto* panel =
        new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                 Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    panel->setObjectName(QStringLiteral("floatingToast"));
    panel->setAttribute(Qt::WA_TranslucentBackground);
    panel->setAttribute(Qt::WA_ShowWithoutActivating);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toastView);
    panel->resize(size);

    QRect visible;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        visible = screen->availableGeometry();
    }
    panel->move(visible.center().x() - size.width() / 2, visible.top() + topOffset);
    panel->setWindowOpacity(0.0);
    panel->show();

    auto* fadeIn = new QPropertyAnimation(panel, "windowOpacity", panel);
    fadeIn->setDuration(fadeInMs);
    fadeIn->setEndValue(1.0);
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);

    QPointer<QWidget> guard(panel);
    QTimer::singleShot(std::max(0, static_cast<int>(duration * 1000)), panel, [guard] {
        if (!guard) {
            return;
        }
        auto* fadeOut = new QPropertyAnimation(guard.data(), "windowOpacity", guard.data());
        fadeOut->setDuration(fadeOutMs);
        fadeOut->setEndValue(0.0);
        QObject::connect(fadeOut, &QPropertyAnimation::finished, guard.data(), [guard] {
            if (guard) {
                guard->close();
            }
        });
        fadeOut->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

} // namespace lumadex
