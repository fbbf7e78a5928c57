// Image files dropped on the editor window: which dropped URLs are taken, and what the batch
// queue and the editor show after synthesized drags and drops of real files.
#include "EditorFixture.h"
#include "editor/window/EditorDropHandler.h"
#include "editor/window/EditorDropRules.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <sys/stat.h>

namespace lumadex::test {
namespace {

class EditorDropTest : public EditorFixture {
protected:
    void SetUp() override {
        handler = new EditorDropHandler(*editor, window);
        loadSelectedBatchItems(*editor, window);
    }
    QString image(const QString& name, QSize size = QSize(50, 20), const char* format = nullptr) {
        const QString path = dir.filePath(name);
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(Qt::darkMagenta);
        EXPECT_TRUE(picture.save(path, format)) << name.toStdString();
        return path;
    }
    QString textFile(const QString& name, const QByteArray& bytes = "hello") {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QList<QUrl> urls(const QStringList& paths) {
        QList<QUrl> list;
        for (const QString& path : paths) {
            list << QUrl::fromLocalFile(path);
        }
        return list;
    }
    // A drag entering the window and dropping there, as the window system delivers them.
    bool drop(const QList<QUrl>& dropped) {
        QMimeData data;
        data.setUrls(dropped);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        QDropEvent dropEvent(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                             Qt::NoModifier);
        QApplication::sendEvent(&window, &dropEvent);
        return enter.isAccepted() && dropEvent.isAccepted();
    }
    // Lets the decoding finish and its result land on the GUI thread.
    void waitForQueue(std::size_t count) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return batch().items().size() >= count; }));
        nextTurn();
    }
    BatchProcessorViewModel& batch() const { return editor->batchProcessorVM(); }

    std::unique_ptr<EditorViewModel> editor = makeEditor();
    QWidget window;
    EditorDropHandler* handler = nullptr;
};

TEST_F(EditorDropTest, OnlyLocalRegularFilesWithAnImageExtensionAreTaken) {
    const QString png = image(QStringLiteral("a.PNG"), {50, 20}, "PNG");
    const QString text = textFile(QStringLiteral("b.txt"));
    const QString jpeg = image(QStringLiteral("c.jpeg"), {50, 20}, "JPEG");
    const QString tif = image(QStringLiteral("photo.tif"), {50, 20}, "TIFF");
    const QString tiff = image(QStringLiteral("photo.tiff"), {50, 20}, "TIFF");
    const QString folder = dir.filePath(QStringLiteral("folder.png"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString device = dir.filePath(QStringLiteral("x.png"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString fifo = dir.filePath(QStringLiteral("pipe.webp"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString linked = dir.filePath(QStringLiteral("linked.gif"));
    ASSERT_TRUE(QFile::link(png, linked));

    struct Case {
        const char* name;
        QList<QUrl> dropped;
        QStringList expected;
    };
    const Case cases[] = {
        {"mixed", urls({png, text, jpeg}), {png, jpeg}},
        {"text only", urls({text}), {}},
        {"folder", urls({folder}), {}},
        {"short TIFF extension", urls({tif}), {}},
        {"long TIFF extension", urls({tiff}), {tiff}},
        {"link to a device", urls({device}), {}},
        {"FIFO", urls({fifo}), {}},
        {"link to an image, resolved", urls({linked}), {png}},
        {"remote", {QUrl(QStringLiteral("https://example.com/a.png"))}, {}},
        {"missing", urls({dir.filePath(QStringLiteral("gone.png"))}), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(acceptedDropPaths(c.dropped), c.expected) << c.name;
    }
}

TEST_F(EditorDropTest, AcceptedFilesJoinTheQueueInOneCall) {
    const QString png = image(QStringLiteral("a.PNG"), {50, 20}, "PNG");
    const QString jpeg = image(QStringLiteral("c.jpeg"), {30, 60}, "JPEG");
    EXPECT_TRUE(drop(urls({png, textFile(QStringLiteral("b.txt")), jpeg})));
    waitForQueue(2);
    ASSERT_EQ(batch().items().size(), 2u);
    EXPECT_EQ(batch().items()[0].image.size(), QSize(50, 20));
    EXPECT_EQ(batch().items()[1].image.size(), QSize(30, 60));
    EXPECT_EQ(batch().successMessage(), QStringLiteral("Added 2 image(s) to queue"));
    EXPECT_TRUE(batch().isBatchMode());
    EXPECT_EQ(editor->screenshot().size(), QSize(50, 20)) << "the first is shown";
}

TEST_F(EditorDropTest, ADropWithNothingToTakeChangesNothing) {
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(drop(urls({textFile(QStringLiteral("notes.txt")), folder})));
    QTest::qWait(50);
    EXPECT_TRUE(batch().items().empty());
    EXPECT_FALSE(batch().successMessage());
    EXPECT_FALSE(batch().errorMessage());
}

TEST_F(EditorDropTest, AFileThatFailsToLoadLeavesTheOthers) {
    const QString broken = textFile(QStringLiteral("broken.png"), "not a picture at all");
    const QString good = image(QStringLiteral("good.png"));
    EXPECT_TRUE(drop(urls({broken, good})));
    waitForQueue(1);
    EXPECT_EQ(batch().items().size(), 1u);
    EXPECT_EQ(batch().successMessage(), QStringLiteral("Added 1 image(s) to queue"));
    ASSERT_TRUE(batch().errorMessage());
    EXPECT_TRUE(batch().errorMessage()->startsWith(QStringLiteral("Failed to add images: ")));
    EXPECT_TRUE(batch().errorMessage()->contains(QStringLiteral("broken.png")));
}

TEST_F(EditorDropTest, OneImageIsShownWithoutBatchModeAndASecondTurnsItOn) {
    EXPECT_TRUE(drop(urls({image(QStringLiteral("one.webp"), {64, 32}, "WEBP")})));
    waitForQueue(1);
    EXPECT_EQ(editor->screenshot().size(), QSize(64, 32));
    EXPECT_EQ(editor->canvasState().canvasSize, QSizeF(64, 32));
    EXPECT_FALSE(batch().isBatchMode());
    EXPECT_EQ(batch().selectedIndex(), 0);

    EXPECT_TRUE(drop(urls({image(QStringLiteral("two.bmp"), {10, 10}, "BMP")})));
    waitForQueue(2);
    EXPECT_TRUE(batch().isBatchMode());
    EXPECT_EQ(batch().selectedIndex(), 0);
    EXPECT_EQ(editor->screenshot().size(), QSize(64, 32)) << "the selection stays on the first";
}

} // namespace
} // namespace lumadex::test
