#pragma once

#include <QString>

namespace lumadex {

enum class ToastType { success, error, info };

// A transient message.
struct ToastData {
    ToastType type = ToastType::info;
    QString message;
    double duration = 2.0; // seconds; read by whoever removes the toast, not by the view

    bool operator==(const ToastData&) const = default;
};

} // namespace lumadex
