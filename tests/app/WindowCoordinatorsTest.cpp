// The history and settings window coordinators: one window each, built anew after a close,
// their sizes and titles, the activation policy around them and the editor, and the settings'
// Privacy pane over the settings' own defaults.
#include "QtPrinters.h"
#include "TempDir.h"
#include "app/HistoryWindowCoordinator.h"
#include "app/SettingsWindowCoordinator.h"
#include "platform/UserDefaults.h"
#include "redaction/CustomPatternSettingsView.h"
#include "redaction/CustomPatternSettingsViewModel.h"
#include "redaction/PatternStorageService.h"
#include "settings/SettingsViewModel.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

class WindowCoordinatorsTest : public testing::Test {
protected:
    SingleWindowCoordinator::PolicySwitch record() {
        return [this](ActivationPolicy p) { policies.push_back(p); };
    }
    SingleWindowCoordinator::EditorOpenQuery editor() {
        return [this] { return editorOpen; };
    }
    static void releaseClosed() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<ActivationPolicy> policies;
    bool editorOpen = false;
};

TEST_F(WindowCoordinatorsTest, ShowingTwiceBuildsOneWindowAndSwitchesToRegularOnce) {
    HistoryWindowCoordinator history(record(), editor());
    history.showHistory();
    QPointer<QWidget> window = history.window();
    ASSERT_TRUE(window);
    history.showHistory();
    EXPECT_EQ(history.window(), window.data());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(policies, std::vector<ActivationPolicy>{ActivationPolicy::regular});
}

TEST_F(WindowCoordinatorsTest, SizesTitlesAndLimits) {
    HistoryWindowCoordinator history(record(), editor());
    SettingsWindowCoordinator settings(record(), editor());
    history.showHistory();
    settings.showSettings();
    const struct {
        QWidget* window;
        QString title;
        QSize size, minimum, maximum;
        bool maximizeButton;
        const char* root;
    } cases[] = {
        {history.window(),
         "Screenshot History",
         {820, 600},
         {520, 400},
         {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX},
         true,
         "history.root"},
        // Fixed for the user: equal limits leave the window manager no resize and no maximise.
        {settings.window(),
         "Lumadex Settings",
         {600, 460},
         {600, 460},
         {600, 460},
         false,
         "settings.root"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.window, nullptr) << c.title;
        EXPECT_EQ(c.window->windowTitle(), c.title);
        EXPECT_EQ(c.window->size(), c.size) << c.title;
        EXPECT_EQ(c.window->minimumSize(), c.minimum) << c.title;
        EXPECT_EQ(c.window->maximumSize(), c.maximum) << c.title;
        EXPECT_EQ(c.window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint) ||
                      !c.window->windowFlags().testFlag(Qt::CustomizeWindowHint),
                  c.maximizeButton)
            << c.title;
        EXPECT_NE(c.window->findChild<QWidget*>(QString::fromLatin1(c.root)), nullptr) << c.title;
    }
}

TEST_F(WindowCoordinatorsTest, ClosingReturnsToTheTrayOnlyWhileTheEditorIsClosed) {
    HistoryWindowCoordinator history(record(), editor());
    SettingsWindowCoordinator settings(record(), editor());
    history.showHistory();
    settings.showSettings();

    editorOpen = true;
    policies.clear();
    history.window()->close();
    EXPECT_FALSE(history.isOpen());
    EXPECT_TRUE(policies.empty()) << "the editor keeps the program regular";

    editorOpen = false;
    settings.window()->close();
    EXPECT_EQ(policies, std::vector<ActivationPolicy>{ActivationPolicy::accessory});
}

TEST_F(WindowCoordinatorsTest, AfterACloseTheNextShowBuildsANewWindow) {
    SettingsWindowCoordinator settings(record(), editor());
    settings.showSettings();
    QPointer<QWidget> first = settings.window();
    first->close();
    first->close(); // a second close of the same window tells nobody
    releaseClosed();
    EXPECT_FALSE(first) << "the coordinator released the closed window";
    EXPECT_EQ(policies, (std::vector<ActivationPolicy>{ActivationPolicy::regular,
                                                       ActivationPolicy::accessory}));
    settings.showSettings();
    ASSERT_NE(settings.window(), nullptr);
    EXPECT_TRUE(settings.window()->isVisible());
}

TEST_F(WindowCoordinatorsTest, ThePrivacyPaneEditsThePatternsOfTheDefaultsAndReloadsThem) {
    test::TempDir dir;
    UserDefaults defaults(dir.filePath("defaults.ini"));
    PatternStorageService store(defaults);
    const SensitivePattern ticket{
        QUuid::createUuid(), SensitiveInfoType::custom, "Ticket", "TCK-\\d{6}", "", true, false};
    ASSERT_TRUE(store.saveCustomPattern(ticket));

    SettingsWindowCoordinator settings(record(), editor(), nullptr, {nullptr, &defaults, nullptr});
    settings.showSettings(SettingsTab::privacy);
    const auto patternEditor = [&] {
        return settings.window()->findChild<CustomPatternSettingsView*>();
    };
    ASSERT_NE(patternEditor(), nullptr) << "the pattern editor, not a placeholder";
    EXPECT_EQ(patternEditor()->findChild<QWidget*>("redaction.patternSettings.header"), nullptr);
    EXPECT_EQ(patternEditor()->viewModel().customPatterns(), std::vector{ticket});

    // Showing the tab again reads the store afresh.
    ASSERT_TRUE(store.deleteCustomPattern(ticket.id));
    settings.viewModel()->setSelectedTab(SettingsTab::general);
    EXPECT_EQ(patternEditor(), nullptr);
    settings.viewModel()->setSelectedTab(SettingsTab::privacy);
    ASSERT_NE(patternEditor(), nullptr);
    EXPECT_TRUE(patternEditor()->viewModel().customPatterns().empty());
    settings.window()->close();
    releaseClosed();
}

} // namespace
} // namespace lumadex
