// The editor's history saves run on a worker: an export never waits for the store, the saves
// keep their order (the update goes to the item the add made), and nothing is lost when the
// editor goes while a save is under way.
#include "editor/core/EditorHistorySaver.h"
#include "HistoryStoreDouble.h"

#include <QImage>
#include <gtest/gtest.h>
#include <mutex>
#include <semaphore>
#include <thread>

namespace lumadex::test {
namespace {

// A store whose adds wait until the test lets them go, and which notes every call.
struct GatedHistory final : HistoryStoreDouble {
    std::binary_semaphore gate{0};
    std::mutex mutex;
    std::vector<QString> calls;
    std::vector<std::thread::id> threads;
    std::optional<QUuid> addedId;

    std::expected<ScreenshotHistoryRecord, ScreenshotHistoryError>
    addItem(const QRectF& rect, const QImage& original, const QImage& rendered,
            const HistoryEditState& edit) override {
        gate.acquire();
        auto record = HistoryStoreDouble::addItem(rect, original, rendered, edit);
        const std::lock_guard lock(mutex);
        calls.push_back(QStringLiteral("add"));
        threads.push_back(std::this_thread::get_id());
        addedId = record->id;
        return record;
    }
    std::expected<void, ScreenshotHistoryError> updateItem(const QUuid& id, const QImage&,
                                                           const HistoryEditState&) override {
        const std::lock_guard lock(mutex);
        calls.push_back(QStringLiteral("update ") + id.toString());
        threads.push_back(std::this_thread::get_id());
        return {};
    }
};

QImage picture() {
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}

TEST(EditorHistorySaver, SavesReturnAtOnceAndReachTheStoreInOrderOnAWorker) {
    GatedHistory history;
    EditorHistorySaver saver(&history);
    saver.save(picture(), picture(), QRectF(0, 0, 8, 8), {});
    saver.save(picture(), picture(), QRectF(0, 0, 8, 8), {}); // while the add still waits
    EXPECT_FALSE(saver.historyItemId()) << "no id before the add has finished";

    history.gate.release();
    saver.waitForSaves();
    ASSERT_TRUE(history.addedId);
    EXPECT_EQ(saver.historyItemId(), history.addedId);
    const std::vector<QString> expected = {QStringLiteral("add"),
                                           QStringLiteral("update ") + history.addedId->toString()};
    EXPECT_EQ(history.calls, expected) << "the second save updates the item the first made";
    for (const std::thread::id thread : history.threads) {
        EXPECT_NE(thread, std::this_thread::get_id()) << "a save ran on the calling thread";
    }
}

TEST(EditorHistorySaver, TheCloseSaveAndTheDestructionWaitForTheSavesUnderWay) {
    GatedHistory history;
    {
        EditorHistorySaver saver(&history);
        saver.save(picture(), picture(), QRectF(0, 0, 8, 8), {});
        history.gate.release();
        // The close save sees the item the export's save made, so it updates, not adds.
        ASSERT_TRUE(saver.beginCloseSave());
        saver.finishCloseSave(picture(), picture(), QRectF(0, 0, 8, 8), {});
        ASSERT_EQ(history.calls.size(), 2u) << "the close returned before its save was stored";
        EXPECT_TRUE(history.calls[1].startsWith(QStringLiteral("update")));

        saver.save(std::nullopt, picture(), QRectF(0, 0, 8, 8), {});
        EXPECT_EQ(history.calls.size(), 2u) << "a second close save does nothing";
    }
    EXPECT_EQ(history.calls.size(), 2u);

    GatedHistory pending;
    {
        EditorHistorySaver saver(&pending);
        saver.save(picture(), picture(), QRectF(0, 0, 8, 8), {});
        pending.gate.release();
    } // destroyed while the add may still run
    EXPECT_EQ(pending.calls.size(), 1u) << "the editor went before its save was stored";
}

} // namespace
} // namespace lumadex::test
