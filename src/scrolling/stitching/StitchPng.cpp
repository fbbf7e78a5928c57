#include "scrolling/stitching/StitchPng.h"

#include <csetjmp>
#include <png.h>

namespace lumadex {

namespace {

void appendToByteArray(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void flushNothing(png_structp) {}

// libpng reports errors by longjmp: this function holds no object with a destructor, so the
// jump skips nothing. Returns whether the whole image was written.
bool writePng(const QImage& image, QByteArray* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, appendToByteArray, flushNothing);
    png_set_compression_level(png, 1);
    // Raw rows: on screen content (flat runs, text) they code as small as with the Up filter,
    // at half the time, since the filter's byte loop and its noisier bytes cost more than
    // they save.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png); // a 32-bit pixel 0xAARRGGBB lies in memory as B, G, R, A
    for (int y = 0; y < image.height(); ++y) {
        png_write_row(png, image.constScanLine(y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::optional<QByteArray> encodeStitchPng(const QImage& image) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "strips are coded as B, G, R, A bytes");
    if (image.isNull()) {
        return std::nullopt;
    }
    const QImage pixels = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(pixels.sizeInBytes() / 8));
    if (!writePng(pixels, &out)) {
        return std::nullopt;
    }
    return out;
}

bool decodeStitchPngInto(const QByteArray& data, int width, int height, uchar* pixels,
                         qsizetype bytesPerLine) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, data.constData(),
                                         static_cast<std::size_t>(data.size())) == 0) {
        return false;
    }
    png.format = PNG_FORMAT_BGRA;
    if (png.width != static_cast<png_uint_32>(width) ||
        png.height != static_cast<png_uint_32>(height) || bytesPerLine < 4LL * width) {
        png_image_free(&png);
        return false;
    }
    if (png_image_finish_read(&png, nullptr, pixels, static_cast<png_int_32>(bytesPerLine),
                              nullptr) == 0) {
        png_image_free(&png);
        return false;
    }
    return true;
}

std::optional<QImage> decodeStitchPng(const QByteArray& data) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, data.constData(),
                                         static_cast<std::size_t>(data.size())) == 0) {
        return std::nullopt;
    }
    const auto width = static_cast<int>(png.width);
    const auto height = static_cast<int>(png.height);
    png_image_free(&png);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() ||
        !decodeStitchPngInto(data, width, height, image.bits(), image.bytesPerLine())) {
        return std::nullopt;
    }
    return image;
}

} // namespace lumadex
