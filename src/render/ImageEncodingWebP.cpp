// WebP encoding with libwebp, apart from the other formats: it is built into the render module
// (with the filters that need OpenCV), so the tray process never maps libwebp.
#include "render/ImageEncoding.h"

#include "render/RenderLimits.h"

#include <webp/encode.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace lumadex {

namespace {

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

} // namespace lumadex
