#pragma once

#include "model/ToastData.h"

#include <QWidget>

namespace lumadex {

// One toast: the type's symbol beside the message on a rounded background with its own shadow.
// Its size hint follows the message; it never removes itself.
class ToastView : public QWidget {
    Q_OBJECT

public:
    explicit ToastView(ToastData toast, QWidget* parent = nullptr);

    const ToastData& toast() const { return toast_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ToastData toast_;
};

} // namespace lumadex
