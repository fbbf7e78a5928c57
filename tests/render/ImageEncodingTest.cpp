#include "render/ImageEncoding.h"
#include "TempDir.h"
#include "render/ImageRendererService.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>

using namespace lumadex;

namespace {

// Smooth gradients with a band of partial transparency and a fully transparent corner.
QImage testImage(int width, int height, bool opaque) {
    QImage image(width, height, QImage::Format_ARGB32);
    std::mt19937 random(11);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int alpha = 255;
            if (!opaque) {
                alpha = y < height / 4 ? 0 : (y < height / 2 ? 40 + (x * 200) / width : 255);
            }
            image.setPixel(x, y,
                           qRgba((x * 255) / width, (y * 255) / height,
                                 static_cast<int>(random() % 32) + 100, alpha));
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage readImage(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read();
}

// Decodes a WebP file with the libwebp command-line decoder, independent of our encoder's code.
QImage decodeWebP(const QString& path, const QString& pngPath) {
    QProcess dwebp;
    dwebp.start("dwebp", {path, "-o", pngPath});
    if (!dwebp.waitForFinished(30000) || dwebp.exitCode() != 0) {
        return {};
    }
    return readImage(pngPath);
}

} // namespace

TEST(ImageEncoding, UnpremultiplyRoundsAsSpecified) {
    struct Case {
        std::array<uchar, 4> in, out;
    };
    const Case cases[] = {
        {{64, 64, 64, 128}, {128, 128, 128, 128}},
        {{120, 10, 0, 100}, {255, 26, 0, 100}}, // 120 > alpha: capped at 255, not 306
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{200, 17, 3, 255}, {200, 17, 3, 255}},
        {{7, 9, 11, 0}, {7, 9, 11, 0}}, // alpha 0 is left as it is
        {{1, 1, 1, 3}, {85, 85, 85, 3}},
    };
    for (const auto& c : cases) {
        std::array<uchar, 4> px = c.in;
        unpremultiplyRgba(px.data(), 1);
        EXPECT_EQ(px, c.out);
    }
}

TEST(ImageEncoding, PngIsBitExactAtItsPixelSize) {
    test::TempDir dir;
    for (bool opaque : {true, false}) {
        const QImage image = testImage(301, 77, opaque);
        const QString path = dir.filePath(opaque ? "opaque.png" : "alpha.png");
        ASSERT_TRUE(exportImage(image, path, ExportFormat::png).has_value());
        const QImage decoded = readImage(path);
        ASSERT_EQ(decoded.size(), image.size());
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32),
                  image.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(ImageEncoding, PngStoresAlphaOnlyWhenAPixelIsNotOpaque) {
    struct Case {
        const char* name;
        QRgb oddPixel; // at (5, 3); every other pixel is opaque
        int colorType; // the PNG header's colour type: 2 RGB, 6 RGBA
    };
    const Case cases[] = {
        {"opaque", qRgba(10, 20, 30, 255), 2},
        {"one translucent pixel", qRgba(10, 20, 30, 128), 6},
        {"one transparent pixel", qRgba(0, 0, 0, 0), 6},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        QImage image = testImage(64, 40, true);
        image.setPixel(5, 3, c.oddPixel);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".png");
        ASSERT_TRUE(exportImage(image, path, ExportFormat::png).has_value()) << c.name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(26); // signature, IHDR length and type, 13 bytes
        ASSERT_EQ(header.size(), 26);
        EXPECT_EQ(static_cast<int>(header[25]), c.colorType) << c.name;
        const QImage decoded = readImage(path);
        EXPECT_EQ(decoded.hasAlphaChannel(), c.colorType == 6) << c.name;
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32),
                  image.convertToFormat(QImage::Format_ARGB32))
            << c.name;
    }
}

TEST(ImageEncoding, JpegIsAQuality90Baseline) {
    test::TempDir dir;
    const QImage image = testImage(320, 200, true);
    const QString path = dir.filePath("shot.jpeg");
    ASSERT_TRUE(exportImage(image, path, ExportFormat::jpeg).has_value());
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage decoded = reader.read();
    ASSERT_EQ(decoded.size(), image.size());
    // Our bytes are those of Qt's writer at quality 90, whatever anyone else asks for.
    QImage reference;
    ASSERT_TRUE(reference.loadFromData(*encodeJpeg(image), "jpeg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QByteArray at90;
    {
        QBuffer buffer(&at90);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "jpeg", 90);
    }
    EXPECT_EQ(written, at90);
}

TEST(ImageEncoding, WebPDecodesWithinTwoLevelsAndKeepsTransparency) {
    test::TempDir dir;
    for (bool opaque : {true, false}) {
        SCOPED_TRACE(opaque);
        const QImage image = testImage(257, 131, opaque);
        const QString path = dir.filePath("shot.webp");
        ASSERT_TRUE(exportImage(image, path, ExportFormat::webp).has_value());
        const QImage decoded =
            decodeWebP(path, dir.filePath("back.png")).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(decoded.size(), image.size());
        // Compare with the unpremultiplied colours the encoder was given.
        QImage expected = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        unpremultiplyRgba(expected.bits(), qsizetype{expected.width()} * expected.height());
        int worst = 0;
        for (int y = 0; y < image.height(); ++y) {
            const uchar* e = expected.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                const QRgb d = decoded.pixel(x, y);
                const int alpha = e[4 * x + 3];
                if (alpha == 0 || alpha == 255) {
                    ASSERT_EQ(qAlpha(d), alpha);
                }
                worst = std::max(worst, std::abs(qAlpha(d) - alpha));
                if (alpha == 0) {
                    continue; // near-lossless may change the colour of invisible pixels
                }
                worst = std::max({worst, std::abs(qRed(d) - e[4 * x]),
                                  std::abs(qGreen(d) - e[4 * x + 1]),
                                  std::abs(qBlue(d) - e[4 * x + 2])});
            }
        }
        EXPECT_LE(worst, 2);
    }
}

// Each of our 32-bit formats reaches the encoder with its own straight colours, and any other
// format through a conversion: straight colours are not unpremultiplied twice, and an RGB32
// image is opaque whatever its unused byte holds.
TEST(ImageEncoding, WebPRefusesSidesBeyondItsLimitBeforeWritingAnything) {
    test::TempDir dir;
    const struct {
        QSize size;
        bool written;
    } cases[] = {
        {{16384, 1}, false},
        {{1, 16384}, false},
        {{1680, 20000}, false},
        {{16383, 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.width());
        SCOPED_TRACE(c.size.height());
        QImage image(c.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkGreen);
        const QString path = dir.filePath("tall.webp");
        QFile::remove(path);
        const auto result = exportImage(image, path, ExportFormat::webp);
        EXPECT_EQ(result.has_value(), c.written);
        EXPECT_EQ(QFile::exists(path), c.written);
        if (c.written) {
            EXPECT_EQ(decodeWebP(path, dir.filePath("back.png")).size(), c.size);
        } else {
            EXPECT_EQ(result.error(), ExportError::webpDimensionsTooLarge());
        }
    }
}

TEST(ImageEncoding, WebPTakesEveryPixelFormatAsItsColours) {
    test::TempDir dir;
    const QImage translucent = testImage(64, 48, false).convertToFormat(QImage::Format_ARGB32);
    QImage rgb32 = testImage(64, 48, true).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb32.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(rgb32.scanLine(y));
        for (int x = 0; x < rgb32.width(); ++x) {
            row[x] &= 0x00ffffffU; // the byte RGB32 leaves unused
        }
    }
    const QImage images[] = {translucent, rgb32,
                             translucent.convertToFormat(QImage::Format_RGBA8888),
                             testImage(64, 48, true).convertToFormat(QImage::Format_RGB888)};
    for (const QImage& image : images) {
        SCOPED_TRACE(image.format());
        const QString path = dir.filePath("shot.webp");
        ASSERT_TRUE(exportImage(image, path, ExportFormat::webp).has_value());
        const QImage decoded =
            decodeWebP(path, dir.filePath("back.png")).convertToFormat(QImage::Format_ARGB32);
        const QImage expected = image.convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(decoded.size(), expected.size());
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb e = expected.pixel(x, y);
                const QRgb d = decoded.pixel(x, y);
                worst = std::max(worst, std::abs(qAlpha(d) - qAlpha(e)));
                if (qAlpha(e) > 0) {
                    worst =
                        std::max({worst, std::abs(qRed(d) - qRed(e)),
                                  std::abs(qGreen(d) - qGreen(e)), std::abs(qBlue(d) - qBlue(e))});
                }
            }
        }
        EXPECT_LE(worst, 2);
    }
}

TEST(ImageEncoding, MissingFolderReportsThePath) {
    test::TempDir dir;
    const QString path = dir.filePath("missing/shot.png");
    for (ExportFormat format : allExportFormats) {
        const auto result = exportImage(testImage(10, 10, true), path, format);
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().message(), "Failed to write file: " + path);
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ImageEncoding, FailedWriteLeavesTheExistingFileUntouched) {
    test::TempDir dir;
    const QString path = dir.filePath("shot.png");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the user's earlier export");
    }
    // A file-size limit makes the write fail part-way (root ignores permissions, not this).
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto result = exportImage(testImage(400, 400, false), path, ExportFormat::png);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), ExportError::fileWriteFailed(path));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the user's earlier export");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"shot.png"});

    // Nothing is written when there is nothing to encode.
    EXPECT_EQ(exportImage(QImage(), path, ExportFormat::webp).error(),
              ExportError::renderingFailed());
}

TEST(ImageEncoding, ClipboardRoundTrip) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("old content");
    const QImage image = testImage(64, 48, true);
    ImageRendererService service(BlurEffectRenderer::shared());
    ASSERT_TRUE(service.copyToClipboard(Picture::fromPixels(image)).has_value());
    const QImage back = clipboard->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(back, image);

    EXPECT_EQ(service.copyToClipboard(Picture{}).error(), ExportError::clipboardFailed());
}

TEST(ImageEncoding, PixelScaleTable) {
    const auto scaleOf = [](QSize pixels, QSizeF points) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        return ImageRendererService::pixelScale(Picture{image, points});
    };
    EXPECT_EQ(scaleOf({400, 200}, {200, 100}), 2);
    EXPECT_EQ(scaleOf({300, 100}, {200, 100}), 1.5);
    EXPECT_EQ(scaleOf({100, 50}, {200, 100}), 1);
    EXPECT_EQ(scaleOf({2, 2}, {0.5, 0.5}), 2);
    EXPECT_EQ(ImageRendererService::pixelScale(Picture{}), 1);
}

TEST(ImageRendererService, RenderQueuesAreSerialAndNamed) {
    ImageRendererService service(BlurEffectRenderer::shared());
    EXPECT_EQ(service.renderQueue().maxThreadCount(), 1);
    EXPECT_EQ(service.renderQueue().objectName(), "com.lumadex.imagerenderer");
    EXPECT_EQ(BlurEffectRenderer::shared().renderQueue().objectName(),
              "com.lumadex.blureffectrenderer");
}
