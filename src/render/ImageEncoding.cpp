#include "render/ImageEncoding.h"

#include "render/RenderLimits.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>

#include <algorithm>
#include <cmath>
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
