// Our recorder as the recording benchmark runs it: the whole display of $DISPLAY at 30 frames
// a second and high quality, through the real service and encoder module, for SECONDS:
//   bench_recording_run SECONDS FOLDER
// The movie goes to the recordings folder inside FOLDER. Prints "completed <path> dropped N" at
// the end (or "failed <message>").
#include "platform/X11Platform.h"
#include "recording/RecordingEncoderLoader.h"
#include "recording/ScreenRecordingService.h"

#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

using namespace lumadex;

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: bench_recording_run SECONDS FOLDER\n");
        return 2;
    }
    std::unique_ptr<X11Platform> platform = X11Platform::open();
    if (!platform) {
        return 2;
    }
    ScreenRecordingServiceParts parts = ScreenRecordingServiceParts::forPlatform(*platform);
    parts.loadEncoder = [] { return loadRecordingEncoder(QStringLiteral(LUMADEX_MODULE_DIR)); };
    parts.temporaryDirectory = arguments.at(2);
    ScreenRecordingService service(std::move(parts));
    RecordingConfiguration configuration; // the whole main display, 30 fps, high quality
    QObject::connect(&service, &ScreenRecordingServiceProtocol::stateChanged,
                     [&](const RecordingState& state) {
                         if (state.kind() == RecordingState::Kind::completed) {
                             std::printf("completed %s dropped %llu\n", qPrintable(state.text()),
                                         static_cast<unsigned long long>(service.droppedFrames()));
                         } else if (state.kind() == RecordingState::Kind::failed) {
                             std::printf("failed %s\n", qPrintable(state.text()));
                             QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
                         }
                         std::fflush(stdout);
                     });
    const int milliseconds = static_cast<int>(arguments.at(1).toDouble() * 1000);
    service.startRecording(configuration).then(&app, [&](ScreenRecordingService::StartResult r) {
        if (!r) {
            std::printf("failed %s\n", qPrintable(r.error().localizedDescription()));
            QCoreApplication::exit(1);
            return;
        }
        QTimer::singleShot(milliseconds, &app, [&] {
            service.stopRecording().then(
                &app, [](ScreenRecordingService::StopResult) { QCoreApplication::quit(); });
        });
    });
    return QCoreApplication::exec();
}
