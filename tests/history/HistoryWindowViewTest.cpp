#include "history/HistoryWindowView.h"
#include "HistoryTestSupport.h"
#include "TempDir.h"
#include "history/HistoryListModel.h"
#include "history/HistoryViewModel.h"
#include "history/ScreenshotHistoryService.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QSignalSpy>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::filledImage;

TEST(HistoryWindowView, ShowsCountGridThumbnailsAndEmptyState) {
    test::TempDir temp;
    test::RetentionSettings settings{100};
    ScreenshotHistoryService store(settings, temp.filePath(QStringLiteral("History")));
    for (int i = 0; i < 3; ++i) {
        store.addItem(QRectF(0, 0, 1440, 900), filledImage(1440 / 8, 900 / 8, Qt::red),
                      filledImage(800, 500, Qt::blue), {});
    }
    HistoryViewModel viewModel(store, {}, {});
    HistoryWindowView view(viewModel);
    view.resize(820, 600);
    view.show();

    auto* count = view.findChild<QLabel*>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), QStringLiteral("3 records"));
    QAbstractItemModel* model = view.grid()->model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_TRUE(model->index(0, 0).data().toString().endsWith(QStringLiteral("1440 × 900")));

    // The first request shows the placeholder and decodes the thumbnail off the GUI thread.
    // Rows load in any order, so wait for the first row's own thumbnail.
    QSignalSpy loaded(model, &QAbstractItemModel::dataChanged);
    const auto firstThumbnailSize = [&] {
        return model->index(0, 0).data(Qt::DecorationRole).value<QPixmap>().size();
    };
    const QSize placeholder = firstThumbnailSize();
    QDeadlineTimer deadline(5000);
    while (firstThumbnailSize() != QSize(400, 250) && !deadline.hasExpired()) {
        loaded.wait(100);
    }
    EXPECT_EQ(firstThumbnailSize(), QSize(400, 250));
    EXPECT_NE(placeholder, QSize(400, 250));

    view.grid()->setCurrentIndex(model->index(1, 0));
    const ScreenshotHistoryRecord selected = viewModel.items()[1];
    EXPECT_EQ(viewModel.selectedItemId(), selected.id);
    viewModel.deleteItem(selected);
    EXPECT_FALSE(viewModel.selectedItemId());
    EXPECT_EQ(count->text(), QStringLiteral("2 records"));

    viewModel.clearAll();
    auto* pages = view.findChild<QStackedWidget*>();
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("history.emptyState"));
}

} // namespace
} // namespace lumadex
