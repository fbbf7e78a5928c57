#pragma once

#include <QImage>
#include <QSize>

struct AVFrame;
struct SwsContext;

namespace lumadex {

// Turns screen frames (32-bit pixels) into the encoder's yuv420p frames at the output size with
// swscale, split into slices on swscale's own threads: a 1920 x 1080 frame on one thread took
// a third of a 30 fps period, which the sample queue could not spare beside the encoder. The
// screen frame is read where it lies, never copied first.
class VideoFrameConverter {
public:
    explicit VideoFrameConverter(QSize outputSize);
    ~VideoFrameConverter();
    VideoFrameConverter(const VideoFrameConverter&) = delete;
    VideoFrameConverter& operator=(const VideoFrameConverter&) = delete;

    // Sets swscale up for frames of `inputSize` ahead of the first one: starting its threads
    // takes several frame periods. False when swscale refuses.
    bool prepare(QSize inputSize);
    // Writes `frame` into `target` (a writable yuv420p frame of the output size); false when
    // swscale refuses.
    bool convert(const QImage& frame, AVFrame* target);

private:
    QSize outputSize_;
    QSize inputSize_;
    SwsContext* scaler_ = nullptr;
    AVFrame* input_ = nullptr;
};

} // namespace lumadex
