// The history window of the real program on a private X server with a window manager: a record
// stored beforehand is reopened in the editor by a double click on its cell, exactly as it was
// left (its cropped original on a square canvas), and the editor's next export updates that same
// record; the cell's "Copy to Clipboard" puts the stored rendered picture on the X clipboard. Every
// click and key is real X11 input; the test build of the program only tells where its widgets are.
#include "HistoryTestSupport.h"
#include "ProgramWidgets.h"
#include "RunningProgram.h"
#include "history/ScreenshotHistoryService.h"

#include <QImage>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace lumadex {
namespace {

using test::RunningProgram;
using test::waitFor;

constexpr QRgb blue = 0xff3050d0;

int bluePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            count += std::abs(qRed(c) - qRed(blue)) < 8 && std::abs(qGreen(c) - qGreen(blue)) < 8 &&
                     std::abs(qBlue(c) - qBlue(blue)) < 8;
        }
    }
    return count;
}

// The original as the editor keeps it after a crop: the cut, 300 x 400 points of blue.
QImage original() {
    QImage image(300, 400, QImage::Format_ARGB32);
    image.fill(blue);
    return image;
}

// A rendered picture whose every pixel tells where it lies.
QImage rendered() {
    QImage image(320, 200, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x % 256, y, (x * 7 + y * 3) % 256));
        }
    }
    return image;
}

// The edit as left: cropped from a 600 x 400 capture, on a 1:1 canvas around the cut.
CanvasState storedCanvas() {
    CanvasState canvas;
    canvas.cropRect = QRectF(300, 0, 300, 400);
    canvas.aspectRatio = AspectRatio{QStringLiteral("1:1"), 1};
    canvas.canvasSize = QSizeF(400, 400);
    return canvas;
}

class HistoryE2E : public ::testing::Test {
protected:
    HistoryE2E() : program_(test::editorProbeOptions(LUMADEX_EDITOR_PROBE, exports_.path())) {}

    // The program's own history folder, read and written as the program does.
    ScreenshotHistoryService& store() {
        if (!store_) {
            store_.emplace(settings_, program_.home.filePath("data/Lumadex/History"));
        }
        return *store_;
    }

    // One record of the stored edit, added while the program runs.
    ScreenshotHistoryRecord seedRecord() {
        HistoryEditState edit;
        edit.canvasState = storedCanvas();
        const auto added = store().addItem(QRectF(0, 0, 600, 400), original(), rendered(), edit);
        EXPECT_TRUE(added) << (added ? "" : added.error().reason.toStdString());
        return added ? *added : ScreenshotHistoryRecord{};
    }

    // Ctrl+Alt+H, then the first cell of the grid once it shows: a point inside its picture.
    std::optional<QPoint> openHistoryAtFirstCell() {
        if (!program_.waitForAWindow()) {
            ADD_FAILURE() << "the program showed no window";
            return std::nullopt;
        }
        const auto windowShown = [&] {
            return program_.windowNamed(QStringLiteral("Screenshot History"));
        };
        for (int attempt = 0; attempt < 5 && !windowShown(); ++attempt) {
            program_.xdotool({"key", "ctrl+alt+h"});
            waitFor(windowShown, 3000);
        }
        const std::optional<QRect> grid = program_.widget(QStringLiteral("history.grid"));
        if (!grid) {
            ADD_FAILURE() << "the history window showed no grid";
            return std::nullopt;
        }
        QThread::msleep(500); // the window manager's placement and the first paint settle
        const std::optional<QRect> settled = program_.widget(QStringLiteral("history.grid"));
        return settled ? std::optional(settled->topLeft() + QPoint(60, 50)) : std::nullopt;
    }

    void TearDown() override {
        if (HasFailure()) {
            test::grab(program_.x, QRect(0, 0, 1280, 800), program_.home.filePath("failure.png"));
            std::cerr << "[HistoryE2E] the display at the failure: "
                      << program_.home.filePath("failure.png").toStdString() << '\n';
            program_.home.keep();
        }
    }

    test::TempDir exports_;
    RunningProgram program_;
    test::RetentionSettings settings_{100};
    std::optional<ScreenshotHistoryService> store_;
};

TEST_F(HistoryE2E, ADoubleClickReopensTheEditAsLeftAndItsExportUpdatesTheSameRecord) {
    const ScreenshotHistoryRecord seeded = seedRecord();
    const std::optional<QPoint> cell = openHistoryAtFirstCell();
    ASSERT_TRUE(cell);
    program_.xdotool({"mousemove", QString::number(cell->x()), QString::number(cell->y()), "click",
                      "--repeat", "2", "--delay", "80", "1"});
    ASSERT_TRUE(
        waitFor([&] { return program_.windowNamed(QStringLiteral("Lumadex Editor")); }, 30000))
        << "the double click opened no editor";

    QStringList geometry;
    waitFor(
        [&] {
            geometry = program_.ask(QStringLiteral("canvas-geometry")).split(u' ');
            return geometry.size() >= 7;
        },
        15000);
    ASSERT_GE(geometry.size(), 7) << "no canvas in the reopened editor";
    EXPECT_EQ(QSizeF(geometry[4].toDouble(), geometry[5].toDouble()), storedCanvas().canvasSize);

    const auto written = test::exportThroughSaveDialog(program_, exports_.path());
    ASSERT_TRUE(written) << written.error().toStdString();
    const QImage exported = QImage(*written).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(exported.size(), storedCanvas().canvasSize.toSize());
    // "original.png" inside the backdrop, not the rendered picture.
    EXPECT_GT(bluePixels(exported), 300 * 400 / 2) << "the export lacks the original";

    std::vector<ScreenshotHistoryRecord> records;
    const bool updated = waitFor(
        [&] {
            records = store().loadItems();
            return records.size() == 1 && records[0].id == seeded.id &&
                   records[0].lastModifiedDate.secondsSinceReferenceDate >
                       seeded.lastModifiedDate.secondsSinceReferenceDate;
        },
        15000);
    ASSERT_TRUE(updated) << records.size() << " records; the seeded one was not updated";
    EXPECT_EQ(records[0].canvasState, storedCanvas()) << "the crop or the canvas was not kept";
}

TEST_F(HistoryE2E, CopyToClipboardPutsTheRenderedPictureOnTheClipboard) {
    seedRecord();
    const std::optional<QPoint> cell = openHistoryAtFirstCell();
    ASSERT_TRUE(cell);
    test::click(program_, *cell, 3);
    QThread::msleep(500);
    // The cell's menu: "Open in Editor", then "Copy to Clipboard".
    program_.xdotool({"key", "Down", "Down", "Return"});
    const QImage copied = test::clipboardPng(program_, program_.home.filePath("clipboard.png"));
    ASSERT_FALSE(copied.isNull()) << "no PNG on the clipboard";
    EXPECT_EQ(copied.convertToFormat(QImage::Format_ARGB32), rendered());
}

} // namespace
} // namespace lumadex
