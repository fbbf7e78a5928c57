#pragma once

#include "capture/WindowInfo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace lumadex {

// The texts the window picker draws and how it fits them.

// The owner name, followed by " - " and the title when the window has one.
QString windowLabelText(const WindowInfo& window);

// While the text is wider than `width` and has at least four characters (as the reader counts
// them: a flag or an accented letter is one), drops its last four and appends "..."; each pass
// measures again. A text that fits or is shorter than four characters is returned unchanged.
QString shortenedToWidth(const QString& text, const QFontMetricsF& metrics, qreal width);

// The label over the hovered window: 13 points, medium weight.
QFont windowLabelFont();
// The instruction banner: 16 points, medium weight.
QFont bannerFont();

} // namespace lumadex
