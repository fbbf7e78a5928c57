// The history window opened on 1,000 records, from the coordinator's call to the first painted
// grid, and one record added from a 2880 x 1800 screenshot: what a user waits for when opening
// the history and when an export records itself.
// Measured 14 Dec 2026, release build, two cores (taskset), load average about 5:
//   openWindowOnThousandRecords   101 ms wall, 95 ms CPU        (goal 100 ms)
//   addRecordFrom2880x1800        168 ms wall, 2 ms on the calling thread, which waits for the
//                                 three PNGs encoded side by side (goal 100 ms)
#include "editor/core/EditorHistorySaver.h"
#include "history/HistoryImageFiles.h"
#include "history/HistoryManifest.h"
#include "history/HistoryViewModel.h"
#include "history/HistoryWindowView.h"
#include "history/ScreenshotHistoryService.h"
#include "model/AppSettingsServiceProtocol.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace lumadex;

struct Settings final : AppSettingsServiceProtocol {
    AppSettings settings;
    Settings() { settings.historyRetentionLimit = 1000; }
    AppSettings loadSettings() override { return settings; }
    void saveSettings(const AppSettings& changed) override { settings = changed; }
};

// An edit as a user leaves it: a backdrop and a handful of annotations.
HistoryEditState typicalEdit() {
    HistoryEditState edit;
    edit.frameScale = 1.0;
    for (int n = 0; n < 6; ++n) {
        RectangleAnnotation rectangle;
        rectangle.id = QUuid::createUuid();
        rectangle.bounds = QRectF(40 + n * 60, 40 + n * 30, 120, 80);
        rectangle.color = CodableColor{1, 0, 0, 1};
        rectangle.strokeWidth = 4;
        edit.annotations.append(rectangle);
    }
    return edit;
}

QImage screenshot(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xe8, 0xec, 0xf1));
    QPainter painter(&image);
    for (int y = 0; y < pixels.height(); y += 24) {
        painter.fillRect(40, y, pixels.width() / 2 + (y * 7) % (pixels.width() / 3), 12,
                         QColor(0x33, 0x3a, 0x44));
    }
    return image;
}

// 1,000 records made from one real record: its folder copied under new ids and one manifest
// written, since adding them one by one would rewrite the manifest a thousand times.
const QString& thousandRecordHistory() {
    static QTemporaryDir folder;
    static const QString directory = [] {
        Settings settings;
        ScreenshotHistoryService store(settings, folder.filePath("History"));
        const auto first = store.addItem(QRectF(0, 0, 1440, 900), screenshot({1440, 900}),
                                         screenshot({1440, 900}), typicalEdit());
        std::vector<ScreenshotHistoryRecord> records{*first};
        const QString source = store.recordDirectory(first->id);
        for (int i = 1; i < 1000; ++i) {
            ScreenshotHistoryRecord copy =
                ScreenshotHistoryRecord::make(first->captureRect, typicalEdit());
            const QString target = store.recordDirectory(copy.id);
            QDir().mkpath(target);
            for (auto file : {HistoryImageFile::original, HistoryImageFile::rendered,
                              HistoryImageFile::thumbnail}) {
                QFile::copy(source + u'/' + fileName(file), target + u'/' + fileName(file));
            }
            records.insert(records.begin(), copy);
        }
        (void)historymanifest::write(folder.filePath("History/manifest.json"), records);
        return folder.filePath("History");
    }();
    return directory;
}

// A cold open: a new store reads the manifest, the view model lists it, the window lays out
// and paints its first grid (thumbnails are then requested on pool threads, not awaited).
void openWindowOnThousandRecords(benchmark::State& state) {
    const QString& directory = thousandRecordHistory();
    Settings settings;
    for (auto _ : state) {
        ScreenshotHistoryService store(settings, directory);
        HistoryViewModel viewModel(store, {}, {});
        HistoryWindowView view(viewModel);
        view.resize(900, 640);
        view.show();
        QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
        view.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
        if (viewModel.items().size() != 1000) {
            state.SkipWithError("the history did not list 1,000 records");
        }
        state.PauseTiming();
        view.hide();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(openWindowOnThousandRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

// A store of ten records at most and one Retina-sized capture with its styled picture.
struct RetinaRecord {
    QTemporaryDir folder;
    Settings settings;
    std::unique_ptr<ScreenshotHistoryService> store;
    const QImage original = screenshot({2880, 1800});
    const QImage rendered = screenshot({2880 + 160, 1800 + 160});
    const HistoryEditState edit = typicalEdit();

    RetinaRecord() {
        settings.settings.historyRetentionLimit = 10;
        store = std::make_unique<ScreenshotHistoryService>(settings, folder.filePath("History"));
    }
};

// One record from a Retina-sized capture: three PNGs and the manifest, on the calling thread.
void addRecordFrom2880x1800(benchmark::State& state) {
    RetinaRecord record;
    for (auto _ : state) {
        auto added = record.store->addItem(QRectF(0, 0, 1440, 900), record.original,
                                           record.rendered, record.edit);
        if (!added) {
            state.SkipWithError(qPrintable(added.error().reason));
        }
    }
}
BENCHMARK(addRecordFrom2880x1800)->Unit(benchmark::kMillisecond)->UseRealTime();

// What an export or a copy waits for on the GUI thread: the editor's save of the same record
// hands it to its worker; the store's work runs outside the measured time (so a fixed count:
// the measured part alone would ask for thousands of rounds).
void editorSaveOf2880x1800(benchmark::State& state) {
    RetinaRecord record;
    EditorHistorySaver saver(record.store.get());
    for (auto _ : state) {
        saver.save(record.rendered, record.original, QRectF(0, 0, 1440, 900), record.edit);
        state.PauseTiming();
        saver.waitForSaves();
        state.ResumeTiming();
    }
}
BENCHMARK(editorSaveOf2880x1800)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
