#include "app/LumadexMain.h"

#include "app/AppDelegate.h"
#include "app/MenuActions.h"
#include "platform/Platform.h"
#include "platform/TerminationSignals.h"
#include "platform/UserDefaults.h"
#include "settings/InterfaceLanguage.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

bool hasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') {
        return true; // the caller chose a platform (offscreen, xcb with its own display)
    }
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

} // namespace

namespace lumadex {

int runLumadex(int argc, char** argv, const QString& version) {
    if (!hasDisplay()) {
        std::fprintf(stderr, "[lumadex] No X11 display: DISPLAY is not set. Lumadex needs an X11 "
                             "session (or XWayland) to run.\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumadex"));
    QApplication::setOrganizationName(QStringLiteral("Lumadex"));
    QApplication::setApplicationVersion(version);
    // The interface language chosen in the settings takes effect at this start.
    InterfaceLanguage::installTranslations(app, UserDefaults::standard());
    // The program lives in the tray: closing its last window never quits it.
    QApplication::setQuitOnLastWindowClosed(
        AppDelegate::applicationShouldTerminateAfterLastWindowClosed());

    // The one platform of the process, built before and ended after everything that uses it.
    const std::unique_ptr<Platform> platform = openPlatform();
    // The delegate exists before launching finishes; the launch runs once the event loop does,
    // the termination steps as it ends.
    AppDelegate delegate(*platform);
    QMetaObject::invokeMethod(
        &delegate, [&delegate] { delegate.applicationDidFinishLaunching(); }, Qt::QueuedConnection);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                     [&delegate] { delegate.applicationWillTerminate(); });
    // Logout (SIGTERM), Ctrl+C (SIGINT) and a closed terminal (SIGHUP) quit as "Quit Lumadex"
    // does, so the termination steps run.
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, &app, quitLumadex);
    return QApplication::exec();
}

} // namespace lumadex
