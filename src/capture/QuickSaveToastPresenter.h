#pragma once

#include "model/ToastData.h"

#include <QString>

namespace lumadex {

// Shows a toast in its own small window near the top centre of the primary screen, fades it in,
// keeps it for `duration` seconds (the fade-in included), fades it out and deletes it. The window
// never takes focus and lets every click through. Each call makes its own window.
void showFloatingToast(const QString& message, ToastType type, double duration);

} // namespace lumadex
