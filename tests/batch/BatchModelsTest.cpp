// The batch models: thumbnails, item identity, status labels and the failures' messages.
#include "batch/BatchModels.h"
#include "batch/BatchProcessorError.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(BatchModelsTest, ThumbnailsFitEightyPointsKeepingTheAspect) {
    struct Case {
        QSize image;
        qreal devicePixelRatio;
        QSize expected;
    };
    const Case cases[] = {
        {{1600, 900}, 1, {80, 45}}, {{900, 1600}, 1, {45, 80}}, {{500, 500}, 1, {80, 80}},
        {{1, 1}, 1, {80, 80}},      {{4000, 10}, 1, {80, 1}}, // never thinner than one pixel
        {{1600, 900}, 2, {80, 45}},                           // measured in points
    };
    for (const Case& c : cases) {
        QImage image(c.image, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::green);
        image.setDevicePixelRatio(c.devicePixelRatio);
        const QImage thumbnail = makeBatchThumbnail(image, QSizeF(80, 80));
        EXPECT_EQ(thumbnail.size(), c.expected) << c.image.width() << "x" << c.image.height();
        EXPECT_EQ(thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2),
                  QColor(Qt::green));
    }
    EXPECT_TRUE(makeBatchThumbnail(QImage(), QSizeF(80, 80)).isNull());
}

TEST(BatchModelsTest, ItemsAreTheSameByIdentityNotByPicture) {
    BatchItem a{QUuid::createUuid(),
                QStringLiteral("/x/a.png"),
                QImage(4, 4, QImage::Format_RGB32),
                {},
                {},
                {},
                {}};
    BatchItem b = a;
    b.image = QImage(9, 9, QImage::Format_RGB32);
    EXPECT_EQ(a, b);
    b.id = QUuid::createUuid();
    EXPECT_NE(a, b) << "two loads of one file are two items";
    b = a;
    b.exportStatus = BatchExportStatus::failed(QStringLiteral("disk full"));
    EXPECT_NE(a, b);
}

TEST(BatchModelsTest, StatusesCompareWithTheirPayloadAndLabelWithoutIt) {
    const auto full = BatchExportStatus::failed(QStringLiteral("disk full"));
    const auto other = BatchExportStatus::failed(QStringLiteral("other"));
    EXPECT_NE(full, other);
    EXPECT_EQ(full.displayName(), other.displayName());
    EXPECT_EQ(full.displayName(), QStringLiteral("Failed"));
    EXPECT_EQ(BatchExportStatus::success(QStringLiteral("/o/a.png")).displayName(),
              QStringLiteral("Success"));
    EXPECT_EQ(BatchExportStatus::pending().displayName(), QStringLiteral("Pending"));
    EXPECT_EQ(BatchExportStatus::exporting().displayName(), QStringLiteral("Exporting..."));
    EXPECT_EQ(BatchItem{}.exportStatus, BatchExportStatus::pending());
}

TEST(BatchModelsTest, BaseNamesDropOnlyTheLastExtension) {
    BatchItem item;
    item.originalURL = QStringLiteral("/x/photo.final.png");
    EXPECT_EQ(item.baseName(), QStringLiteral("photo.final"));
    item.originalURL = QStringLiteral("/x/README");
    EXPECT_EQ(item.baseName(), QStringLiteral("README"));
}

TEST(BatchModelsTest, ErrorMessages) {
    using E = BatchProcessorError;
    const std::pair<E, const char*> cases[] = {
        {E::invalidImage(QStringLiteral("/Users/a/Pictures/shot one.png")),
         "Invalid image: shot one.png"},
        {E::directoryNotWritable(QStringLiteral("/Volumes/RO/out")),
         "Cannot write to directory: /Volumes/RO/out"},
        {E::imageLoadFailed(QStringLiteral("/tmp/a.png"),
                            QStringLiteral("Unable to load image data")),
         "Failed to load image a.png: Unable to load image data"},
        {E::indexOutOfBounds(7), "Index 7 is out of bounds"},
        {E::exportFailed(QStringLiteral("/tmp/b.png"), QStringLiteral("why")),
         "Export failed for b.png: why"},
        {E::invalidOutputPath(QStringLiteral("/o/x.png")),
         "Generated output path is invalid: /o/x.png"},
        {E::cancelled(), "Batch export was cancelled"},
        {E::noImagesInQueue(), "No images in queue to export"},
    };
    for (const auto& [error, expected] : cases) {
        EXPECT_EQ(error.message(), QString::fromUtf8(expected));
    }
}

} // namespace
} // namespace lumadex
