#include "scrolling/CaptureSession.h"

namespace lumadex {

using Kind = CaptureSessionState::Kind;

CaptureSession::CaptureSession(ScrollingCaptureConfig config, QObject* parent)
    : QObject(parent), config_(config) {}

void CaptureSession::setState(CaptureSessionState state) {
    state_ = std::move(state);
    emit stateChanged();
}

void CaptureSession::setCaptureRegion(const QRectF& region) {
    captureRegion_ = region;
    emit captureRegionChanged();
}

void CaptureSession::beginCapturing() {
    if (state_.kind == Kind::idle || state_.kind == Kind::selectingRegion) {
        setState(Kind::capturing);
    }
}

void CaptureSession::cancel() {
    if (state_.kind != Kind::completed && state_.kind != Kind::cancelled) {
        setState(Kind::cancelled);
    }
}

CapturedFrame CaptureSession::makeFrame(const QImage& image, std::int64_t sequenceNumber) const {
    return {QUuid::createUuid(), image, sequenceNumber, QDateTime::currentDateTime(),
            captureRegion_};
}

void CaptureSession::addFrame(const QImage& image, std::optional<std::int64_t> keepingLast) {
    frames_.push_back(makeFrame(image, nextSequenceNumber_));
    ++nextSequenceNumber_;
    if (keepingLast && *keepingLast >= 0 &&
        frames_.size() > static_cast<std::size_t>(*keepingLast)) {
        frames_.erase(frames_.begin(), frames_.end() - *keepingLast);
    }
    emit framesChanged();
}

std::optional<CapturedFrame> CaptureSession::recordLatestFrame(const QImage& image,
                                                               std::int64_t sequenceNumber) {
    if (sequenceNumber <= nextSequenceNumber_) {
        return std::nullopt;
    }
    CapturedFrame frame = makeFrame(image, sequenceNumber - 1);
    frames_ = {frame};
    nextSequenceNumber_ = sequenceNumber;
    emit framesChanged();
    return frame;
}

} // namespace lumadex
