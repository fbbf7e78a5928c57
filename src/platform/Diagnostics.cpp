#include "platform/Diagnostics.h"

#include <QMutex>
#include <QSet>
#include <cstdio>

namespace lumadex {

Q_LOGGING_CATEGORY(lumadexRoutine, "lumadex.routine", QtWarningMsg)

void noteRoutine(const QString& line) {
    if (lumadexRoutine().isInfoEnabled()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
        std::fflush(stderr);
    }
}

bool warnOnce(const QString& line) {
    static QMutex mutex;
    static QSet<QString> printed;
    {
        const QMutexLocker lock(&mutex);
        if (printed.contains(line)) {
            return false;
        }
        printed.insert(line);
    }
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
    return true;
}

} // namespace lumadex
