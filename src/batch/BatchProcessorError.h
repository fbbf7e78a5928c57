#pragma once

#include <QString>

namespace lumadex {

// The failures of batch processing, each with its user-facing message.
struct BatchProcessorError {
    enum class Code {
        invalidImage,         // path
        exportFailed,         // path, reason
        indexOutOfBounds,     // index
        directoryNotWritable, // path
        imageLoadFailed,      // path, reason
        invalidOutputPath,    // path
        cancelled,
        noImagesInQueue,
    };

    Code code = Code::cancelled;
    QString path;
    QString reason;
    int index = 0;

    static BatchProcessorError invalidImage(QString path) {
        return {Code::invalidImage, std::move(path), {}, 0};
    }
    static BatchProcessorError exportFailed(QString path, QString reason) {
        return {Code::exportFailed, std::move(path), std::move(reason), 0};
    }
    static BatchProcessorError indexOutOfBounds(int index) {
        return {Code::indexOutOfBounds, {}, {}, index};
    }
    static BatchProcessorError directoryNotWritable(QString path) {
        return {Code::directoryNotWritable, std::move(path), {}, 0};
    }
    static BatchProcessorError imageLoadFailed(QString path, QString reason) {
        return {Code::imageLoadFailed, std::move(path), std::move(reason), 0};
    }
    static BatchProcessorError invalidOutputPath(QString path) {
        return {Code::invalidOutputPath, std::move(path), {}, 0};
    }
    static BatchProcessorError cancelled() { return {Code::cancelled, {}, {}, 0}; }
    static BatchProcessorError noImagesInQueue() { return {Code::noImagesInQueue, {}, {}, 0}; }

    // "Invalid image: shot.png", "Cannot write to directory: /full/path", ...
    QString message() const;

    bool operator==(const BatchProcessorError&) const = default;
};

} // namespace lumadex
