#include "render/HeifImagePlugin.h"

#include "render/HeifImageFormat.h"

#include <QImage>
#include <QtPlugin>
#include <cstring>
#include <libheif/heif.h>
#include <memory>
#include <mutex>

// Defined by moc for the plugin class, which this library builds as a static plugin.
extern const QStaticPlugin qt_static_plugin_HeifImagePlugin();

namespace lumadex {

namespace {

struct ContextDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleDeleter {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageDeleter {
    void operator()(heif_image* image) const { heif_image_release(image); }
};

} // namespace

bool HeifImageHandler::canRead(QIODevice* device) {
    if (device == nullptr) {
        return false;
    }
    const QByteArray head = device->peek(12);
    const heif_filetype_result type = heif_check_filetype(
        reinterpret_cast<const uint8_t*>(head.constData()), static_cast<int>(head.size()));
    return type == heif_filetype_yes_supported;
}

bool HeifImageHandler::canRead() const {
    if (!canRead(device())) {
        return false;
    }
    setFormat("heic");
    return true;
}

bool HeifImageHandler::read(QImage* image) {
    const QByteArray bytes = device()->readAll();
    std::unique_ptr<heif_context, ContextDeleter> context(heif_context_alloc());
    if (!context ||
        heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                   static_cast<size_t>(bytes.size()), nullptr)
                .code != heif_error_Ok) {
        return false;
    }
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok) {
        return false;
    }
    std::unique_ptr<heif_image_handle, HandleDeleter> handle(rawHandle);
    const QSize size(heif_image_handle_get_width(handle.get()),
                     heif_image_handle_get_height(handle.get()));
    QImage result;
    // Refuses sizes beyond the reader's allocation limit before decoding anything.
    if (!QImageIOHandler::allocateImage(size, QImage::Format_RGBA8888, &result)) {
        return false;
    }
    heif_image* rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                          heif_chroma_interleaved_RGBA, nullptr)
            .code != heif_error_Ok) {
        return false;
    }
    std::unique_ptr<heif_image, ImageDeleter> decoded(rawImage);
    int stride = 0;
    const uint8_t* plane =
        heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    if (plane == nullptr ||
        heif_image_get_width(decoded.get(), heif_channel_interleaved) != size.width() ||
        heif_image_get_height(decoded.get(), heif_channel_interleaved) != size.height()) {
        return false;
    }
    for (int y = 0; y < size.height(); ++y) {
        std::memcpy(result.scanLine(y), plane + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<size_t>(size.width()) * 4);
    }
    *image = result;
    return true;
}

QImageIOPlugin::Capabilities HeifImagePlugin::capabilities(QIODevice* device,
                                                           const QByteArray& format) const {
    if (format == "heic" || format == "heif") {
        return CanRead;
    }
    if (!format.isEmpty() || device == nullptr || !device->isOpen()) {
        return {};
    }
    return HeifImageHandler::canRead(device) ? Capabilities(CanRead) : Capabilities();
}

QImageIOHandler* HeifImagePlugin::create(QIODevice* device, const QByteArray& format) const {
    auto* handler = new HeifImageHandler;
    handler->setDevice(device);
    handler->setFormat(format.isEmpty() ? QByteArray("heic") : format);
    return handler;
}

void registerHeifImageFormat() {
    static std::once_flag once;
    std::call_once(once, [] { qRegisterStaticPluginFunction(qt_static_plugin_HeifImagePlugin()); });
}

} // namespace lumadex
