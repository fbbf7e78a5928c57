#pragma once

#include "model/ExportFormat.h"

#include <QString>

namespace lumadex {

// The label of a format as the user sees it: "PNG", "JPEG", "WebP" (shown verbatim).
QString displayName(ExportFormat format);

// What went wrong while rendering, encoding, writing or copying a picture. Two cases carry a
// value: the file that could not be written and the format that is not supported.
struct ExportError {
    enum class Code {
        fileWriteFailed,
        unsupportedFormat,
        renderingFailed,
        clipboardFailed,
        invalidFormat,
        insufficientDiskSpace,
        userCancelled,
        // libwebp takes no image wider or higher than webpMaxDimension pixels.
        webpDimensionsTooLarge,
    };

    static constexpr int webpMaxDimension = 16383;

    Code code = Code::renderingFailed;
    QString path;                            // fileWriteFailed: the file-system path
    ExportFormat format = ExportFormat::png; // unsupportedFormat
    // fileWriteFailed: the system's own words for why, when it gave any ("No space left on
    // device"); shown to the user beside the failure, not part of the error's identity.
    QString reason;

    static ExportError fileWriteFailed(QString path, QString reason = {}) {
        return {Code::fileWriteFailed, std::move(path), ExportFormat::png, std::move(reason)};
    }
    static ExportError unsupportedFormat(ExportFormat format) {
        return {Code::unsupportedFormat, {}, format, {}};
    }
    static ExportError renderingFailed() {
        return {Code::renderingFailed, {}, ExportFormat::png, {}};
    }
    static ExportError clipboardFailed() {
        return {Code::clipboardFailed, {}, ExportFormat::png, {}};
    }
    static ExportError invalidFormat() { return {Code::invalidFormat, {}, ExportFormat::png, {}}; }
    static ExportError insufficientDiskSpace() {
        return {Code::insufficientDiskSpace, {}, ExportFormat::png, {}};
    }
    static ExportError userCancelled() { return {Code::userCancelled, {}, ExportFormat::png, {}}; }
    static ExportError webpDimensionsTooLarge() {
        return {Code::webpDimensionsTooLarge, {}, ExportFormat::webp, {}};
    }

    // The translated text shown to the user.
    QString message() const;

    // The same failure, whatever the system said about it.
    bool operator==(const ExportError& other) const {
        return code == other.code && path == other.path && format == other.format;
    }
};

} // namespace lumadex
