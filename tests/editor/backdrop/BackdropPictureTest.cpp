// The picture backdrop over a real editor: accepted pictures are stored byte for byte with their
// path in one undo step; refused ones (not a picture, not a regular file, too large) change
// nothing and show the reason; HEIC pictures are read and rendered.
#include "BackdropPanelFixture.h"
#include "EditorExportFixture.h"
#include "editor/backdrop/BackdropPictureIntake.h"
#include "editor/backdrop/ImageBackdropView.h"
#include "editor/backdrop/SegmentedPicker.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>
#include <sys/stat.h>

namespace lumadex::test {
namespace {

QByteArray pngBytes(QColor color, QSize size = QSize(16, 12)) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class BackdropPictureTest : public BackdropPanelFixture {
protected:
    void SetUp() override {
        BackdropPanelFixture::SetUp();
        setType(BackdropType::image);
        view = base<ImageBackdropView>();
        ASSERT_NE(view, nullptr);
    }
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Drops the file and waits for the worker's answer.
    void dropFile(const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        drop(data);
    }
    void drop(const QMimeData& data) {
        QSignalSpy finished(view, &ImageBackdropView::intakeFinished);
        ASSERT_TRUE(view->handleDrop(data));
        ASSERT_TRUE(finished.wait(10000));
    }

    ImageBackdropView* view = nullptr;
};

TEST_F(BackdropPictureTest, ADroppedPngIsStoredUnchangedWithItsPathInOneUndoStep) {
    EXPECT_FALSE(view->details()->isVisibleTo(view)) << "no picture: only the drop zone";
    const QByteArray bytes = pngBytes(Qt::magenta);
    const QString path = writeFile(QStringLiteral("picture.png"), bytes);
    const std::size_t steps = undoSteps();
    dropFile(path);
    const BackdropSettings& backdrop = editor->backdrop();
    EXPECT_EQ(backdrop.type, BackdropType::image);
    ASSERT_TRUE(backdrop.imageSettings);
    EXPECT_EQ(backdrop.imageSettings->imageData, bytes);
    EXPECT_EQ(backdrop.imageSettings->imagePath, path);
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_FALSE(editor->errorMessage());
    view = base<ImageBackdropView>();
    EXPECT_TRUE(view->dropZone()->showsPicture());
    EXPECT_TRUE(view->details()->isVisibleTo(view));

    // Picture data without a file keeps the path; removing clears both and keeps the rest.
    view->scalePicker()->segment(1)->click();
    QMimeData data;
    const QByteArray other = pngBytes(Qt::cyan);
    data.setData(QStringLiteral("image/png"), other);
    drop(data);
    EXPECT_EQ(editor->backdrop().imageSettings->imageData, other);
    EXPECT_EQ(editor->backdrop().imageSettings->imagePath, path);
    view->removeImage();
    EXPECT_EQ(editor->backdrop().imageSettings,
              (ImageBackdropSettings{std::nullopt, std::nullopt, 0, 100, ImageScaleFit::fit}));
    editor->undo();
    EXPECT_EQ(editor->backdrop().imageSettings->imageData, other);
}

TEST_F(BackdropPictureTest, RefusedFilesLeaveTheBackdropUnchangedAndShowWhy) {
    const QString text = writeFile(QStringLiteral("notes.png"), "just some text\n");
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString large = dir.filePath(QStringLiteral("large.png"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(Qt::red));
        ASSERT_TRUE(file.resize(30LL * 1024 * 1024)); // a sparse 30 MiB file
    }
    const QString missing = dir.filePath(QStringLiteral("gone.png"));
    const BackdropSettings before = editor->backdrop();
    const std::size_t steps = undoSteps();
    for (const QString& path : {text, fifo, large, missing, dir.path()}) {
        editor->setErrorMessage(std::nullopt);
        dropFile(path);
        EXPECT_EQ(editor->backdrop(), before) << qPrintable(path);
        EXPECT_EQ(undoSteps(), steps);
        EXPECT_TRUE(editor->errorMessage().has_value()) << qPrintable(path);
    }
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.invalid/picture.png"))});
    EXPECT_FALSE(view->handleDrop(remote)) << "only local files";
    QMimeData plain;
    plain.setText(QStringLiteral("hello"));
    EXPECT_FALSE(view->handleDrop(plain));
}

TEST_F(BackdropPictureTest, AClosedPanelReceivesNoLateAnswer) {
    QMimeData data;
    data.setData(QStringLiteral("image/png"), pngBytes(Qt::green));
    const std::size_t steps = undoSteps();
    const BackdropSettings before = editor->backdrop();
    ASSERT_TRUE(view->handleDrop(data));
    panel.reset();
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_EQ(editor->backdrop(), before);
}

TEST_F(BackdropPictureTest, AHeicPictureIsAcceptedAndRendered) {
    QImage source(64, 48, QImage::Format_RGB32);
    source.fill(QColor(20, 200, 40));
    const QString png = dir.filePath(QStringLiteral("source.png"));
    ASSERT_TRUE(source.save(png));
    const QString heic = dir.filePath(QStringLiteral("picture.heic"));
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("90"),
                                                       QStringLiteral("-o"), heic, png}),
        0);
    QFile file(heic);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    dropFile(heic);
    ASSERT_TRUE(editor->backdrop().imageSettings);
    EXPECT_EQ(editor->backdrop().imageSettings->imageData, bytes) << "stored as read";
    EXPECT_FALSE(editor->errorMessage());

    BackdropSettings backdrop = editor->backdrop();
    backdrop.padding = 20;
    editor->setBackdrop(backdrop);
    editor->setMockup(MockupSettings{0, false, ShadowIntensity::low, LightSource::top});
    editor->setFrameStyle(FrameStyle::none);
    const RenderResult rendered = waitFor(editor->renderStyledImage());
    ASSERT_TRUE(rendered.has_value());
    const QColor corner = rendered->pixels.pixelColor(1, 1);
    EXPECT_NEAR(corner.red(), 20, 12);
    EXPECT_NEAR(corner.green(), 200, 12);
    EXPECT_NEAR(corner.blue(), 40, 12);
}

} // namespace
} // namespace lumadex::test
