// Reordering the queue by dragging its own cells: the dragged item lands in front of the cell
// the drag enters; drags from elsewhere, drags during an export and left-over drags move nothing.
#include "batch/BatchQueueDrag.h"
#include "BatchTestSupport.h"
#include "TempDir.h"
#include "batch/BatchProcessorViewModel.h"
#include "batch/BatchQueueView.h"

#include <QLabel>
#include <QMimeData>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

class BatchQueueDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        QStringList paths;
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            paths.append(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
            test::writeImage(paths.back(), {40, 30});
        }
        test::waitFor(viewModel.addImages(paths));
    }
    QString order() const { return test::baseNames(viewModel.items()); }
    int indexOf(QChar name) const { return static_cast<int>(order().indexOf(name)); }
    QUuid idOf(QChar name) const {
        return viewModel.items()[static_cast<std::size_t>(indexOf(name))].id;
    }
    static std::unique_ptr<QMimeData> text(const QString& payload) {
        auto data = std::make_unique<QMimeData>();
        data->setText(payload);
        return data;
    }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    BatchProcessorViewModel viewModel{test::makeService(defaults), defaults};
    BatchQueueDrag drag{viewModel};
};

TEST_F(BatchQueueDragTest, EnteringACellPutsTheDraggedItemInFrontOfIt) {
    const struct {
        char dragged;
        char entered;
        const char* expected;
    } cases[] = {
        {'A', 'D', "BCADE"}, {'E', 'A', "EABCD"}, {'C', 'C', "ABCDE"},
        {'A', 'B', "ABCDE"}, {'B', 'E', "ACDBE"},
    };
    for (const auto& c : cases) {
        // Back to A B C D E.
        while (order() != QStringLiteral("ABCDE")) {
            for (int i = 0; i < 5; ++i) {
                const int at = indexOf(QChar(u'A' + i));
                viewModel.moveItem(at, i);
            }
        }
        const QUuid id = idOf(QLatin1Char(c.dragged));
        drag.begin(id);
        drag.enter(*text(BatchQueueDrag::payload(id)), true, indexOf(QLatin1Char(c.entered)));
        drag.end();
        EXPECT_EQ(order(), QString::fromLatin1(c.expected)) << c.dragged << " into " << c.entered;
        EXPECT_EQ(viewModel.batchService().items()[0].id, viewModel.items()[0].id)
            << "the service holds the same order";
    }
}

TEST_F(BatchQueueDragTest, OnlyThisQueuesOwnDragsMoveAnything) {
    const QUuid a = idOf(u'A');
    drag.begin(a);
    drag.enter(*text(BatchQueueDrag::payload(a)), false, 3);
    EXPECT_EQ(order(), QStringLiteral("ABCDE")) << "a drag from another program";
    drag.enter(*text(QStringLiteral("hello")), true, 3);
    drag.enter(*text(BatchQueueDrag::payload(QUuid::createUuid())), true, 3);
    EXPECT_EQ(order(), QStringLiteral("ABCDE")) << "text that is not the dragged item";

    viewModel.setIsExporting(true);
    drag.enter(*text(BatchQueueDrag::payload(a)), true, 3);
    EXPECT_EQ(order(), QStringLiteral("ABCDE")) << "during an export";
    viewModel.setIsExporting(false);

    // A drag that ended outside the queue forgets its item: a later foreign drag moves nothing.
    drag.end();
    EXPECT_FALSE(drag.accepts(*text(BatchQueueDrag::payload(a)), true));
    drag.enter(*text(BatchQueueDrag::payload(a)), true, 3);
    EXPECT_EQ(order(), QStringLiteral("ABCDE"));
}

TEST_F(BatchQueueDragTest, TheQueueViewCountsFollowsTheSelectionAndSwitchesLayout) {
    BatchQueueView queue(viewModel);
    queue.resize(200, 400);
    EXPECT_EQ(queue.header().text(), QStringLiteral("Queue (5)"));
    EXPECT_TRUE(queue.emptyState().isHidden());
    viewModel.setSelectedIndex(3);
    const QModelIndexList selected = queue.listView().selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row(), 3);
    viewModel.setSelectedIndex(9);
    EXPECT_TRUE(queue.listView().selectionModel()->selectedIndexes().isEmpty());

    queue.setLayoutMode(BatchQueueView::LayoutMode::list);
    EXPECT_EQ(queue.listView().viewMode(), QListView::ListMode);
    EXPECT_EQ(queue.itemView().layout(), BatchQueueItemView::Layout::list);

    viewModel.removeItem(0);
    EXPECT_EQ(queue.header().text(), QStringLiteral("Queue (4)"));
    while (!viewModel.items().empty()) {
        viewModel.removeItem(0);
    }
    EXPECT_EQ(queue.header().text(), QStringLiteral("Queue (0)"));
    EXPECT_FALSE(queue.emptyState().isHidden());
    EXPECT_TRUE(queue.listView().isHidden());
}

} // namespace
} // namespace lumadex
