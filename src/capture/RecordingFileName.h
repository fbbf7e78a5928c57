#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace lumadex {

// The name the save dialog proposes for a recording: "Lumadex_Recording_" and the moment in the
// locale's own order with the year, the abbreviated month, the day, the hour (with the AM/PM
// marker where the locale uses one) and the minute. A slash, which no file name can hold, becomes
// a dash.
QString recordingFileName(const QDateTime& moment, const QLocale& locale = QLocale());

} // namespace lumadex
