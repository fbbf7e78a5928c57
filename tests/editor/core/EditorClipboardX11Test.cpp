// Copy under a real X server: what another program reads from the clipboard is the rendered
// edit, and the copy is recorded like an export.
#include "EditorExportFixture.h"

#include <QProcess>

namespace lumadex::test {
namespace {

using EditorClipboardX11Test = EditorExportFixture;

// The clipboard's PNG as another client sees it. xclip asks our process for the data, so the
// event loop keeps running while it waits.
QImage clipboardPng() {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                 QStringLiteral("image/png"), QStringLiteral("-o")});
    for (int turn = 0; turn < 3000 && xclip.state() != QProcess::NotRunning; ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        xclip.waitForFinished(1);
    }
    return QImage::fromData(xclip.readAllStandardOutput(), "PNG");
}

TEST_F(EditorClipboardX11Test, TheCopiedPictureIsTheRenderAtThePixelDensity) {
    auto editor = editorWith(doubleDensityShot(QSize(300, 200)));
    BackdropSettings backdrop;
    backdrop.padding = 0;
    editor->setBackdrop(backdrop);
    editor->setMockup(MockupSettings{0, false, ShadowIntensity::low, LightSource::top});
    const ExportResult copied = waitFor(editor->copyToClipboard());
    ASSERT_TRUE(copied) << copied.error().message().toStdString();
    EXPECT_FALSE(editor->isExporting());
    editor->historySaver().waitForSaves();
    ASSERT_EQ(history.renderedImages.size(), 1u) << "a copy is recorded like an export";

    const QImage pasted = clipboardPng();
    ASSERT_EQ(pasted.size(), QSize(600, 400));
    EXPECT_EQ(pasted.pixelColor(80, 80), QColor(Qt::red));
    EXPECT_EQ(pasted.pixelColor(300, 300), QColor(Qt::white));
    EXPECT_EQ(pasted.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              history.renderedImages[0].convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace
} // namespace lumadex::test
