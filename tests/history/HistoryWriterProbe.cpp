// Adds small records to the history folder given as the first argument until it has added the
// number given as the second, for a test that kills it at random moments.
#include "HistoryTestSupport.h"
#include "history/ScreenshotHistoryService.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        return 2;
    }
    lumadex::test::RetentionSettings settings(1000);
    lumadex::ScreenshotHistoryService store(settings, QString::fromLocal8Bit(argv[1]));
    const int count = std::atoi(argv[2]);
    for (int i = 0; i < count; ++i) {
        const QColor color = QColor::fromHsv((i * 37) % 360, 200, 200);
        if (!store.addItem({}, lumadex::test::filledImage(64, 64, color),
                           lumadex::test::filledImage(64, 64, color),
                           lumadex::test::editWithScale(i))) {
            return 1;
        }
        // Tells the test that the writer is in its loop.
        std::fputs("added\n", stdout);
        std::fflush(stdout);
    }
    return 0;
}
