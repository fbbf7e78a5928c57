#pragma once

#include "model/ToastData.h"

#include <QWidget>

namespace lumadex {

// One toast: the type's symbol in its tint beside the message, verbatim, on a rounded capsule of
// the window's control colour with a soft shadow. Its size hint follows the message; it never
// removes itself.
class ToastView : public QWidget {
    Q_OBJECT

public:
    explicit ToastView(ToastData toast, QWidget* parent = nullptr);

    const ToastData& toast() const { return toast_; }
    QSize sizeHint() const override;

    // The symbol and tint of each kind of toast.
    static QString symbolName(ToastType type);
    static QColor tint(ToastType type);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ToastData toast_;
};

} // namespace lumadex
