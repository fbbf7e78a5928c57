#include "QtPrinters.h"

#include "ManualDelayClock.h"
#include "TempDir.h"
#include "editor/core/EditorViewModel.h"
#include "editor/window/DeliveryButtons.h"
#include "editor/window/SystemShare.h"
#include "editor/window/ToastModifier.h"
#include "editor/window/TopToolbarView.h"
#include "platform/UserDefaults.h"
#include "render/AIEnhancementServiceProtocol.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

// The toolbar in a window, with stand-ins for the parts built elsewhere and a share folder and
// desktop opener of the test's own.
class TopToolbarViewTest : public ::testing::Test {
protected:
    void build() {
        services.showHistory = [this] { ++historyShown; };
        toolbar = new TopToolbarView(viewModel,
                                     {.layout = layout,
                                      .toast = toast,
                                      .clock = clock,
                                      .share = share,
                                      .parts = services},
                                     &host);
        host.resize(1200, 80);
        toolbar->resize(1200, 60);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    void loadScreenshot() {
        QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::blue);
        viewModel.loadCapture(image, QRectF(0, 0, 40, 30), QDateTime::currentDateTime());
    }
    template <typename T = QToolButton>
    T* item(const char* name) const {
        return toolbar->findChild<T*>(QString::fromLatin1(name));
    }
    QStringList menuTexts() const {
        emit toolbar->enhanceShareMenu()->aboutToShow();
        QStringList texts;
        for (QAction* action : toolbar->enhanceShareMenu()->actions()) {
            if (!action->isSeparator()) {
                texts << action->text();
            }
        }
        return texts;
    }
    QAction* menuAction(const QString& text) const {
        emit toolbar->enhanceShareMenu()->aboutToShow();
        for (QAction* action : toolbar->enhanceShareMenu()->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    EditorViewModel viewModel{EditorServices{.userDefaults = &defaults}};
    WindowLayoutManager layout;
    QWidget host;
    test::ManualDelayClock clock;
    ToastModifier toast{&host, clock};
    std::vector<QUrl> opened;
    SystemShare share{dir.filePath(QStringLiteral("share")), [this](const QUrl& url) {
                          opened.push_back(url);
                          return true;
                      }};
    EditorViewParts services;
    int historyShown = 0;
    TopToolbarView* toolbar = nullptr;
};

TEST_F(TopToolbarViewTest, WithoutAScreenshotTheMenuAndExportAreDisabled) {
    build();
    EXPECT_FALSE(item("editor.enhanceShare")->isEnabled());
    EXPECT_FALSE(item<QPushButton>("editor.export")->isEnabled());
    EXPECT_FALSE(item("editor.undo")->isEnabled()) << "nothing to undo";
    EXPECT_FALSE(item("editor.redo")->isEnabled());
    EXPECT_EQ(item("editor.undo")->toolTip(), "Undo (Ctrl+Z)");
    EXPECT_EQ(item("editor.redo")->toolTip(), "Redo (Ctrl+Shift+Z)");
    EXPECT_EQ(item("editor.history")->toolTip(), "History (Ctrl+Alt+H)");
    EXPECT_TRUE(item("editor.undo")->shortcut().isEmpty()) << "the menu bar owns Ctrl+Z";

    QTest::mouseClick(item("editor.history"), Qt::LeftButton);
    EXPECT_EQ(historyShown, 1);
    const bool expanded = viewModel.isRightPanelExpanded();
    QTest::mouseClick(item("editor.togglePanel"), Qt::LeftButton);
    EXPECT_EQ(viewModel.isRightPanelExpanded(), !expanded);
    QTest::mouseClick(item("editor.togglePanel"), Qt::LeftButton);
    EXPECT_EQ(viewModel.isRightPanelExpanded(), expanded);

    loadScreenshot();
    EXPECT_TRUE(item("editor.enhanceShare")->isEnabled());
    EXPECT_TRUE(item<QPushButton>("editor.export")->isEnabled());
    viewModel.setIsEnhancingImage(true);
    EXPECT_FALSE(item("editor.enhanceShare")->isEnabled()) << "during an enhancement";
}

TEST_F(TopToolbarViewTest, TheLayoutModeSetsSpacingInsetsAndTheName) {
    build();
    const struct {
        WindowLayoutMode mode;
        int spacing, inset;
        bool nameShown;
    } cases[] = {
        {WindowLayoutMode::compact, 8, 12, false},
        {WindowLayoutMode::standard, 12, 16, true},
        {WindowLayoutMode::large, 16, 16, true},
    };
    for (const auto& c : cases) {
        layout.setCurrentMode(c.mode);
        EXPECT_EQ(toolbar->row()->spacing(), c.spacing);
        EXPECT_EQ(toolbar->row()->contentsMargins(), QMargins(c.inset, 10, c.inset, 10));
        EXPECT_EQ(item<QLabel>("editor.appName")->isVisible(), c.nameShown);
    }
}

TEST_F(TopToolbarViewTest, AutoBeautifyAndRestoreOriginalReportTheirToasts) {
    build();
    loadScreenshot();
    EXPECT_EQ(menuTexts(), (QStringList{"Auto Beautify", "AI Enhance…", "System Share…"}));
    menuAction(QStringLiteral("Auto Beautify"))->trigger();
    EXPECT_EQ(*toast.toast(), (ToastData{ToastType::success, "Auto beautify applied", 2.0}));

    // A real enhancement keeps the picture from before it.
    const QRgb original = viewModel.screenshot().pixel(0, 0);
    const auto enhance = viewModel.enhanceImage(AIEnhancementMode::enhanceColors, 1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return enhance.isFinished(); }, 10000));
    QCoreApplication::processEvents();
    ASSERT_TRUE(viewModel.screenshotBeforeEnhancement().has_value());
    EXPECT_TRUE(menuTexts().contains("Restore Original"));
    menuAction(QStringLiteral("Restore Original"))->trigger();
    EXPECT_EQ(viewModel.screenshot().pixel(0, 0), original);
    EXPECT_FALSE(viewModel.screenshotBeforeEnhancement());
    EXPECT_EQ(*toast.toast(), (ToastData{ToastType::success, "Original image restored", 2.0}));
    EXPECT_FALSE(menuTexts().contains("Restore Original"));
}

TEST_F(TopToolbarViewTest, AFailingShareShowsItsError) {
    build();
    toolbar->systemShare(); // the render fails without a screenshot
    ASSERT_TRUE(QTest::qWaitFor([&] { return !share.isPreparing(); }, 5000));
    EXPECT_EQ(*toast.toast(),
              (ToastData{ToastType::error, "Share failed: Image rendering failed", 4.0}));
    EXPECT_TRUE(opened.empty());
}

TEST_F(TopToolbarViewTest, AShareWritesAPrivatePngAndHandsItToTheDesktop) {
    build();
    loadScreenshot();
    toolbar->systemShare();
    EXPECT_TRUE(share.isPreparing());
    EXPECT_TRUE(item("editor.enhanceShare")->property("busy").toBool()) << "the label spins";
    EXPECT_TRUE(item("editor.enhanceShare")->isEnabled());
    toolbar->systemShare(); // ignored while one is prepared
    ASSERT_TRUE(QTest::qWaitFor([&] { return !share.isPreparing(); }, 10000));
    QCoreApplication::processEvents();
    ASSERT_EQ(opened.size(), 1u);
    const QString first = opened[0].toLocalFile();
    const QImage written(first);
    ASSERT_FALSE(written.isNull()) << first.toStdString();
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("share"))).permissions() & 0x0777, 0x0700)
        << "owner only";
    EXPECT_FALSE(toast.toast().has_value());

    toolbar->systemShare();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !share.isPreparing(); }, 10000));
    ASSERT_EQ(opened.size(), 2u);
    const QStringList left = QDir(dir.filePath(QStringLiteral("share"))).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList{QFileInfo(opened[1].toLocalFile()).fileName()})
        << "the previous share's file is gone";
}

} // namespace
} // namespace lumadex
