#pragma once

// Working the editor probe's widgets with real X11 input: where a named widget is on screen,
// a click, the clipboard's picture, and an export through the options sheet and the save
// dialog.
#include "RunningProgram.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <expected>
#include <optional>

namespace lumadex::test {

QRect parseRect(const QStringList& fields, int from = 0);

// The editor probe `probe` under a window manager, answering questions, opening captures in the
// editor straight away and exporting PNG files to `exportFolder`.
ProgramOptions editorProbeOptions(const QString& probe, const QString& exportFolder);

void click(const RunningProgram& program, QPoint at, int button = 1);

// The PNG on the clipboard, read with xclip into `keepAt`, waiting up to 15 s for one; a null
// image when none came.
QImage clipboardPng(const RunningProgram& program, const QString& keepAt);

// Clicks the editor's export button, confirms the options sheet and saves under the name the
// save dialog proposes in `folder`; returns the new PNG's path, or what did not happen.
std::expected<QString, QString> exportThroughSaveDialog(RunningProgram& program,
                                                        const QString& folder);

} // namespace lumadex::test
