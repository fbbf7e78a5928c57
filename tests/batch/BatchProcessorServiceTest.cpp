// The batch service's queue: loading files into it, removing, reordering and styling items.
#include "BatchTestSupport.h"
#include "TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

class BatchProcessorServiceTest : public ::testing::Test {
protected:
    QString image(const QString& name, QSize size = {160, 90}) {
        const QString path = dir.filePath(name);
        test::writeImage(path, size);
        return path;
    }
    // Items A, B, C, ... named by their files.
    void queue(const QString& names) {
        QStringList paths;
        for (const QChar name : names) {
            paths.append(image(QString(name) + QStringLiteral(".png")));
        }
        ASSERT_TRUE(test::resultOf(service->loadImages(paths)));
    }
    QString order() const { return test::baseNames(service->items()); }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    std::shared_ptr<BatchProcessorService> service = test::makeService(defaults);
};

TEST_F(BatchProcessorServiceTest, LoadingAppendsTheFilesThatLoadAndFailsOnlyWhenNoneDid) {
    auto none = test::resultOf(service->loadImages({}));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->items.empty());

    const QString missing = dir.filePath(QStringLiteral("gone.png"));
    auto some = test::resultOf(service->loadImages({missing, image(QStringLiteral("a.png"))}));
    ASSERT_TRUE(some) << "one file loaded: the load succeeds";
    ASSERT_EQ(some->items.size(), 1u);
    ASSERT_EQ(some->failures.size(), 1u);
    EXPECT_EQ(some->failures[0], BatchProcessorError::invalidImage(missing));
    const BatchItem& item = service->items().at(0);
    EXPECT_EQ(item.id, some->items.front().id);
    EXPECT_EQ(item.exportStatus, BatchExportStatus::pending());
    EXPECT_FALSE(item.styleSettings);
    EXPECT_FALSE(item.watermarkSettings);
    EXPECT_EQ(item.thumbnail.size(), QSize(80, 45));
    EXPECT_EQ(item.image.size(), QSize(160, 90));

    QFile text(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not an image");
    text.close();
    auto failed = test::resultOf(service->loadImages({text.fileName()}));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message(),
              QStringLiteral("Failed to load image notes.txt: Failed to load image notes.txt: "
                             "Unable to load image data"));
    auto gone = test::resultOf(service->loadImages({missing}));
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error().message(),
              QStringLiteral("Failed to load image gone.png: Invalid image: gone.png"));
    EXPECT_EQ(service->items().size(), 1u) << "a failed load changes nothing";
}

TEST_F(BatchProcessorServiceTest, MovesInsertBeforeTheDestinationCountedBeforeTheMove) {
    const struct {
        int source;
        int destination;
        const char* expected;
    } cases[] = {
        {0, 3, "BCA"}, {2, 0, "CAB"},  {0, 1, "ABC"}, {1, 4, "ABC"},
        {1, 1, "ABC"}, {-1, 0, "ABC"}, {0, 2, "BAC"},
    };
    for (const auto& c : cases) {
        service = test::makeService(defaults);
        queue(QStringLiteral("ABC"));
        service->moveItem(c.source, c.destination);
        EXPECT_EQ(order(), QString::fromLatin1(c.expected)) << c.source << " to " << c.destination;
    }
}

TEST_F(BatchProcessorServiceTest, RemovingAndStylingLeaveTheRestAlone) {
    queue(QStringLiteral("ABC"));
    service->removeItem(5);
    service->removeItem(-1);
    EXPECT_EQ(order(), QStringLiteral("ABC"));
    service->removeItem(1);
    EXPECT_EQ(order(), QStringLiteral("AC"));

    EditorStyleSettings style;
    style.frameStyle = FrameStyle::macOS;
    service->applyStyleToAll(style);
    service->applyWatermarkToAll(WatermarkSettings{});
    service->applyWatermarkToAll(std::nullopt);
    for (const BatchItem& item : service->items()) {
        EXPECT_EQ(item.styleSettings, style) << "the watermark's removal keeps the style";
        EXPECT_FALSE(item.watermarkSettings);
    }
}

} // namespace
} // namespace lumadex
