#include "history/HistoryViewModel.h"
#include "HistoryTestSupport.h"
#include "TempDir.h"
#include "history/ScreenshotHistoryService.h"

#include <QImage>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::filledImage;

class HistoryViewModelTest : public ::testing::Test {
protected:
    HistoryViewModelTest() {
        for (QColor color : {Qt::red, Qt::green}) {
            records.push_back(*store.addItem(QRectF(5, 6, 70, 80), filledImage(70, 80, color),
                                             filledImage(90, 100, color.darker()),
                                             test::editWithScale(2)));
        }
    }
    HistoryViewModel makeViewModel() {
        return HistoryViewModel(
            store,
            [this](const QImage& original, const ScreenshotHistoryRecord& record) {
                reopened.emplace_back(original, record);
            },
            [this](const QString& suggested) {
                suggestedNames.push_back(suggested);
                return exportPath;
            });
    }
    test::TempDir temp;
    test::RetentionSettings settings{100};
    ScreenshotHistoryService store{settings, temp.filePath(QStringLiteral("History"))};
    std::vector<ScreenshotHistoryRecord> records;
    std::vector<std::pair<QImage, ScreenshotHistoryRecord>> reopened;
    QStringList suggestedNames;
    QString exportPath;
};

TEST_F(HistoryViewModelTest, ReopensOnTheOriginalWithTheStoredEdit) {
    HistoryViewModel model = makeViewModel();
    ASSERT_EQ(model.items().size(), 2u);
    model.reopenInEditor(model.items().back());
    ASSERT_EQ(reopened.size(), 1u);
    EXPECT_EQ(reopened[0].first.size(), QSize(70, 80));
    EXPECT_EQ(reopened[0].first.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(reopened[0].second.id, records[0].id);
    EXPECT_EQ(reopened[0].second.frameScale, 2);

    QFile::remove(store.recordDirectory(records[1].id) + QStringLiteral("/original.png"));
    model.reopenInEditor(model.items().front());
    EXPECT_EQ(reopened.size(), 1u) << "a missing original opens nothing";
    EXPECT_FALSE(model.errorMessage());
}

TEST_F(HistoryViewModelTest, ExportWritesTheRenderedImage) {
    HistoryViewModel model = makeViewModel();
    model.exportItem(model.items().front()); // cancelled: an empty path
    EXPECT_EQ(suggestedNames, QStringList{QStringLiteral("Lumadex_export.png")});

    exportPath = temp.filePath(QStringLiteral("out.png"));
    model.exportItem(model.items().front());
    const QImage written(exportPath, "PNG");
    const QImage rendered(store.recordDirectory(records[1].id) + QStringLiteral("/rendered.png"));
    EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32),
              rendered.convertToFormat(QImage::Format_ARGB32));

    exportPath = temp.filePath(QStringLiteral("missing-folder/out.png"));
    model.exportItem(model.items().front());
    ASSERT_TRUE(model.errorMessage());
    EXPECT_TRUE(model.errorMessage()->startsWith(QStringLiteral("Export failed: ")));
}

TEST_F(HistoryViewModelTest, DeleteClearsOnlyAMatchingSelectionAndClearEmptiesAll) {
    HistoryViewModel model = makeViewModel();
    model.setSelectedItemId(records[1].id);
    model.deleteItem(records[0]);
    EXPECT_EQ(model.selectedItemId(), records[1].id);
    model.deleteItem(records[1]);
    EXPECT_FALSE(model.selectedItemId());
    EXPECT_TRUE(model.items().empty());

    store.addItem({}, filledImage(8, 8, Qt::red), filledImage(8, 8, Qt::red), {});
    model.loadHistory();
    EXPECT_EQ(model.items().size(), 1u);
    model.setSelectedItemId(QUuid::createUuid());
    model.clearAll();
    EXPECT_TRUE(model.items().empty());
    EXPECT_FALSE(model.selectedItemId());
    EXPECT_FALSE(model.errorMessage());
}

} // namespace
} // namespace lumadex
