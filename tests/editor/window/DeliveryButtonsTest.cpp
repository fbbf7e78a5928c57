#include "QtPrinters.h"

#include "ManualDelayClock.h"
#include "TempDir.h"
#include "WindowTestSupport.h"
#include "editor/core/EditorViewModel.h"
#include "editor/window/DeliveryButtons.h"
#include "editor/window/ToastModifier.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

class DeliveryButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadPlainCapture(viewModel);
        host.resize(600, 200);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    QString label() const { return copy->text(); }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    EditorViewModel viewModel{EditorServices{.userDefaults = &defaults}};
    QWidget host;
    test::ManualDelayClock clock;
    ToastModifier toast{&host, clock};
    test::PendingOperations<ExportResult> copies;
    test::PendingOperations<void> pins;
    CopyToPNGButton* copy = new CopyToPNGButton(
        viewModel, toast, clock, [this] { return copies.start(); }, &host);
    PinToDesktopButton* pin = new PinToDesktopButton(
        viewModel, toast, [this] { return pins.start(); }, &host);
};

TEST_F(DeliveryButtonsTest, ASuccessfulCopyShowsItsProgressAndOneToast) {
    EXPECT_EQ(label(), "Copy Image");
    EXPECT_EQ(copy->objectName(), "editor.copyPNG");
    EXPECT_EQ(copy->toolTip(), "Copy to clipboard (Ctrl+C)");
    EXPECT_TRUE(copy->shortcut().isEmpty()) << "Ctrl+C belongs to the menu bar";
    int toasts = 0;
    QObject::connect(&toast, &ToastModifier::toastChanged,
                     [&] { toasts += toast.toast() ? 1 : 0; });

    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(label(), "Exporting...");
    EXPECT_FALSE(copy->isEnabled());
    copies.finish(0, ExportResult{});
    EXPECT_EQ(label(), "Copied!");
    ASSERT_TRUE(toast.toast().has_value());
    EXPECT_EQ(*toast.toast(), (ToastData{ToastType::success, "Copied to clipboard", 2.0}));
    clock.advance(1.9);
    EXPECT_EQ(label(), "Copied!");
    clock.advance(0.1);
    EXPECT_EQ(label(), "Copy Image");
    EXPECT_EQ(toasts, 1);
}

TEST_F(DeliveryButtonsTest, AFailedCopyShowsFailedFor3SecondsAndTheErrorFor4) {
    copy->performCopy();
    copies.finish(0, std::unexpected(ExportError::clipboardFailed()));
    EXPECT_EQ(label(), "Failed");
    EXPECT_EQ(copy->copyState(), CopyState::failure("Failed to copy to clipboard"));
    EXPECT_EQ(*toast.toast(),
              (ToastData{ToastType::error, "Copy failed: Failed to copy to clipboard", 4.0}));
    clock.advance(3.0);
    EXPECT_EQ(label(), "Copy Image");
    EXPECT_TRUE(toast.toast().has_value()) << "the toast stays for its own 4 s";
    clock.advance(1.0);
    EXPECT_FALSE(toast.toast().has_value());
}

TEST_F(DeliveryButtonsTest, ASecondCopyRestartsAndTheFirstNeverResetsIt) {
    copy->performCopy();
    copies.finish(0, ExportResult{});
    clock.advance(1.5);
    copy->performCopy();
    EXPECT_EQ(label(), "Exporting...");
    clock.advance(1.0); // past the first copy's 2 s
    EXPECT_EQ(label(), "Exporting...") << "the first copy's reset was cancelled";
    copies.finish(1, ExportResult{});
    clock.advance(1.9);
    EXPECT_EQ(label(), "Copied!");
    clock.advance(0.1);
    EXPECT_EQ(label(), "Copy Image");
}

TEST_F(DeliveryButtonsTest, AHiddenButtonsTasksChangeNothing) {
    copy->performCopy();
    pin->performPin();
    copy->hide();
    pin->hide();
    copies.finish(0, ExportResult{});
    pins.finish(0);
    EXPECT_EQ(copy->copyState().kind, CopyState::Kind::copying);
    EXPECT_TRUE(pin->isPinning());
    EXPECT_FALSE(toast.toast().has_value());
}

TEST_F(DeliveryButtonsTest, PinShowsItsSuccessOnlyWithoutAnErrorMessage) {
    EXPECT_EQ(pin->text(), "Pin");
    QTest::mouseClick(pin, Qt::LeftButton);
    EXPECT_EQ(pin->text(), "Pinning...");
    EXPECT_FALSE(pin->isEnabled());
    pin->performPin(); // ignored while pinning
    EXPECT_EQ(pins.started(), 1u);
    pins.finish(0);
    EXPECT_EQ(pin->text(), "Pin");
    EXPECT_EQ(*toast.toast(), (ToastData{ToastType::success, "Screenshot pinned to desktop", 2.0}));

    toast.setToast(std::nullopt);
    pin->performPin();
    viewModel.setErrorMessage(QStringLiteral("Failed to pin screenshot: no window"));
    viewModel.setErrorMessage(std::nullopt); // the window shows and clears it at once
    pins.finish(1);
    EXPECT_FALSE(pin->isPinning());
    EXPECT_FALSE(toast.toast().has_value()) << "the error speaks for the failure";
}

TEST_F(DeliveryButtonsTest, WithoutAScreenshotBothButtonsAreDisabled) {
    viewModel.setScreenshot(QImage());
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FALSE(pin->isEnabled());
}

} // namespace
} // namespace lumadex
