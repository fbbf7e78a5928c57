#include "recording/RecordingEncoderLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>

namespace lumadex {

std::expected<RecordingEncoderModule*, QString> loadRecordingEncoder(const QString& directory) {
    static QMutex mutex;
    static RecordingEncoderModule* module = nullptr;
    QMutexLocker lock(&mutex);
    if (module != nullptr) {
        return module;
    }
    // An absolute path: the library is never looked for along the system's search path.
    QLibrary library(QDir(directory).absoluteFilePath(
        QStringLiteral("lib%1.so").arg(QLatin1String(recordingEncoderLibraryName))));
    auto factory =
        reinterpret_cast<RecordingEncoderFactory>(library.resolve(recordingEncoderFactorySymbol));
    if (factory == nullptr) {
        return std::unexpected(library.errorString());
    }
    module = factory();
    return module;
}

QString installedModuleDirectory() {
    return QCoreApplication::applicationDirPath();
}

} // namespace lumadex
