// The tray's status item: the idle and recording menus read from the real QMenu (titles, order,
// shortcuts, enabled states), the rebuild on opening, the icon following the recording state,
// and the elapsed-time text.
#include "QtPrinters.h"
#include "app/MenuActions.h"
#include "app/StatusMenus.h"
#include "app/TrayController.h"
#include "capture/CaptureCoordinator.h"
#include "model/AppSettingsServiceProtocol.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

class StubSettings : public AppSettingsServiceProtocol {
public:
    AppSettings settings = AppSettings::defaults();
    AppSettings loadSettings() override { return settings; }
    void saveSettings(const AppSettings& value) override { settings = value; }
};

// One row as the user sees it: "-" for a separator, else title, shortcut and enabled state.
struct Row {
    QString title;
    QString shortcut;
    bool enabled = true;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.title << " [" << row.shortcut << "] " << (row.enabled ? "on" : "off");
}

std::vector<Row> rowsOf(const QMenu& menu) {
    std::vector<Row> rows;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            rows.push_back({"-", "", false});
        } else {
            rows.push_back({action->text(), action->shortcut().toString(QKeySequence::PortableText),
                            action->isEnabled()});
        }
    }
    return rows;
}

class StatusMenuTest : public testing::Test {
protected:
    StatusMenuTest() : coordinator(CaptureCoordinatorServices{}) {}

    TrayController& tray(StatusMenuCommands commands) {
        controller = std::make_unique<TrayController>(coordinator, settings, std::move(commands));
        controller->setupStatusItem();
        return *controller;
    }

    QMenu& openWith(StatusMenuCommands commands) {
        tray(std::move(commands));
        return openedMenu();
    }

    QMenu& openedMenu() {
        QMenu* menu = controller->menu();
        emit menu->aboutToShow(); // what opening it does first
        return *menu;
    }

    void startRecording(double seconds, bool paused) {
        coordinator.setIsRecording(true);
        coordinator.setIsRecordingPaused(paused);
        coordinator.setRecordingDuration(seconds);
    }

    CaptureCoordinator coordinator;
    StubSettings settings;
    std::unique_ptr<TrayController> controller;
};

TEST_F(StatusMenuTest, IdleMenuHasEveryRowShortcutAndEnabledState) {
    QMenu& menu = openWith(statusMenuCommands(coordinator));
    const std::vector<Row> expected = {
        {"Region Capture", "Ctrl+Alt+A", true},
        {"Window Capture", "Ctrl+Alt+W", true},
        {"Scrolling Capture", "Ctrl+Alt+S", true},
        {"Automatic Scrolling Capture", "", true},
        {"Delayed Capture", "", true},
        {"Web Page Capture...", "", true},
        {"-", "", false},
        {"Start Recording", "Ctrl+Alt+R", true},
        {"-", "", false},
        {"Paste from Clipboard", "Ctrl+Shift+V", true},
        {"Import Image...", "Ctrl+O", true},
        {"-", "", false},
        {"History", "Ctrl+Alt+H", true},
        {"-", "", false},
        {"Preferences...", "Ctrl+,", true},
        {"-", "", false},
        {"Quit Lumadex", "Ctrl+Q", true},
    };
    EXPECT_EQ(rowsOf(menu), expected);

    const QMenu* delayed = menu.actions().at(4)->menu();
    ASSERT_NE(delayed, nullptr);
    const std::vector<Row> delayedRows = {
        {"Region Capture in 3s", "", true},  {"Region Capture in 5s", "", true},
        {"Region Capture in 10s", "", true}, {"-", "", false},
        {"Window Capture in 3s", "", true},  {"Window Capture in 5s", "", true},
    };
    EXPECT_EQ(rowsOf(*delayed), delayedRows);
    EXPECT_FALSE(menu.actions().at(7)->icon().isNull()) << "Start Recording has its symbol";
}

// A menu of commands that each record their name, to see which command each row runs.
StatusMenuCommands recordingCommands(std::vector<std::string>& ran) {
    StatusMenuCommands c;
    auto note = [&ran](std::string name) { return [&ran, name] { ran.push_back(name); }; };
    c.regionCapture = note("region");
    c.windowCapture = note("window");
    c.scrollingCapture = note("scrolling");
    c.automaticScrollingCapture = note("autoScrolling");
    c.delayedRegion3s = note("region3");
    c.delayedRegion5s = note("region5");
    c.delayedRegion10s = note("region10");
    c.delayedWindow3s = note("window3");
    c.delayedWindow5s = note("window5");
    c.webPageCapture = note("url");
    c.startRecording = note("start");
    c.stopRecording = note("stop");
    c.togglePauseRecording = note("pause");
    c.cancelRecording = note("cancel");
    c.pasteFromClipboard = note("paste");
    c.openHistory = note("history");
    c.openSettings = note("settings");
    c.importImage = note("import");
    c.quit = note("quit");
    return c;
}

void triggerAll(const QMenu& menu) {
    for (QAction* action : menu.actions()) {
        if (QMenu* sub = action->menu()) {
            for (QAction* item : sub->actions()) {
                item->trigger();
            }
        } else if (!action->isSeparator()) {
            action->trigger();
        }
    }
}

TEST_F(StatusMenuTest, EachRowRunsItsOwnCommand) {
    std::vector<std::string> ran;
    QMenu& menu = openWith(recordingCommands(ran));
    triggerAll(menu);
    EXPECT_EQ(ran,
              (std::vector<std::string>{"region", "window", "scrolling", "autoScrolling", "region3",
                                        "region5", "region10", "window3", "window5", "url", "start",
                                        "paste", "import", "history", "settings", "quit"}));
    ran.clear();
    startRecording(12, false);
    triggerAll(openedMenu());
    EXPECT_EQ(ran, (std::vector<std::string>{"pause", "stop", "cancel", "quit"}));
}

TEST_F(StatusMenuTest, ChangedHotKeysShowAtTheNextOpening) {
    QMenu& menu = openWith(statusMenuCommands(coordinator));
    settings.settings.regionCaptureHotkey = {122, CarbonModifier::shift}; // F1
    settings.settings.windowCaptureHotkey = {36, CarbonModifier::command | CarbonModifier::control};
    settings.settings.historyHotkey = {10, CarbonModifier::control}; // not a hot-key key
    openedMenu();
    EXPECT_EQ(menu.actions().at(0)->shortcut().toString(QKeySequence::PortableText), "Shift+F1");
    EXPECT_EQ(menu.actions().at(1)->shortcut().toString(QKeySequence::PortableText),
              "Meta+Ctrl+Return");
    EXPECT_TRUE(menu.actions().at(12)->shortcut().isEmpty());
    EXPECT_EQ(menu.actions().at(12)->text(), "History");
    EXPECT_TRUE(menu.actions().at(12)->isEnabled()) << "the item still works";
}

TEST_F(StatusMenuTest, RecordingMenuFollowsTheCoordinatorsState) {
    QMenu& menu = openWith(statusMenuCommands(coordinator));
    startRecording(65.9, false);
    openedMenu();
    const std::vector<Row> recording = {
        {"● Recording  01:05", "", false},       {"-", "", false},
        {"Pause Recording", "Ctrl+Alt+R", true}, {"Stop and Save", "", true},
        {"Cancel Recording", "", true},          {"-", "", false},
        {"Quit Lumadex", "Ctrl+Q", true},
    };
    EXPECT_EQ(rowsOf(menu), recording);
    for (int i : {0, 2, 3, 4}) {
        EXPECT_FALSE(menu.actions().at(i)->icon().isNull()) << i;
    }

    coordinator.setIsRecordingPaused(true);
    coordinator.setRecordingDuration(3725);
    openedMenu();
    EXPECT_EQ(menu.actions().at(0)->text(), "● Recording  1:02:05");
    EXPECT_EQ(menu.actions().at(2)->text(), "Resume Recording");

    coordinator.setIsRecording(false);
    openedMenu();
    EXPECT_EQ(menu.actions().size(), 17) << "back to the idle menu";
    EXPECT_EQ(menu.actions().at(0)->text(), "Region Capture");
}

TEST_F(StatusMenuTest, TheIconFollowsTheRecordingState) {
    TrayController& controller = tray(statusMenuCommands(coordinator));
    controller.observeRecordingState();
    QCoreApplication::processEvents();
    const qint64 idle = controller.idleStatusBarIcon().cacheKey();
    EXPECT_EQ(controller.trayIcon()->icon().cacheKey(), idle);
    EXPECT_EQ(controller.trayIcon()->toolTip(), "Lumadex");

    coordinator.setIsRecording(true);
    EXPECT_EQ(controller.trayIcon()->icon().cacheKey(), idle) << "delivered on a later turn";
    QCoreApplication::processEvents();
    EXPECT_NE(controller.trayIcon()->icon().cacheKey(), idle);
    EXPECT_FALSE(controller.trayIcon()->icon().isNull());
    EXPECT_EQ(controller.trayIcon()->toolTip(), "Lumadex - Recording");
    // Drawn in its own colours: red at the centre of the symbol.
    const QImage recording = controller.trayIcon()->icon().pixmap(32, 32).toImage();
    EXPECT_EQ(recording.pixelColor(16, 16).red(), 255);
    EXPECT_LT(recording.pixelColor(16, 16).green(), 100);

    coordinator.setIsRecording(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(controller.trayIcon()->icon().cacheKey(), idle);
    EXPECT_EQ(controller.trayIcon()->toolTip(), "Lumadex");
}

TEST(ElapsedTimeText, MinutesBelowAnHourHoursFromThenOn) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},        {0.99, "00:00"},
        {65.9, "01:05"},     {599, "09:59"},
        {3599, "59:59"},     {3599.99, "59:59"},
        {3600, "1:00:00"},   {3725, "1:02:05"},
        {36000, "10:00:00"}, {360000 + 61, "100:01:01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(elapsedTimeText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
    }
    EXPECT_EQ(recordingMenuTitle(65.9), QStringLiteral("● Recording  01:05"));
}

} // namespace
} // namespace lumadex
