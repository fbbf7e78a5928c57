#include "QtPrinters.h"

#include "ManualDelayClock.h"
#include "TempDir.h"
#include "WindowTestSupport.h"
#include "editor/core/AIEnhancementSheet.h"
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
        toolbar = new TopToolbarView(
            viewModel,
            {.layout = layout, .toast = toast, .clock = clock, .share = share, .parts = services},
            &host);
        host.resize(1200, 80);
        toolbar->resize(1200, 60);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    template <typename T = QToolButton> T* item(const char* name) const {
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

    test::loadPlainCapture(viewModel);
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
    test::loadPlainCapture(viewModel);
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

TEST_F(TopToolbarViewTest, ExportOpensItsOptionsAndTheProgressPillFollowsIsExporting) {
    QWidget* anchor = nullptr;
    services.presentExportOptions = [&](EditorViewModel&, QWidget* button,
                                        std::function<void(const ToastData&)> showToast) {
        anchor = button;
        showToast({ToastType::success, QStringLiteral("Exported"), 2.0});
    };
    build();
    test::loadPlainCapture(viewModel);
    QTest::mouseClick(item<QPushButton>("editor.export"), Qt::LeftButton);
    EXPECT_EQ(anchor, item<QPushButton>("editor.export")) << "hangs below the button";
    EXPECT_EQ(toast.toast()->message, "Exported") << "the outcome reaches the window's toast";

    EXPECT_FALSE(toolbar->exportProgress()->isVisible());
    viewModel.setIsExporting(true);
    EXPECT_TRUE(toolbar->exportProgress()->isVisible());
    EXPECT_EQ(toolbar->exportProgress()->geometry().center(), toolbar->rect().center());
    EXPECT_TRUE(item<QPushButton>("editor.export")->isEnabled()) << "only a missing screenshot";
    viewModel.setIsExporting(false);
    EXPECT_FALSE(toolbar->exportProgress()->isVisible());
}

TEST_F(TopToolbarViewTest, AIEnhanceOpensTheEnhancementSheetOverTheWindow) {
    build();
    test::loadPlainCapture(viewModel);
    menuAction(QStringLiteral("AI Enhance…"))->trigger();
    auto* sheet = host.findChild<AIEnhancementSheet*>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    sheet->apply();
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast.toast().has_value(); }, 10000));
    EXPECT_EQ(*toast.toast(), (ToastData{ToastType::success, "Image enhanced", 2.0}));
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
    test::loadPlainCapture(viewModel);
    toolbar->systemShare();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !share.isPreparing(); }, 10000));
    QCoreApplication::processEvents();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(item("editor.enhanceShare")->property("busy").toBool());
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

namespace lumadex {
namespace {

TEST(SystemShare, ASecondShareWhileOneIsPreparedIsIgnored) {
    test::TempDir dir;
    int opened = 0;
    SystemShare share(dir.filePath(QStringLiteral("share")), [&](const QUrl&) {
        ++opened;
        return true;
    });
    test::PendingOperations<RenderResult> renders;
    const auto render = [&] { return renders.start(); };
    std::vector<ToastData> failures;
    const auto fail = [&](const ToastData& toast) { failures.push_back(toast); };
    share.share(render, fail);
    EXPECT_TRUE(share.isPreparing());
    share.share(render, fail);
    EXPECT_EQ(renders.started(), 1u);

    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    renders.finish(0, RenderResult(Picture::fromPixels(image)));
    EXPECT_FALSE(share.isPreparing());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(failures.empty());
}

TEST(SystemShare, AFolderOthersCanEnterIsRefused) {
    test::TempDir dir;
    const QString folder = dir.filePath(QStringLiteral("elsewhere"));
    // A link planted where the private folder should be.
    QDir().mkpath(dir.filePath(QStringLiteral("target")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("target")), folder));
    int opened = 0;
    SystemShare share(folder, [&](const QUrl&) { return ++opened, true; });
    std::vector<ToastData> failures;
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    test::PendingOperations<RenderResult> renders;
    share.share([&] { return renders.start(); },
                [&](const ToastData& toast) { failures.push_back(toast); });
    renders.finish(0, RenderResult(Picture::fromPixels(image)));
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].message.startsWith("Share failed: "))
        << failures[0].message.toStdString();
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("target"))).isEmpty()) << "nothing written there";
}

} // namespace
} // namespace lumadex
