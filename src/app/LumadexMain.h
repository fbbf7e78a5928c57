#pragma once

#include <QString>

namespace lumadex {

// Runs the program: refuses to start without a display, then lives in the tray until it is
// told to quit. Returns the process's exit code.
int runLumadex(int argc, char** argv, const QString& version);

} // namespace lumadex
