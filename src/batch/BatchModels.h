#pragma once

#include "model/EditorStyleSettings.h"
#include "model/WatermarkSettings.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>
#include <vector>

namespace lumadex {

// Where one queued image stands in the current or last export.
struct BatchExportStatus {
    enum class Case { success, failed, pending, exporting };

    Case kind = Case::pending;
    QString payload; // success: the written file's path; failed: the message

    static BatchExportStatus success(QString path) { return {Case::success, std::move(path)}; }
    static BatchExportStatus failed(QString message) { return {Case::failed, std::move(message)}; }
    static BatchExportStatus pending() { return {}; }
    static BatchExportStatus exporting() { return {Case::exporting, {}}; }

    // "Success", "Failed", "Pending", "Exporting..." (a failure's label holds no message).
    QString displayName() const;

    bool operator==(const BatchExportStatus&) const = default;
};

// One queued image file with the style and watermark it is exported with.
struct BatchItem {
    QUuid id;
    QString originalURL; // the source file's path
    QImage image;
    QImage thumbnail;
    std::optional<EditorStyleSettings> styleSettings;
    std::optional<WatermarkSettings> watermarkSettings;
    BatchExportStatus exportStatus;

    // The source file's name without its last extension: "photo.final" for "photo.final.png".
    QString baseName() const;

    // The pictures take no part in an item's identity.
    bool operator==(const BatchItem& other) const {
        return id == other.id && originalURL == other.originalURL &&
               styleSettings == other.styleSettings &&
               watermarkSettings == other.watermarkSettings && exportStatus == other.exportStatus;
    }
};

// One item that failed in an export run.
struct BatchExportError {
    QUuid id;
    int index = 0;    // its zero-based position in the exported queue
    QString filename; // the source's base name
    QString errorMessage;

    bool operator==(const BatchExportError&) const = default;
};

// What an export run did; paths and failures in queue order.
struct BatchExportResult {
    int successCount = 0;
    int failureCount = 0;
    QStringList exportedURLs;
    std::vector<BatchExportError> errors;

    bool operator==(const BatchExportResult&) const = default;
};

// The image fitted into the bounds (in points): landscape images take the full width, square and
// portrait ones the full height. The queue shows these instead of the full image.
QImage makeBatchThumbnail(const QImage& image, QSizeF bounds);

} // namespace lumadex
