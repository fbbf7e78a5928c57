#include "recording/encoder/VideoFrameConverter.h"

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace lumadex {

namespace {

// The 32-bit layout of Qt's RGB32 and ARGB32 formats in memory; the fourth byte is not read,
// so premultiplied and opaque images convert alike.
constexpr AVPixelFormat screenPixelFormat =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AV_PIX_FMT_BGR0 : AV_PIX_FMT_0RGB;

bool isScreenLayout(QImage::Format format) {
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32 ||
           format == QImage::Format_ARGB32;
}

// swscale keeps a reference to its input while it converts; the reference holds a shallow copy
// of the image, so the pixels stay where they are.
void releaseImage(void* opaque, uint8_t*) {
    delete static_cast<QImage*>(opaque);
}

} // namespace

VideoFrameConverter::VideoFrameConverter(QSize outputSize)
    : outputSize_(outputSize), input_(av_frame_alloc()) {}

VideoFrameConverter::~VideoFrameConverter() {
    sws_freeContext(scaler_);
    av_frame_free(&input_);
}

bool VideoFrameConverter::prepare(QSize inputSize) {
    if (scaler_ != nullptr && inputSize == inputSize_) {
        return true;
    }
    sws_freeContext(scaler_);
    scaler_ = sws_alloc_context();
    inputSize_ = inputSize;
    if (scaler_ == nullptr) {
        return false;
    }
    av_opt_set_int(scaler_, "srcw", inputSize.width(), 0);
    av_opt_set_int(scaler_, "srch", inputSize.height(), 0);
    av_opt_set_pixel_fmt(scaler_, "src_format", screenPixelFormat, 0);
    av_opt_set_int(scaler_, "dstw", outputSize_.width(), 0);
    av_opt_set_int(scaler_, "dsth", outputSize_.height(), 0);
    av_opt_set_pixel_fmt(scaler_, "dst_format", AV_PIX_FMT_YUV420P, 0);
    av_opt_set_int(scaler_, "sws_flags", SWS_BILINEAR, 0);
    av_opt_set_int(scaler_, "threads", 0, 0); // one slice per processor
    if (sws_init_context(scaler_, nullptr, nullptr) < 0) {
        sws_freeContext(scaler_);
        scaler_ = nullptr;
        return false;
    }
    return true;
}

bool VideoFrameConverter::convert(const QImage& frame, AVFrame* target) {
    if (input_ == nullptr || frame.isNull()) {
        return false;
    }
    const QImage source =
        isScreenLayout(frame.format()) ? frame : frame.convertToFormat(QImage::Format_RGB32);
    if (!prepare(source.size())) {
        return false;
    }
    auto* held = new QImage(source);
    // The buffer is only read: swscale writes into `target` alone.
    input_->buf[0] = av_buffer_create(const_cast<uint8_t*>(held->constBits()),
                                      static_cast<size_t>(held->sizeInBytes()), releaseImage, held,
                                      AV_BUFFER_FLAG_READONLY);
    if (input_->buf[0] == nullptr) {
        delete held;
        return false;
    }
    input_->data[0] = input_->buf[0]->data;
    input_->linesize[0] = static_cast<int>(held->bytesPerLine());
    input_->width = held->width();
    input_->height = held->height();
    input_->format = screenPixelFormat;
    const int result = sws_scale_frame(scaler_, target, input_);
    av_frame_unref(input_);
    return result >= 0;
}

} // namespace lumadex
