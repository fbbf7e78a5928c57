#include "render/ImageEncoding.h"

#include "render/RenderLimits.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>

#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace lumadex {

namespace {

std::expected<QByteArray, ExportError> encodeWithQt(const QImage& image, const char* format,
                                                    int quality) {
    if (image.isNull() || !withinRenderLimit(image.width(), image.height())) {
        return std::unexpected(ExportError::renderingFailed());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image) || bytes.isEmpty()) {
        std::fprintf(stderr, "[ImageEncoding] %s encoding failed: %s\n", format,
                     qPrintable(writer.errorString()));
        return std::unexpected(ExportError::renderingFailed());
    }
    return bytes;
}

// Releases libwebp's picture and memory writer on every path out of encodeWebP.
struct WebPEncoding {
    WebPPicture picture{};
    WebPMemoryWriter writer{};
    bool pictureReady = false;
    bool writerReady = false;
    ~WebPEncoding() {
        if (writerReady) {
            WebPMemoryWriterClear(&writer);
        }
        if (pictureReady) {
            WebPPictureFree(&picture);
        }
    }
};

} // namespace

namespace {

// The image's pixels without their alpha channel when every pixel is opaque (the same memory,
// no copy), so PNG stores three channels instead of four; otherwise the image itself.
QImage withoutOpaqueAlpha(const QImage& image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_ARGB32) {
        return image;
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb all = 0xff000000U;
        for (int x = 0; x < image.width(); ++x) {
            all &= row[x];
        }
        if (all != 0xff000000U) {
            return image;
        }
    }
    // Opaque premultiplied and straight pixels are the same bytes as RGB32's.
    return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                  QImage::Format_RGB32);
}

} // namespace

std::expected<QByteArray, ExportError> encodePng(const QImage& image) {
    return encodeWithQt(withoutOpaqueAlpha(image), "png", -1);
}

std::expected<QByteArray, ExportError> encodeJpeg(const QImage& image) {
    return encodeWithQt(image, "jpeg", kJpegQuality);
}

namespace {

uchar unpremultipliedChannel(unsigned c, unsigned a) {
    return static_cast<uchar>(std::min(255u, (c * 255u + a / 2) / a));
}

// Copies one row of the image into libwebp's ARGB words (0xAARRGGBB, the same layout as ours),
// with straight colours: opaque and clear pixels as they are, translucent ones unpremultiplied
// as unpremultiplyRgba does.
void copyRowStraight(const QRgb* from, std::uint32_t* to, int width, QImage::Format format) {
    switch (format) {
    case QImage::Format_RGB32:
        for (int x = 0; x < width; ++x) {
            to[x] = from[x] | 0xff000000U;
        }
        return;
    case QImage::Format_ARGB32:
        std::copy(from, from + width, to);
        return;
    default:
        for (int x = 0; x < width; ++x) {
            const QRgb p = from[x];
            const unsigned a = qAlpha(p);
            to[x] = a == 0 || a == 255
                        ? p
                        : qRgba(unpremultipliedChannel(qRed(p), a),
                                unpremultipliedChannel(qGreen(p), a),
                                unpremultipliedChannel(qBlue(p), a), static_cast<int>(a));
        }
        return;
    }
}

} // namespace

void unpremultiplyRgba(uchar* rgba, qsizetype pixelCount) {
    for (qsizetype i = 0; i < pixelCount; ++i) {
        uchar* px = rgba + 4 * i;
        const unsigned a = px[3];
        if (a == 0 || a == 255) {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            px[k] = unpremultipliedChannel(px[k], a);
        }
    }
}

std::expected<QByteArray, ExportError> encodeWebP(const QImage& image) {
    // Refused before any work: libwebp would fail on it with no reason the user could act on
    // (tall scrolling captures reach this size).
    if (image.width() > ExportError::webpMaxDimension ||
        image.height() > ExportError::webpMaxDimension) {
        return std::unexpected(ExportError::webpDimensionsTooLarge());
    }
    if (image.isNull() || !withinRenderLimit(image.width(), image.height())) {
        return std::unexpected(ExportError::renderingFailed());
    }
    const int width = image.width();
    const int height = image.height();
    // Our three 32-bit formats are copied straight into libwebp's picture; any other is brought
    // to premultiplied ARGB first.
    const bool direct = image.format() == QImage::Format_ARGB32_Premultiplied ||
                        image.format() == QImage::Format_ARGB32 ||
                        image.format() == QImage::Format_RGB32;
    const QImage source =
        direct ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.isNull()) {
        return std::unexpected(ExportError::renderingFailed());
    }

    WebPConfig config;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 6)) {
        return std::unexpected(ExportError::renderingFailed());
    }
    config.near_lossless = 90;
    config.image_hint = WEBP_HINT_GRAPH;
    config.thread_level = 1;
    if (!WebPValidateConfig(&config)) {
        return std::unexpected(ExportError::renderingFailed());
    }

    WebPEncoding encoding;
    if (!WebPPictureInit(&encoding.picture)) {
        return std::unexpected(ExportError::renderingFailed());
    }
    encoding.pictureReady = true;
    encoding.picture.use_argb = 1;
    encoding.picture.width = width;
    encoding.picture.height = height;
    if (!WebPPictureAlloc(&encoding.picture)) {
        return std::unexpected(ExportError::renderingFailed());
    }
    // The picture is filled in place: no intermediate copy of the image is made.
    for (int y = 0; y < height; ++y) {
        copyRowStraight(reinterpret_cast<const QRgb*>(source.constScanLine(y)),
                        encoding.picture.argb + std::ptrdiff_t{y} * encoding.picture.argb_stride,
                        width, source.format());
    }
    WebPMemoryWriterInit(&encoding.writer);
    encoding.writerReady = true;
    encoding.picture.writer = WebPMemoryWrite;
    encoding.picture.custom_ptr = &encoding.writer;
    if (!WebPEncode(&config, &encoding.picture) || encoding.writer.size == 0 ||
        encoding.writer.mem == nullptr) {
        std::fprintf(stderr, "[ImageEncoding] WebP encoding failed (error %d)\n",
                     static_cast<int>(encoding.picture.error_code));
        return std::unexpected(ExportError::renderingFailed());
    }
    return QByteArray(reinterpret_cast<const char*>(encoding.writer.mem),
                      static_cast<qsizetype>(encoding.writer.size));
}

std::expected<QByteArray, ExportError> encode(const QImage& image, ExportFormat format) {
    switch (format) {
    case ExportFormat::png:
        return encodePng(image);
    case ExportFormat::jpeg:
        return encodeJpeg(image);
    case ExportFormat::webp:
        return encodeWebP(image);
    }
    return std::unexpected(ExportError::renderingFailed());
}

std::expected<void, ExportError> writeFile(const QByteArray& bytes, const QString& path) {
    QSaveFile file(path);
    // The reason is taken at the step that failed: commit() closes the file, and closing forgets
    // the error of a write (a full disk then reads "Unknown error").
    QString reason;
    const auto failure = [&file] {
        const int systemError = errno;
        // Qt's text when it has one, else the system's for the call that just failed.
        return file.error() != QFileDevice::NoError && file.errorString() != u"Unknown error"
                   ? file.errorString()
                   : qt_error_string(systemError);
    };
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        reason = failure();
        file.cancelWriting();
    } else if (!file.commit()) {
        reason = failure();
    }
    if (!reason.isNull()) {
        std::fprintf(stderr, "[ImageEncoding] could not write %s: %s\n", qPrintable(path),
                     qPrintable(reason));
        return std::unexpected(ExportError::fileWriteFailed(path, reason));
    }
    return {};
}

std::expected<void, ExportError> exportImage(const QImage& image, const QString& path,
                                             ExportFormat format) {
    const auto bytes = encode(image, format);
    if (!bytes) {
        return std::unexpected(bytes.error());
    }
    return writeFile(*bytes, path);
}

std::expected<void, ExportError> copyToClipboard(const QImage& image) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (image.isNull() || clipboard == nullptr) {
        return std::unexpected(ExportError::clipboardFailed());
    }
    clipboard->setImage(image); // replaces the old content in one step
    const QImage readBack = clipboard->image();
    if (readBack.isNull() || readBack.size() != image.size()) {
        std::fprintf(stderr, "[ImageEncoding] the clipboard did not take the image\n");
        return std::unexpected(ExportError::clipboardFailed());
    }
    return {};
}

double pixelScale(const Picture& picture) {
    if (picture.pixels.isNull()) {
        return 1;
    }
    const double sx = picture.pixels.width() / std::max(1.0, picture.pointSize.width());
    const double sy = picture.pixels.height() / std::max(1.0, picture.pointSize.height());
    const double s = std::max(sx, sy);
    return std::isfinite(s) && s > 0 ? std::max(s, 1.0) : 1;
}

} // namespace lumadex
