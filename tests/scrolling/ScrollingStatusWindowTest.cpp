// The scrolling status panel: what each state shows, where Return, Escape and the buttons go,
// the desktop-wide key grab it holds while it lives, and its end from inside its own handlers.
#include "scrolling/ScrollingStatusWindow.h"
#include "platform/GlobalHotkeyService.h"
#include "scrolling/CaptureSession.h"
#include "scrolling/ScrollingCaptureKeys.h"
#include "scrolling/ScrollingStatusPanel.h"
#include "scrolling/ScrollingStatusView.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace lumadex {
namespace {

struct FakeHotkeys final : GlobalHotkeyService {
    std::map<HotkeyRegistration, std::pair<std::uint32_t, HotkeyIdentity>> held;
    HotkeyRegistration next = 1;
    std::expected<HotkeyRegistration, HotkeyRegistrationError>
    registerHotkey(std::uint32_t keyCode, std::uint32_t modifiers,
                   HotkeyIdentity identity) override {
        EXPECT_EQ(modifiers, 0u);
        held[next] = {keyCode, identity};
        return next++;
    }
    void unregisterHotkey(HotkeyRegistration registration) override { held.erase(registration); }
    std::vector<std::uint32_t> keys() const {
        std::vector<std::uint32_t> codes;
        for (const auto& [_, entry] : held) {
            codes.push_back(entry.first);
        }
        return codes;
    }
    void press(std::uint32_t keyCode) {
        for (const auto& [_, entry] : held) {
            if (entry.first == keyCode) {
                emit hotkeyPressed(entry.second);
                return;
            }
        }
    }
};

std::shared_ptr<CaptureSession> makeSession() {
    return std::make_shared<CaptureSession>(ScrollingCaptureConfig{0.2, 100, {}});
}

struct WindowFixture {
    FakeHotkeys hotkeys;
    std::shared_ptr<CaptureSession> session = makeSession();
    std::unique_ptr<ScrollingStatusWindow> window =
        std::make_unique<ScrollingStatusWindow>(session, &hotkeys);
    std::vector<std::string> calls;

    WindowFixture() {
        window->onStart = [this] { calls.push_back("start"); };
        window->onComplete = [this] { calls.push_back("complete"); };
        window->onCancel = [this] { calls.push_back("cancel"); };
    }
    template <typename T> T* child(const char* name) const {
        return window->panel()->findChild<T*>(name);
    }
};

TEST(ScrollingStatusWindow, EachStateShowsItsTextsAndSendsReturnToItsAction) {
    struct Case {
        bool isManual;
        bool isCaptureStarted;
        QString status;
        QString primary;
        bool countShown;
        std::string returnAction;
    };
    const Case cases[] = {
        {true, false, "Scroll the target window to capture...", "Stop", true, "complete"},
        {false, true, "Auto-scrolling capture in progress...", "Stop", true, "complete"},
        {false, false, "Region selected. Click to start auto-scroll capture.", "Start Scrolling",
         false, "start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        WindowFixture f;
        f.window->isManual = c.isManual;
        f.window->isCaptureStarted = c.isCaptureStarted;
        f.window->refreshContent();
        EXPECT_EQ(f.child<QLabel>("scrollingStatus.status")->text(), c.status);
        EXPECT_EQ(f.child<QPushButton>("scrollingStatus.primary")->text(), c.primary);
        EXPECT_EQ(f.child<QLabel>("scrollingStatus.frameCount")->isVisibleTo(f.window->panel()),
                  c.countShown);
        EXPECT_EQ(f.child<QWidget>("scrollingStatus.keyHints")->isVisibleTo(f.window->panel()),
                  c.countShown);
        EXPECT_EQ(f.child<QLabel>("scrollingStatus.frameCount")->text(), "0");

        f.child<QPushButton>("scrollingStatus.primary")->click();
        f.hotkeys.press(ScrollingCaptureKeys::returnKeyCode);
        QTest::keyClick(f.window->panel(), Qt::Key_Return);
        QTest::keyClick(f.window->panel(), Qt::Key_Enter, Qt::KeypadModifier); // not Return
        EXPECT_EQ(f.calls, std::vector<std::string>(3, c.returnAction));

        f.calls.clear();
        f.child<QPushButton>("scrollingStatus.cancel")->click();
        f.hotkeys.press(ScrollingCaptureKeys::escapeKeyCode);
        QTest::keyClick(f.window->panel(), Qt::Key_Escape);
        EXPECT_EQ(f.calls, std::vector<std::string>(3, "cancel"));
    }
}

TEST(ScrollingStatusWindow, FollowsTheSessionCountAndShowsTheLatestThumbnail) {
    WindowFixture f;
    f.window->isManual = true;
    QImage frame(2000, 500, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::red);
    f.session->addFrame(frame, 2);
    f.session->addFrame(frame, 2);
    EXPECT_EQ(f.child<QLabel>("scrollingStatus.frameCount")->text(), "2");

    auto* thumbnail = f.child<QLabel>("scrollingStatus.thumbnail");
    EXPECT_EQ(thumbnail->text(), "Waiting for capture...");
    const int placeholderHeight = thumbnail->height();
    f.window->latestThumbnail = f.window->thumbnail(frame);
    EXPECT_EQ(f.window->latestThumbnail.size(), QSize(168, 42));
    f.window->refreshContent();
    EXPECT_TRUE(thumbnail->text().isEmpty());
    EXPECT_EQ(thumbnail->pixmap().size(), QSize(168, 42));
    EXPECT_EQ(thumbnail->height(), placeholderHeight);
}

TEST(ScrollingStatusWindow, GrabsReturnAndEscapeWhileItLivesAndLeavesOtherOwnersAlone) {
    WindowFixture f;
    EXPECT_TRUE(f.window->hasKeyGrab());
    EXPECT_EQ(f.hotkeys.keys(), (std::vector<std::uint32_t>{36, 53}));
    f.window->isManual = true;
    emit f.hotkeys.hotkeyPressed({HotkeyIdentity::fourCharCode("LMDX"), 36});
    EXPECT_TRUE(f.calls.empty());
    f.window->close();
    EXPECT_TRUE(f.hotkeys.held.empty());
    f.window.reset();
    EXPECT_TRUE(f.hotkeys.held.empty());
}

TEST(ScrollingStatusWindow, MayBeDroppedFromInsideItsOwnButtonsAndKeys) {
    for (int route = 0; route < 3; ++route) {
        SCOPED_TRACE(route);
        WindowFixture f;
        f.window->isManual = true;
        f.window->refreshContent();
        QPointer<ScrollingStatusPanel> panel = f.window->panel();
        auto drop = [&f] { f.window.reset(); };
        f.window->onComplete = drop;
        f.window->onCancel = drop;
        if (route == 0) {
            QTest::mouseClick(f.child<QPushButton>("scrollingStatus.cancel"), Qt::LeftButton);
        } else if (route == 1) {
            f.hotkeys.press(ScrollingCaptureKeys::returnKeyCode);
        } else {
            QTest::keyClick(panel, Qt::Key_Escape);
        }
        EXPECT_EQ(f.window, nullptr);
        EXPECT_TRUE(f.hotkeys.held.empty());
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(panel);
    }
}

} // namespace
} // namespace lumadex
