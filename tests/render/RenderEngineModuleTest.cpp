// The render code that needs OpenCV, libwebp and libheif, reached the way the tray program
// reaches it: this program links the forwarding definitions, not the code, and opens the real
// module from lib/lumadex beside its bin folder on the first call.
#include "render/RenderEngineLoader.h"

#include "platform/ProgramModule.h"

#include "TempDir.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

using namespace lumadex;

namespace {

bool mapped(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

QImage halfBlackHalfWhite() {
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter(&image).fillRect(20, 0, 20, 20, Qt::white);
    return image;
}

} // namespace

TEST(RenderEngineModule, TheLibrariesAreMappedOnlyOnceTheFirstFunctionIsCalled) {
    for (const char* library : {"libopencv_core", "libwebp", "libheif", "liblumadex-render"}) {
        EXPECT_FALSE(mapped(library)) << library;
    }
    EXPECT_EQ(gaussianBlurMargin(4), 12);
    for (const char* library : {"libopencv_core", "libwebp", "libheif", "liblumadex-render"}) {
        EXPECT_TRUE(mapped(library)) << library;
    }
}

// Each forwarded function with arguments whose result shows they arrived in their places.
TEST(RenderEngineModule, EveryFunctionReachesItsImplementation) {
    const QImage edge = halfBlackHalfWhite();
    EXPECT_EQ(gaussianBlurDownscale(1), 1);
    EXPECT_EQ(reducedBlurFactor(1), 1);

    const QImage area = gaussianBlurArea(edge, QRect(10, 5, 20, 10), 3, BlurEdge::clamp);
    ASSERT_EQ(area.size(), QSize(20, 10));
    EXPECT_EQ(qRed(area.pixel(0, 0)), 0);
    EXPECT_GT(qRed(area.pixel(10, 5)), 64); // beside the edge: between black and white
    EXPECT_LT(qRed(area.pixel(9, 5)), 192);
    EXPECT_EQ(gaussianBlur(edge, 3, BlurEdge::clamp).copy(10, 5, 20, 10), area);

    QImage inPlace = edge;
    ASSERT_TRUE(gaussianBlurInPlace(inPlace, 3, BlurEdge::transparent, QRect()));
    EXPECT_LT(qAlpha(inPlace.pixel(0, 0)), 255); // transparent surroundings fade the border

    std::vector<QRect> around = rectsAround(QRect(0, 0, 10, 10), QRect(3, 3, 4, 4));
    int covered = 0;
    for (const QRect& r : around) {
        covered += r.width() * r.height();
    }
    EXPECT_EQ(covered, 100 - 16);

    const QImage cells = pixellateArea(edge, QRect(0, 0, 40, 20), 40, QPointF(0, 0));
    EXPECT_NEAR(qRed(cells.pixel(5, 5)), 128, 1); // one cell: the mean of black and white

    uchar rgba[] = {64, 32, 0, 128};
    unpremultiplyRgba(rgba, 1);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(rgba), 4),
              QByteArray("\x80\x40\x00\x80", 4));

    const auto webp = encodeWebP(edge);
    ASSERT_TRUE(webp.has_value());
    const QImage decoded = QImage::fromData(*webp, "WEBP");
    ASSERT_EQ(decoded.size(), edge.size());
    EXPECT_EQ(qRed(decoded.pixel(30, 10)), 255);

    const AIEnhancementResult upscaled =
        AIEnhancementService::enhance(Picture::fromPixels(edge), AIEnhancementMode::upscale, 1);
    ASSERT_TRUE(upscaled.has_value());
    EXPECT_EQ(upscaled->pixels.size(), QSize(80, 40));

    for (const bool rounded : {false, true}) {
        QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        const DropShadow shadow{8, 1, QPointF(20, 20)};
        if (rounded) {
            drawRoundedRectShadow(painter, QRectF(20, 20, 40, 40), 6, shadow,
                                  ShadowUnderShape::painted);
        } else {
            drawShadow(painter, edge, QRectF(20, 20, 40, 40), shadow, ShadowUnderShape::painted);
        }
        painter.end();
        // Moved by the offset: dark beside the shape's lower right, nothing at the top left.
        EXPECT_GT(qAlpha(canvas.pixel(70, 70)), 100) << rounded;
        EXPECT_EQ(qAlpha(canvas.pixel(5, 5)), 0) << rounded;
    }

    registerHeifImageFormat();
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("heic"));
}

TEST(RenderEngineModule, AFolderWithoutAUsableModuleIsAnErrorThatNamesIt) {
    struct Case {
        const char* name;
        QByteArray content; // of a file under the module's name; null: no file
    };
    const Case cases[] = {
        {"missing", QByteArray()},
        {"not a library", QByteArray("not a shared library")},
    };
    for (const Case& c : cases) {
        test::TempDir folder;
        if (!c.content.isNull()) {
            QFile file(folder.filePath(QString::fromLatin1(renderEngineModuleFileName)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        const auto opened = openRenderEngine(folder.path());
        ASSERT_FALSE(opened.has_value()) << c.name;
        EXPECT_TRUE(opened.error().contains(QLatin1String(renderEngineModuleFileName)))
            << c.name << ": " << opened.error().toStdString();
    }
}

TEST(RenderEngineModule, TheProgramLibraryFolderHoldsTheModule) {
    const auto opened = openRenderEngine(ProgramModule::installedFolder());
    ASSERT_TRUE(opened.has_value()) << opened.error().toStdString();
    EXPECT_EQ(&renderEngine(), *opened); // the same table: the module is opened once
}
