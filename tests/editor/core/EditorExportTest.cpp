// The deliveries of the finished picture: files in three formats read back with independent
// decoders, the render on the renderer's queue, isExporting over overlapping renders, failures
// that deliver nothing, pin and share, the close-time history save and the batch hooks.
#include "EditorExportFixture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>

namespace lumadex::test {
namespace {

constexpr QSize canvasPoints(1000, 600);

class EditorExportTest : public EditorExportFixture {
protected:
    // The 2x screenshot filling a 1000 x 600-point canvas edge to edge: image point p is output
    // pixel 2p.
    std::unique_ptr<EditorViewModel> plainEditor(EditorServices services = {}) {
        auto editor = editorWith(doubleDensityShot(canvasPoints), std::move(services));
        BackdropSettings backdrop;
        backdrop.padding = 0;
        editor->setBackdrop(backdrop);
        editor->setMockup(MockupSettings{0, false, ShadowIntensity::low, LightSource::top});
        editor->setFrameStyle(FrameStyle::none);
        return editor;
    }
    static BlurAnnotation blurOver(QRectF imagePoints) {
        BlurAnnotation blur;
        blur.id = QUuid::createUuid();
        blur.bounds = imagePoints;
        blur.blurType = BlurType::pixelate;
        blur.intensity = 1;
        return blur;
    }
};

QImage readImage(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage decodeWebP(const QString& path) {
    const QString png = path + QStringLiteral(".png");
    QProcess dwebp;
    dwebp.start(QStringLiteral("dwebp"), {path, QStringLiteral("-o"), png});
    if (!dwebp.waitForFinished(30000) || dwebp.exitCode() != 0) {
        return {};
    }
    return readImage(png);
}

TEST_F(EditorExportTest, EveryFormatIsWrittenAtThePixelDensityOfTheScreenshot) {
    auto editor = plainEditor();
    const QImage plain = waitFor(editor->renderStyledImage())->pixels;
    ASSERT_EQ(plain.size(), QSize(2000, 1200));
    ASSERT_EQ(plain.pixelColor(80, 80), QColor(Qt::red)) << "point p is pixel 2p";

    // The blur region straddles the red block's corner.
    const QRectF region(50, 50, 20, 20);
    editor->setAnnotations({AnyAnnotation(blurOver(region))});
    const struct {
        ExportFormat format;
        const char* name;
        bool lossy;
    } cases[] = {
        {ExportFormat::png, "out.png", false},
        {ExportFormat::jpeg, "out.jpg", true},
        {ExportFormat::webp, "out.webp", false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(waitFor(editor->exportImage(c.format, path))) << c.name;
        const QImage written = c.format == ExportFormat::webp ? decodeWebP(path) : readImage(path);
        ASSERT_EQ(written.size(), QSize(2000, 1200)) << c.name;
        if (c.lossy) {
            continue;
        }
        // Inside the region the pixels changed; outside they are the plain render's.
        int changed = 0;
        for (int y = 100; y < 140; ++y) {
            for (int x = 100; x < 140; ++x) {
                changed += written.pixel(x, y) != plain.pixel(x, y);
            }
        }
        EXPECT_GT(changed, 100) << c.name;
        for (const QPoint probe : {QPoint(98, 98), QPoint(142, 142), QPoint(300, 200)}) {
            EXPECT_EQ(written.pixel(probe), plain.pixel(probe)) << c.name << " " << probe.x();
        }
    }
    editor->historySaver().waitForSaves();
    EXPECT_EQ(history.renderedImages.size(), 3u) << "each export records the edit";
    EXPECT_EQ(history.renderedImages.back().size(), QSize(2000, 1200));
    EXPECT_FALSE(editor->isExporting());
}

TEST_F(EditorExportTest, ARotationOf90SwapsTheSidesOfTheFile) {
    auto editor = plainEditor();
    editor->rotateRight();
    const QString path = dir.filePath(QStringLiteral("turned.png"));
    ASSERT_TRUE(waitFor(editor->exportImage(ExportFormat::png, path)));
    EXPECT_EQ(readImage(path).size(), QSize(1200, 2000));
}

TEST_F(EditorExportTest, AFailedWriteOrRenderDeliversAndRecordsNothing) {
    auto editor = plainEditor();
    // Any user may write anywhere when tests run as root, so the folder is a plain file.
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = blocker.fileName() + QStringLiteral("/out.png");
    const ExportResult written = waitFor(editor->exportImage(ExportFormat::png, path));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().code, ExportError::Code::fileWriteFailed);
    EXPECT_TRUE(written.error().message().startsWith("Failed to write file: "))
        << written.error().message().toStdString();
    EXPECT_TRUE(history.renderedImages.empty());
    EXPECT_FALSE(editor->isExporting());

    // A canvas without area cannot be rendered: nothing is written, copied or shared.
    CanvasState flat = editor->canvasState();
    flat.canvasSize = QSizeF(0, 600);
    editor->setCanvasState(flat);
    const QString never = dir.filePath(QStringLiteral("never.png"));
    EXPECT_EQ(waitFor(editor->exportImage(ExportFormat::png, never)).error().code,
              ExportError::Code::renderingFailed);
    EXPECT_FALSE(QFile::exists(never));
    EXPECT_EQ(waitFor(editor->renderImageForSharing()).error().code,
              ExportError::Code::renderingFailed);
    EXPECT_EQ(waitFor(editor->copyToClipboard()).error().code, ExportError::Code::renderingFailed);
    EXPECT_TRUE(history.renderedImages.empty());
    EXPECT_FALSE(editor->isExporting());
}

TEST_F(EditorExportTest, WithoutAScreenshotExportAndShareFailAtOnceAndPinDoesNothing) {
    int pins = 0;
    auto editor = makeEditor({.pinScreenshot = [&](const QImage&) { ++pins; }});
    QSignalSpy exporting(editor.get(), &EditorViewModel::isExportingChanged);
    QSignalSpy toast(editor.get(), &EditorViewModel::toastMessageChanged);
    QSignalSpy error(editor.get(), &EditorViewModel::errorMessageChanged);
    auto exported = editor->exportImage(ExportFormat::png, dir.filePath(QStringLiteral("x.png")));
    ASSERT_TRUE(exported.isFinished());
    EXPECT_EQ(exported.result().error().code, ExportError::Code::renderingFailed);
    auto shared = editor->renderImageForSharing();
    ASSERT_TRUE(shared.isFinished());
    EXPECT_EQ(shared.result().error().message(), "Image rendering failed");
    waitFor(editor->pinToDesktop());
    EXPECT_EQ(exporting.count(), 0);
    EXPECT_EQ(toast.count() + error.count(), 0);
    EXPECT_EQ(pins, 0);
}

// The render leaves the GUI thread: an event posted right after the export starts is handled
// while the export still runs, and isExporting stays true until the last of three ends.
TEST_F(EditorExportTest, TheWindowStaysResponsiveWhileOverlappingRendersRun) {
    auto editor = plainEditor();
    std::optional<bool> exportingWhenHandled;
    auto first = editor->exportImage(ExportFormat::png, dir.filePath(QStringLiteral("a.png")));
    QTimer::singleShot(0, editor.get(), [&] { exportingWhenHandled = editor->isExporting(); });
    auto second = editor->exportImage(ExportFormat::webp, dir.filePath(QStringLiteral("b.webp")));
    auto share = editor->renderImageForSharing();
    EXPECT_TRUE(editor->isExporting());
    std::vector<bool> states;
    QObject::connect(editor.get(), &EditorViewModel::isExportingChanged, editor.get(),
                     [&] { states.push_back(editor->isExporting()); });
    waitFor(first);
    waitFor(second);
    waitFor(share);
    ASSERT_EQ(exportingWhenHandled, true);
    EXPECT_EQ(states, (std::vector<bool>{true, true, false})) << "false only when the last ends";
    EXPECT_EQ(share.result()->pixels.size(), QSize(2000, 1200));
}

// The editor may go while its render runs: the render's hold on the renderer then ends on the
// renderer's own queue, which must neither wait for itself nor touch the editor.
TEST_F(EditorExportTest, AnEditorClosedWhileItsExportRunsLetsGoCleanly) {
    auto editor = plainEditor();
    auto running = editor->exportImage(ExportFormat::png, dir.filePath(QStringLiteral("late.png")));
    editor.reset();
    while (!running.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(running.isCanceled()) << "no answer from an editor that is gone";
    for (int turn = 0; turn < 20; ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(history.renderedImages.empty());
}

TEST_F(EditorExportTest, PinOpensOneWindowAndReportsTheOutcome) {
    std::vector<QImage> pinned;
    auto editor =
        plainEditor({.pinScreenshot = [&](const QImage& image) { pinned.push_back(image); }});
    QSignalSpy exporting(editor.get(), &EditorViewModel::isExportingChanged);
    waitFor(editor->pinToDesktop());
    ASSERT_EQ(pinned.size(), 1u);
    EXPECT_EQ(pinned[0].size(), QSize(2000, 1200));
    EXPECT_EQ(editor->toastMessage(), "Screenshot pinned to desktop");
    EXPECT_EQ(exporting.count(), 0);
    editor->historySaver().waitForSaves();
    EXPECT_TRUE(history.renderedImages.empty()) << "a pin is never recorded";

    CanvasState flat = editor->canvasState();
    flat.canvasSize = QSizeF(1000, 0);
    editor->setCanvasState(flat);
    waitFor(editor->pinToDesktop());
    EXPECT_EQ(pinned.size(), 1u) << "nothing empty is pinned";
    EXPECT_EQ(editor->errorMessage(), "Failed to pin screenshot: Image rendering failed");
}

TEST_F(EditorExportTest, ASharedPictureIsTheCanvasAtThePixelDensityAndRecordsNothing) {
    auto editor = editorWith(doubleDensityShot(QSize(800, 600)));
    editor->enterAnnotationMode(false);
    editor->annotationVM().addAnnotation(square(3));
    const RenderResult shared = waitFor(editor->renderImageForSharing());
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->pixels.size(), QSize(1600, 1200));
    EXPECT_EQ(editor->annotations().size(), 1) << "the live annotations were synced";
    EXPECT_FALSE(editor->isExporting());
    EXPECT_TRUE(history.renderedImages.empty());
}

TEST_F(EditorExportTest, TheCloseSaveStoresTheRenderedEditNotThePlainScreenshot) {
    auto editor = plainEditor();
    RectangleAnnotation mark;
    mark.id = QUuid::createUuid();
    mark.bounds = QRectF(500, 300, 100, 100);
    mark.color = CodableColor{0, 0, 1, 1};
    mark.fillMode = FillMode::fill;
    ASSERT_TRUE(waitFor(editor->exportImage(ExportFormat::png, dir.filePath("e.png"))));
    editor->setAnnotations({AnyAnnotation(mark)});
    editor->cleanup();
    waitFor(editor->saveToHistoryOnClose());
    ASSERT_EQ(history.renderedImages.size(), 2u);
    const QImage onClose = history.renderedImages[1];
    EXPECT_EQ(onClose.size(), QSize(2000, 1200));
    // The translucent blue fill over the white screenshot.
    const QColor marked = onClose.pixelColor(1100, 700);
    EXPECT_LT(marked.red(), 220) << "the annotation is in it";
    EXPECT_EQ(marked.blue(), 255);
    waitFor(editor->saveToHistoryOnClose());
    editor->saveToHistory();
    EXPECT_EQ(history.renderedImages.size(), 2u) << "the close save runs once";
}

TEST_F(EditorExportTest, AFailedCloseRenderKeepsAnExportedPictureAndGivesANewItemTheShot) {
    auto exported = plainEditor();
    ASSERT_TRUE(waitFor(exported->exportImage(ExportFormat::png, dir.filePath("e.png"))));
    CanvasState flat = exported->canvasState();
    flat.canvasSize = QSizeF(0, 0);
    exported->setCanvasState(flat);
    waitFor(exported->saveToHistoryOnClose());
    EXPECT_EQ(history.renderedImages.size(), 1u) << "the exported picture stays";

    auto fresh = plainEditor();
    fresh->setCanvasState(flat);
    waitFor(fresh->saveToHistoryOnClose());
    ASSERT_EQ(history.renderedImages.size(), 2u);
    EXPECT_EQ(history.renderedImages[1], fresh->screenshot());
}

TEST_F(EditorExportTest, BatchHooksAndThePanelToggle) {
    auto editor = loadedEditor();
    BatchProcessorViewModel& batch = editor->batchProcessorVM();
    const auto item = [](QImage image, std::optional<WatermarkSettings> watermark) {
        BatchItem made;
        made.id = QUuid::createUuid();
        made.image = std::move(image);
        made.watermarkSettings = std::move(watermark);
        return made;
    };
    batch.setItems(
        {item(screenshotImage(), std::nullopt), item(screenshotImage(), WatermarkSettings{})});
    editor->setFrameStyle(FrameStyle::arc);
    editor->applyCurrentStyleToBatch();
    EXPECT_EQ(batch.items()[0].styleSettings, editor->currentStyleSettings());
    EXPECT_FALSE(batch.items()[0].watermarkSettings) << "a watermark that is off is not applied";

    QImage itemImage = screenshotImage(QSize(60, 20), 2);
    editor->rotateRight();
    const BackdropSettings backdrop = editor->backdrop();
    editor->loadBatchItem(item(itemImage, std::nullopt));
    EXPECT_EQ(editor->screenshot(), itemImage);
    EXPECT_EQ(editor->canvasState().canvasSize, QSizeF(30, 10));
    EXPECT_EQ(editor->canvasState().transform, ImageTransform{});
    EXPECT_EQ(editor->backdrop(), backdrop);
    EXPECT_FALSE(editor->watermarkVM().isEnabled());

    editor->setExpandedPanel(RightPanelSection::backdrop);
    editor->togglePanel(RightPanelSection::backdrop);
    EXPECT_EQ(editor->expandedPanel(), std::nullopt);
    editor->togglePanel(RightPanelSection::backdrop);
    EXPECT_EQ(editor->expandedPanel(), RightPanelSection::backdrop);
    editor->togglePanel(RightPanelSection::frame);
    EXPECT_EQ(editor->expandedPanel(), RightPanelSection::frame) << "one section at a time";
}

} // namespace
} // namespace lumadex::test
