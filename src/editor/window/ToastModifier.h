#pragma once

#include "editor/core/Toast.h"
#include "model/ToastData.h"

#include <QObject>
#include <QPointer>
#include <QPropertyAnimation>
#include <memory>
#include <optional>

class QWidget;

namespace lumadex {

class DelayClock;
class DelayedCall;

// The one toast slot of a window: shows the set toast at the top centre of the host widget, 20
// points below its top edge, sliding and fading in, and clears the value once the toast's
// duration has passed, with a 0.3 s ease-out fade. Every toast that comes on screen, a
// replacement included, gets its own full duration. While the host is hidden nothing is shown
// and no dismissal is pending; the value stays as it was. GUI thread only.
class ToastModifier : public QObject {
    Q_OBJECT

public:
    static constexpr int topPadding = 20;
    static constexpr int fadeOutMilliseconds = 300;

    explicit ToastModifier(QWidget* host, DelayClock& clock);
    ~ToastModifier() override;

    const std::optional<ToastData>& toast() const { return toast_; }
    // Shows a toast, or with none removes the shown one at once.
    void setToast(std::optional<ToastData> toast);
    void show(ToastType type, const QString& message, double duration) {
        setToast(ToastData{type, message, duration});
    }

    // The toast on screen, and the one fading out after its time ran out (none once faded).
    ToastView* toastView() const { return view_; }
    QPropertyAnimation* fadeOut() const { return fadeOut_; }
    bool isActive() const { return isActive_; }

signals:
    void toastChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present();
    void dismissAfterDuration();
    void place();

    QWidget* host_;
    DelayClock& clock_;
    std::optional<ToastData> toast_;
    QPointer<ToastView> view_;
    QPointer<QPropertyAnimation> fadeOut_;
    std::unique_ptr<DelayedCall> dismissal_;
    bool isActive_ = true;
};

} // namespace lumadex
