// The editor window coordinator: one window at most, built anew, centred at its default size,
// the policy switch around it, and the close sequence saving to history once.
#include "app/EditorWindowCoordinator.h"
#include "HistoryStoreDouble.h"

#include "editor/core/EditorViewModel.h"
#include "model/CapturedImage.h"
#include <atomic>

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

struct CountingHistory final : test::HistoryStoreDouble {
    std::atomic<int> adds = 0; // counted on the history worker
    std::expected<ScreenshotHistoryRecord, ScreenshotHistoryError>
    addItem(const QRectF& captureRect, const QImage& original, const QImage& rendered,
            const HistoryEditState& edit) override {
        ++adds;
        return HistoryStoreDouble::addItem(captureRect, original, rendered, edit);
    }
};

// The close-time save renders the edit off the GUI thread first: the events run until it is in.
void waitForCloseSave(const CountingHistory& history) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return history.adds > 0; }, 10000)) << "no close save";
}

std::shared_ptr<EditorViewModel> loadedViewModel(CountingHistory& history) {
    auto viewModel = std::make_shared<EditorViewModel>(EditorServices{.history = &history});
    QImage image(30, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::yellow);
    viewModel->loadCapture(image, QRectF(0, 0, 30, 20), QDateTime::currentDateTime());
    return viewModel;
}

TEST(EditorWindowCoordinator, OneWindowAtATimeCentredAtItsDefaultSize) {
    std::vector<ActivationPolicy> policies;
    EditorWindowCoordinator coordinator([&](ActivationPolicy p) { policies.push_back(p); });
    CountingHistory history;
    coordinator.openEditorWithViewModel(loadedViewModel(history));
    QPointer<QWidget> first = coordinator.editorWindow();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), QSize(1200, 800));
    // The window's 900 x 600 widened to the 960 the editor needs in the large layout mode.
    EXPECT_EQ(first->minimumSize(), QSize(960, 600));
    EXPECT_EQ(first->windowTitle(), "Lumadex Editor");
    coordinator.openEditorWithViewModel(loadedViewModel(history));
    EXPECT_NE(coordinator.editorWindow(), first.data());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the old window is released";
    waitForCloseSave(history);
    EXPECT_EQ(history.adds.load(), 1) << "closing the first editor saved it";
    EXPECT_EQ(policies, (std::vector<ActivationPolicy>{ActivationPolicy::regular,
                                                       ActivationPolicy::regular}));
    EXPECT_TRUE(coordinator.isEditorOpen());
}

TEST(EditorWindowCoordinator, TheUsersCloseSavesOnceCleansUpAndReturnsToTheTray) {
    std::vector<ActivationPolicy> policies;
    EditorWindowCoordinator coordinator([&](ActivationPolicy p) { policies.push_back(p); });
    CountingHistory history;
    auto viewModel = loadedViewModel(history);
    coordinator.openEditorWithViewModel(viewModel);
    coordinator.editorWindow()->close();
    EXPECT_FALSE(coordinator.isEditorOpen());
    EXPECT_EQ(coordinator.currentEditorViewModel(), nullptr);
    EXPECT_TRUE(viewModel->isCleanedUp());
    coordinator.closeEditor(true); // nothing left to close
    QCoreApplication::processEvents();
    waitForCloseSave(history);
    viewModel->saveToHistory(); // a later close-save does nothing
    EXPECT_EQ(history.adds.load(), 1);
    EXPECT_EQ(policies.back(), ActivationPolicy::accessory);
}

// A capture opened by the coordinator: the editor shows it at its point size and its close
// records it in the history the coordinator was given.
TEST(EditorWindowCoordinator, AnOpenedCaptureKeepsItsPointSizeAndIsRecordedOnClose) {
    CountingHistory history;
    EditorWindowCoordinator coordinator([](ActivationPolicy) {}, nullptr, &history);
    QImage pixels(40, 20, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::blue);
    coordinator.openEditor(
        CapturedImage{Picture{pixels, QSizeF(20, 10)}, QRectF(5, 5, 20, 10), QDateTime()});
    const auto viewModel = coordinator.currentEditorViewModel();
    ASSERT_NE(viewModel, nullptr);
    QCoreApplication::processEvents(); // the capture loads on a later turn
    EXPECT_EQ(viewModel->screenshot().size(), QSize(40, 20));
    EXPECT_EQ(viewModel->screenshot().deviceIndependentSize(), QSizeF(20, 10));
    coordinator.closeEditor(true);
    QCoreApplication::processEvents();
    waitForCloseSave(history);
    EXPECT_EQ(history.adds.load(), 1);
}

} // namespace
} // namespace lumadex
