#include "app/AppDelegate.h"

#include "app/AppCaptureCoordinator.h"
#include "app/AppHotkeys.h"
#include "app/AppSettingsService.h"
#include "app/EditorWindowCoordinator.h"
#include "app/HotkeyManager.h"
#include "app/MenuActions.h"
#include "app/SettingsWindowCoordinator.h"
#include "app/TrayController.h"
#include "app/update/ReleaseCheckLoader.h"
#include "capture/CaptureCoordinator.h"
#include "capture/PermissionManager.h"
#include "capture/ScreenCoordinates.h"
#include "capture/ScreenRecordingServiceProtocol.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QWidget>

namespace lumadex {

AppDelegate::AppDelegate(Platform& platform, QObject* parent)
    : QObject(parent), platform_(platform) {}

AppDelegate::~AppDelegate() = default;

bool AppDelegate::isRunningTests() {
    return HotkeyManager::isRunningTests();
}

void AppDelegate::applicationDidFinishLaunching() {
    // Windows are never restored from an earlier run. (Qt has no automatic window tabbing to
    // turn off.) Storing that waits for the disk (the defaults file and its lock file are
    // flushed): 5 to 20 ms at a first start, longer than the rest of the way to the tray icon.
    // Nothing reads the key back, so a normal launch writes it behind the icon and the hot keys;
    // under a test host, which stops here, it is written at once.
    const bool underTestHost = isRunningTests();
    if (underTestHost) {
        storeQuitAlwaysKeepsWindows();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    if (underTestHost) {
        return;
    }
    QMetaObject::invokeMethod(this, &AppDelegate::launch, Qt::QueuedConnection);
}

void AppDelegate::storeQuitAlwaysKeepsWindows() {
    UserDefaults::standard().setBool(QString::fromLatin1(quitAlwaysKeepsWindowsKey), false);
}

void AppDelegate::launch() {
    permissionManager_ = PermissionManager::create(platform_.screenGrabber(), this);
    captureCoordinator_ = makeCaptureCoordinator(platform_, *permissionManager_, this);
    EditorWindowCoordinator::shared().setApplicationMenuCommands(
        applicationMenuCommands(*captureCoordinator_));

    statusItem_ =
        std::make_unique<TrayController>(*captureCoordinator_, AppSettingsService::shared(),
                                         statusMenuCommands(*captureCoordinator_));
    statusItem_->setupStatusItem();
    statusItem_->observeRecordingState();

    // The hot keys are installed in a task of their own, behind this one.
    QMetaObject::invokeMethod(
        this,
        [this] {
            hotkeyManager_ =
                new HotkeyManager(platform_.hotkeyService(), AppSettingsService::shared(), this);
            setupHotkeys(*hotkeyManager_, *captureCoordinator_);
            SettingsWindowCoordinator::shared().setHotkeyManager(hotkeyManager_);
        },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &AppDelegate::storeQuitAlwaysKeepsWindows,
                              Qt::QueuedConnection);

    permissionManager_->requestPermission();

    // The release check (and with it the network stack) is a module opened only now, in a task
    // behind the hot keys, so that it costs the tray icon nothing; and only when a release site
    // is set.
    QMetaObject::invokeMethod(
        this,
        [] {
            // A fresh store, so the stored document is read rather than a cached value.
            AppSettingsService settingsService(UserDefaults::standard());
            const AppSettings settings = settingsService.loadSettings();
            ReleaseCheckLoader::shared().launchIfReleaseSiteIsSet(settings.autoCheckForUpdates);
        },
        Qt::QueuedConnection);
}

void AppDelegate::applicationWillTerminate() {
    // Done at once: once the event loop has ended, nothing queued on it would run.
    if (captureCoordinator_ != nullptr) {
        if (ScreenRecordingServiceProtocol* recorder =
                captureCoordinator_->screenRecordingService()) {
            recorder->finishBeforeExit();
        }
    }
    if (hotkeyManager_ != nullptr) {
        hotkeyManager_->unregisterAll();
    }
    storeEditorWindowFrame(UserDefaults::standard(),
                           EditorWindowCoordinator::shared().editorWindow());
}

QString editorWindowFrameText(const QRect& frame, double primaryScreenHeight) {
    const QRectF flipped = flippedRect(QRectF(frame), primaryScreenHeight);
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(QString::number(flipped.x()), QString::number(flipped.y()),
             QString::number(flipped.width()), QString::number(flipped.height()));
}

void storeEditorWindowFrame(UserDefaults& defaults, const QWidget* editorWindow) {
    if (editorWindow == nullptr) {
        return;
    }
    defaults.setString(QString::fromLatin1(AppDelegate::editorWindowFrameKey),
                       editorWindowFrameText(editorWindow->frameGeometry(), primaryScreenHeight()));
}

} // namespace lumadex
