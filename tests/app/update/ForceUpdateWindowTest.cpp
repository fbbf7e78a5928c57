// The "Update Required" window on a private X server with a real window manager.
#include "app/update/ForceUpdateWindow.h"
#include "QtPrinters.h"
#include "X11TestSupport.h"
#include "app/update/UpdateService.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using lumadex::ForceUpdateWindow;
using lumadex::ForceUpdateWindowController;
using lumadex::UpdateService;

// The value of one window property as xprop prints it; window 0 is the root window.
QString windowProperty(WId window, const char* property) {
    QProcess xprop;
    const QStringList target = window == 0
                                   ? QStringList{QStringLiteral("-root")}
                                   : QStringList{QStringLiteral("-id"), QString::number(window)};
    xprop.start(QStringLiteral("xprop"), target + QStringList{QString::fromLatin1(property)});
    xprop.waitForFinished(5000);
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

// JWM on $DISPLAY for the test's lifetime. Unlike openbox, which always offers to close a
// window, JWM follows the window's Motif hints, so its allowed actions show the missing close
// control.
class JwmWindowManager {
public:
    JwmWindowManager() {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start(QStringLiteral("jwm"), {});
        started_ = process_.waitForStarted(5000) &&
                   QTest::qWaitFor(
                       [] {
                           return windowProperty(0, "_NET_SUPPORTING_WM_CHECK")
                               .contains(QStringLiteral("window id"));
                       },
                       5000);
    }
    ~JwmWindowManager() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    bool started() const { return started_; }

private:
    QProcess process_;
    bool started_ = false;
};

class ForceUpdateWindowTest : public testing::Test {
protected:
    std::unique_ptr<UpdateService> service(bool pageOpens) {
        lumadex::UpdateServiceConfiguration configuration;
        // Nothing listens on the discard port: an update check there fails at once.
        configuration.releaseSite = [] { return QStringLiteral("https://127.0.0.1:9/lumadex"); };
        configuration.runningVersion = QStringLiteral("1.2");
        configuration.openUrl = [this, pageOpens](const QUrl& url) {
            opened.append(url);
            return pageOpens;
        };
        configuration.updaterPresenter = [this](const lumadex::UpdateCheckReport&) { ++reports; };
        return std::make_unique<UpdateService>(std::move(configuration));
    }

    ForceUpdateWindow* shownWindow(ForceUpdateWindowController& controller) {
        controller.showForceUpdateWindow();
        ForceUpdateWindow* window = controller.forceUpdateWindow();
        EXPECT_NE(window, nullptr);
        if (window != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    QPushButton* updateButton(QWidget* window) {
        return window->findChild<QPushButton*>(QStringLiteral("forceUpdate.updateButton"));
    }

    QList<QUrl> opened;
    int reports = 0;
};

TEST_F(ForceUpdateWindowTest, FloatsCentredWithoutWindowControlsAndShowsItsTexts) {
    JwmWindowManager windowManager;
    ASSERT_TRUE(windowManager.started());
    auto updates = service(true);
    ForceUpdateWindowController controller(*updates);
    ForceUpdateWindow* window = shownWindow(controller);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Update Required"));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->minimumSize(), QSize(420, 260));
    EXPECT_EQ(window->maximumSize(), QSize(420, 260));
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    // Centred before the window manager added its frame: the client area sits a border to the
    // side and a title bar lower at most.
    const QPoint offset = window->geometry().center() - screenCentre;
    EXPECT_LE(std::abs(offset.x()), 10);
    EXPECT_LE(std::abs(offset.y()), 40);

    // What the window manager made of it: kept above others, and no close action offered.
    const QString state = windowProperty(window->winId(), "_NET_WM_STATE");
    EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_ABOVE"))) << state.toStdString();
    const QString actions = windowProperty(window->winId(), "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE"))) << actions.toStdString();
    for (const char* action :
         {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ"}) {
        EXPECT_FALSE(actions.contains(QString::fromLatin1(action))) << actions.toStdString();
    }
    EXPECT_FALSE(actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")))
        << actions.toStdString();

    auto text = [window](const char* name) {
        const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
        return label != nullptr ? label->text() : QString();
    };
    EXPECT_EQ(text("forceUpdate.title"), QStringLiteral("Update Required"));
    EXPECT_EQ(text("forceUpdate.message"),
              QStringLiteral("Your version is too old. Please update to the latest version to "
                             "continue using Lumadex."));
    // The explanation wraps on the full 320-point line and is shown whole in the fixed frame.
    const auto* message = window->findChild<QLabel*>(QStringLiteral("forceUpdate.message"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->width(), 320);
    EXPECT_GE(message->height(), message->heightForWidth(message->width()));
    const auto* symbol = window->findChild<QLabel*>(QStringLiteral("forceUpdate.symbol"));
    ASSERT_NE(symbol, nullptr);
    EXPECT_FALSE(symbol->pixmap().isNull());
    QPushButton* button = updateButton(window);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Update Now"));
    // The button spans the content width inside the 32-point margins.
    EXPECT_EQ(button->width(), 420 - 2 * 32);
}

TEST_F(ForceUpdateWindowTest, RefusesToCloseButBlocksNoOtherWindow) {
    lumadex::test::TestWindowManager windowManager;
    ASSERT_TRUE(windowManager.started());
    auto updates = service(true);
    ForceUpdateWindowController controller(*updates);
    ForceUpdateWindow* window = shownWindow(controller);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    EXPECT_FALSE(window->close());
    // A close asked for through the window manager (openbox binds Alt+F4 to Close).
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")});
    QTest::qWait(300);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(controller.forceUpdateWindow(), window);

    // Another window still takes clicks while the forced-update window floats above.
    QPushButton other(QStringLiteral("Capture"));
    other.move(20, 20);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QSignalSpy clicked(&other, &QPushButton::clicked);
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ForceUpdateWindowTest, UpdateNowOpensTheDownloadPageOnEveryPress) {
    auto updates = service(true);
    ForceUpdateWindowController controller(*updates);
    ForceUpdateWindow* window = shownWindow(controller);
    ASSERT_NE(window, nullptr);
    QSignalSpy checks(&updates->updaterController(),
                      &lumadex::UpdaterController::updateCheckStarted);

    QTest::mouseClick(updateButton(window), Qt::LeftButton);
    QTest::mouseClick(updateButton(window), Qt::LeftButton);
    const QUrl page(QStringLiteral("https://127.0.0.1:9/lumadex/download"));
    EXPECT_EQ(opened, (QList<QUrl>{page, page}));
    EXPECT_EQ(checks.count(), 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ForceUpdateWindowTest, WhenThePageCannotOpenUpdateNowStartsTheUpdaterCheck) {
    auto updates = service(false);
    updates->setAutomaticallyChecksForUpdates(false);
    updates->startUpdater();
    ForceUpdateWindowController controller(*updates);
    ForceUpdateWindow* window = shownWindow(controller);
    ASSERT_NE(window, nullptr);
    QSignalSpy started(&updates->updaterController(),
                       &lumadex::UpdaterController::updateCheckStarted);
    QSignalSpy finished(&updates->updaterController(),
                        &lumadex::UpdaterController::updateCheckFinished);

    for (int press = 1; press <= 2; ++press) {
        QTest::mouseClick(updateButton(window), Qt::LeftButton);
        ASSERT_EQ(started.count(), press);
        EXPECT_TRUE(started.last().first().toBool()) << "a user-initiated check";
        ASSERT_TRUE(finished.count() == press || finished.wait(20000));
    }
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(reports, 2) << "the updater reports each check it was asked for";
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ForceUpdateWindowTest, ShowingAgainReplacesTheEarlierWindow) {
    auto updates = service(true);
    ForceUpdateWindowController controller(*updates);
    QPointer<ForceUpdateWindow> first = shownWindow(controller);
    ASSERT_FALSE(first.isNull());
    ForceUpdateWindow* second = shownWindow(controller);
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(second, nullptr);
}

} // namespace
