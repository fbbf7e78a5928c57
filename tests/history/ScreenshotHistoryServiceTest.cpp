#include "history/ScreenshotHistoryService.h"
#include "HistoryTestSupport.h"
#include "TempDir.h"
#include "history/HistoryManifest.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace lumadex {
namespace {

using test::editWithScale;
using test::filledImage;

class HistoryStore : public ::testing::Test {
protected:
    QString folder() const { return temp.filePath(QStringLiteral("data/Lumadex/History")); }
    ScreenshotHistoryService makeStore() { return ScreenshotHistoryService(settings, folder()); }
    ScreenshotHistoryRecord add(ScreenshotHistoryService& store, double scale = 1) {
        auto added = store.addItem(QRectF(0, 0, 64, 64), filledImage(64, 64, Qt::red),
                                   filledImage(64, 64, Qt::blue), editWithScale(scale));
        EXPECT_TRUE(added) << (added ? "" : added.error().reason.toStdString());
        return added.value_or(ScreenshotHistoryRecord{});
    }
    QByteArray manifestBytes() const {
        QFile file(folder() + QStringLiteral("/manifest.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList recordFolders() const {
        return QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    test::TempDir temp;
    test::RetentionSettings settings{100};
};

TEST_F(HistoryStore, FirstAddCreatesFolderImagesAndSortedManifest) {
    ScreenshotHistoryService store = makeStore();
    EXPECT_TRUE(store.loadItems().empty());
    EXPECT_FALSE(QDir(folder()).exists()) << "reading creates nothing";

    const ScreenshotHistoryRecord record = add(store);
    const QString name = record.id.toString(QUuid::WithoutBraces).toUpper();
    EXPECT_EQ(recordFolders(), QStringList{name});
    for (HistoryImageFile file :
         {HistoryImageFile::original, HistoryImageFile::rendered, HistoryImageFile::thumbnail}) {
        EXPECT_TRUE(store.loadImage(record.id, file)) << fileName(file).toStdString();
    }
    EXPECT_EQ(store.loadImage(record.id, HistoryImageFile::original)->pixelColor(0, 0),
              QColor(Qt::red));

    const nlohmann::json parsed = nlohmann::json::parse(manifestBytes().toStdString());
    ASSERT_EQ(parsed.size(), 1u);
    // Keys sorted at every level: the file text is the sorted dump itself.
    EXPECT_EQ(manifestBytes().toStdString(), parsed.dump(2));
    // Read back, the dates keep whole milliseconds.
    EXPECT_EQ(ScreenshotHistoryService(settings, folder()).loadItems(),
              std::vector{*ScreenshotHistoryRecord::fromJson(record.toJson())});
}

TEST_F(HistoryStore, RetentionTrimsOnlyWhenAdding) {
    struct Case {
        int recordsBefore;
        int limitAtAdd;
        int foldersRemoved;
    };
    for (const Case c : {Case{10, 10, 1}, Case{15, 10, 6}}) {
        test::TempDir fresh;
        settings.settings.historyRetentionLimit = 100;
        ScreenshotHistoryService store(settings, fresh.filePath(QStringLiteral("History")));
        std::vector<ScreenshotHistoryRecord> added;
        for (int i = 0; i < c.recordsBefore; ++i) {
            added.push_back(*store.addItem({}, filledImage(8, 8, Qt::red),
                                           filledImage(8, 8, Qt::red), editWithScale(i)));
        }
        settings.settings.historyRetentionLimit = c.limitAtAdd;
        EXPECT_EQ(int(store.loadItems().size()), c.recordsBefore) << "lowering removes nothing";
        const auto newest = store.addItem({}, filledImage(8, 8, Qt::red),
                                          filledImage(8, 8, Qt::red), editWithScale(99));
        ASSERT_TRUE(newest);
        const auto list = store.loadItems();
        ASSERT_EQ(int(list.size()), c.limitAtAdd);
        EXPECT_EQ(list.front().id, newest->id);
        for (int i = 0; i < c.recordsBefore; ++i) {
            const bool kept = i >= c.foldersRemoved;
            EXPECT_EQ(QDir(store.recordDirectory(added[i].id)).exists(), kept) << i;
        }
    }
}

TEST_F(HistoryStore, EqualDatesKeepFileOrderAndUpdateKeepsPlaceAndOriginal) {
    ScreenshotHistoryService writer = makeStore();
    const auto first = add(writer, 1);
    const auto second = add(writer, 2);
    const auto third = add(writer, 3);
    // Give all three one capture date, in the file order third, first, second.
    std::vector<ScreenshotHistoryRecord> records{third, first, second};
    for (auto& record : records) {
        record.captureDate = Date{800'000'000};
    }
    ASSERT_TRUE(historymanifest::write(folder() + QStringLiteral("/manifest.json"), records));

    ScreenshotHistoryService store = makeStore();
    auto ids = [&store] {
        std::vector<QUuid> ids;
        for (const auto& record : store.loadItems()) {
            ids.push_back(record.id);
        }
        return ids;
    };
    EXPECT_EQ(ids(), (std::vector{third.id, first.id, second.id}));

    ASSERT_TRUE(store.updateItem(first.id, filledImage(1000, 500, Qt::green), editWithScale(7)));
    EXPECT_EQ(ids(), (std::vector{third.id, first.id, second.id}));
    const auto updated = store.loadItems()[1];
    EXPECT_EQ(updated.frameScale, 7);
    EXPECT_EQ(updated.captureDate, Date{800'000'000});
    EXPECT_GT(updated.lastModifiedDate.secondsSinceReferenceDate,
              first.lastModifiedDate.secondsSinceReferenceDate);
    EXPECT_EQ(store.loadImage(first.id, HistoryImageFile::original)->pixelColor(0, 0),
              QColor(Qt::red));
    EXPECT_EQ(store.loadImage(first.id, HistoryImageFile::rendered)->size(), QSize(1000, 500));
    EXPECT_EQ(store.loadImage(first.id, HistoryImageFile::thumbnail)->size(), QSize(400, 200));

    const QByteArray before = manifestBytes();
    EXPECT_TRUE(store.updateItem(QUuid::createUuid(), filledImage(8, 8, Qt::red), {}));
    EXPECT_EQ(manifestBytes(), before) << "an unknown id writes nothing";
}

TEST(HistoryThumbnail, ReducesOnlyImagesLargerThanTheBound) {
    struct Case {
        QSize size;
        QSize expected;
        bool sameImage;
    };
    for (const Case c : {Case{{1000, 500}, {400, 200}, false}, Case{{300, 200}, {300, 200}, true},
                         Case{{400, 100}, {400, 100}, true}, Case{{0, 0}, {0, 0}, true}}) {
        const QImage image =
            c.size.isEmpty() ? QImage() : filledImage(c.size.width(), c.size.height(), Qt::red);
        const QImage thumbnail = historyimages::makeThumbnail(image);
        EXPECT_EQ(thumbnail.size(), c.expected);
        EXPECT_EQ(thumbnail.cacheKey() == image.cacheKey(), c.sameImage);
    }
}

TEST_F(HistoryStore, DeleteAndClear) {
    ScreenshotHistoryService store = makeStore();
    const auto kept = add(store);
    const auto removed = add(store);
    ASSERT_TRUE(store.deleteItem(removed.id));
    EXPECT_EQ(store.loadItems(), std::vector{kept});
    EXPECT_FALSE(QDir(store.recordDirectory(removed.id)).exists());
    EXPECT_TRUE(store.deleteItem(QUuid::createUuid())) << "an unknown id is no error";

    QDir().mkpath(folder() + QStringLiteral("/stray-folder"));
    ASSERT_TRUE(store.clearHistory());
    EXPECT_FALSE(QDir(folder()).exists());
    EXPECT_TRUE(QDir(temp.filePath(QStringLiteral("data/Lumadex"))).exists());
    EXPECT_TRUE(store.loadItems().empty());
    EXPECT_TRUE(makeStore().clearHistory()) << "clearing nothing is no error";
}

// A manifest that cannot be read lists nothing; the next add keeps it aside under another name
// and every record folder stays.
TEST_F(HistoryStore, UnreadableManifestIsKeptAsideAndNoFolderIsLost) {
    const std::vector<std::pair<const char*, std::function<QByteArray(QByteArray)>>> damages = {
        {"not JSON", [](QByteArray) { return QByteArray("[{\"id\": "); }},
        {"bad date",
         [](QByteArray text) {
             auto j = nlohmann::json::parse(text.toStdString());
             j[0]["captureDate"] = "yesterday";
             return QByteArray::fromStdString(j.dump());
         }},
        {"no canvasState",
         [](QByteArray text) {
             auto j = nlohmann::json::parse(text.toStdString());
             j[0].erase("canvasState");
             return QByteArray::fromStdString(j.dump());
         }},
    };
    for (const auto& [name, damage] : damages) {
        test::TempDir fresh;
        const QString history = fresh.filePath(QStringLiteral("History"));
        ScreenshotHistoryService(settings, history)
            .addItem({}, filledImage(8, 8, Qt::red), filledImage(8, 8, Qt::red), {});
        QFile manifest(history + QStringLiteral("/manifest.json"));
        ASSERT_TRUE(manifest.open(QIODevice::ReadWrite));
        const QByteArray damaged = damage(manifest.readAll());
        manifest.resize(0);
        manifest.write(damaged);
        manifest.close();

        ScreenshotHistoryService store(settings, history);
        EXPECT_TRUE(store.loadItems().empty()) << name;
        const auto added =
            store.addItem({}, filledImage(8, 8, Qt::red), filledImage(8, 8, Qt::red), {});
        ASSERT_TRUE(added) << name;
        EXPECT_EQ(store.loadItems().size(), 1u) << name;
        const QStringList aside =
            QDir(history).entryList({QStringLiteral("manifest.json.unreadable-*")}, QDir::Files);
        ASSERT_EQ(aside.size(), 1) << name;
        QFile kept(history + u'/' + aside.front());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged) << name;
        EXPECT_EQ(QDir(history).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2) << name;
    }
}

// Two stores on one folder stand for two processes: each re-reads what the other wrote.
TEST_F(HistoryStore, TwoStoresKeepEachOthersRecords) {
    ScreenshotHistoryService first = makeStore();
    ScreenshotHistoryService second = makeStore();
    const auto a = add(first);
    EXPECT_EQ(second.loadItems().size(), 1u);
    const auto b = add(second);
    const auto c = add(first);
    ASSERT_TRUE(second.updateItem(a.id, filledImage(8, 8, Qt::green), editWithScale(5)));
    const auto list = makeStore().loadItems();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, c.id);
    EXPECT_EQ(list[1].id, b.id);
    EXPECT_EQ(list[2].frameScale, 5);
}

// The file-size limit makes the manifest write fail as a full disk would.
TEST_F(HistoryStore, FailedManifestWriteKeepsThePreviousOneAndTellsWhy) {
    ScreenshotHistoryService store = makeStore();
    add(store);
    const QByteArray before = manifestBytes();
    const QStringList foldersBefore = recordFolders();

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = rlim_t(before.size() + 200); // the small images fit, two records do not
    setrlimit(RLIMIT_FSIZE, &limited);
    const auto added =
        store.addItem({}, filledImage(8, 8, Qt::red), filledImage(8, 8, Qt::red), editWithScale(2));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);

    ASSERT_FALSE(added) << before.size() << " " << manifestBytes().size();
    EXPECT_TRUE(added.error().reason.contains(QStringLiteral("too large"), Qt::CaseInsensitive))
        << added.error().reason.toStdString();
    EXPECT_EQ(manifestBytes(), before);
    EXPECT_EQ(recordFolders(), foldersBefore) << "the half-written folder is removed";
    EXPECT_EQ(store.loadItems().size(), 1u);
}

} // namespace
} // namespace lumadex
