// The history and settings window coordinators: one window each, built anew after a close,
// their sizes and titles, and the activation policy around them and the editor.
#include "QtPrinters.h"
#include "app/HistoryWindowCoordinator.h"
#include "app/SettingsWindowCoordinator.h"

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

} // namespace
} // namespace lumadex
