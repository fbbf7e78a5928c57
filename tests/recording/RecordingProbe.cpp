// Records the screen of $DISPLAY with the real recorder and encoder module, for the suites that
// must kill or limit a recording process and for the recording benchmark:
//   recording_probe SECONDS [--audio] [--whole-screen FOLDER]
// --whole-screen records the whole display at 30 frames a second into the recordings folder
// inside FOLDER. Prints "recording <path>" once the recording runs, then
// "completed <path> dropped N" or "failed <message>" at its end.
#include "platform/X11Platform.h"
#include "recording/RecordingEncoderLoader.h"
#include "recording/ScreenRecordingService.h"

#include <QGuiApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>

using namespace lumadex;

int main(int argc, char** argv) {
    // A file-size limit then fails the write with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: recording_probe SECONDS [--audio]\n");
        return 2;
    }
    std::unique_ptr<X11Platform> platform = X11Platform::open();
    if (!platform) {
        return 2;
    }
    ScreenRecordingServiceParts parts = ScreenRecordingServiceParts::forPlatform(*platform);
    parts.loadEncoder = [] { return loadRecordingEncoder(QStringLiteral(LUMADEX_MODULE_DIR)); };
    const qsizetype wholeScreen = arguments.indexOf(QStringLiteral("--whole-screen"));
    if (wholeScreen > 0 && wholeScreen + 1 < arguments.size()) {
        parts.temporaryDirectory = arguments.at(wholeScreen + 1);
    }
    ScreenRecordingService service(std::move(parts));
    RecordingConfiguration configuration; // the whole main display, 30 fps, high quality
    configuration.includeAudio = arguments.contains(QStringLiteral("--audio"));
    if (wholeScreen < 0) {
        // Light enough for a sanitizer build beside other tests: the top-left 640 × 480 of the
        // screen (its y counted up from the bottom of an 800-pixel screen), 10 frames a second.
        configuration.frameRate = 10;
        configuration.captureRect = QRectF(0, 320, 640, 480);
    }
    QObject::connect(
        &service, &ScreenRecordingServiceProtocol::stateChanged, [&](const RecordingState& state) {
            if (state.kind() == RecordingState::Kind::recording && state.duration() == 0) {
                std::printf("recording %s\n", qPrintable(service.outputPath()));
            } else if (state.kind() == RecordingState::Kind::completed) {
                std::printf("completed %s dropped %llu\n", qPrintable(state.text()),
                            static_cast<unsigned long long>(service.droppedFrames()));
            } else if (state.kind() == RecordingState::Kind::failed) {
                std::printf("failed %s\n", qPrintable(state.text()));
            } else {
                return;
            }
            std::fflush(stdout);
        });
    const int milliseconds = static_cast<int>(arguments.at(1).toDouble() * 1000);
    service.startRecording(configuration).then(&app, [&](ScreenRecordingService::StartResult r) {
        if (!r) {
            QCoreApplication::exit(1);
            return;
        }
        QTimer::singleShot(milliseconds, &app, [&] {
            service.stopRecording().then(
                &app, [](ScreenRecordingService::StopResult) { QCoreApplication::quit(); });
        });
    });
    // A writer failure ends the recording without a stop.
    QObject::connect(&service, &ScreenRecordingServiceProtocol::stateChanged,
                     [](const RecordingState& state) {
                         if (state.kind() == RecordingState::Kind::failed) {
                             QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
                         }
                     });
    return QCoreApplication::exec();
}
