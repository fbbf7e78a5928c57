#pragma once

#include <QLoggingCategory>
#include <QString>

namespace lumadex {

// Routine events of normal use (a hot key pressed, ...): off by default, so that stderr stays
// quiet; QT_LOGGING_RULES="lumadex.routine.info=true" turns them on. Warnings and errors are
// printed whatever this category says.
Q_DECLARE_LOGGING_CATEGORY(lumadexRoutine)

// Prints one routine line ("[Type] what happened") on stderr when the category is on.
void noteRoutine(const QString& line);

// Prints a warning line on stderr unless the very same line was printed before in this process:
// a problem that every later attempt meets again is reported once per launch. True when printed.
bool warnOnce(const QString& line);

} // namespace lumadex
