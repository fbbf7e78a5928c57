#include "render/ExportError.h"

#include <gtest/gtest.h>

using namespace lumadex;

TEST(ExportError, MessagesTable) {
    const std::pair<ExportError, QString> cases[] = {
        {ExportError::fileWriteFailed("/tmp/a b/shot.png"),
         "Failed to write file: /tmp/a b/shot.png"},
        {ExportError::unsupportedFormat(ExportFormat::webp),
         "WebP export is not available on this macOS runtime. Please export as PNG or JPEG."},
        {ExportError::unsupportedFormat(ExportFormat::jpeg), "Unsupported export format: JPEG"},
        {ExportError::unsupportedFormat(ExportFormat::png), "Unsupported export format: PNG"},
        {ExportError::renderingFailed(), "Image rendering failed"},
        {ExportError::clipboardFailed(), "Failed to copy to clipboard"},
        {ExportError::invalidFormat(), "Unsupported export format"},
        {ExportError::insufficientDiskSpace(), "Insufficient disk space"},
        {ExportError::userCancelled(), "Export cancelled by user"},
        {ExportError::webpDimensionsTooLarge(),
         "WebP images can be at most 16383 pixels wide and high. Please export as PNG or JPEG."},
    };
    for (const auto& [error, text] : cases) {
        EXPECT_EQ(error.message(), text);
    }
    EXPECT_EQ(displayName(ExportFormat::webp), "WebP");
}
