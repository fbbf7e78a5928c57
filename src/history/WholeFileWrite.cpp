#include "history/WholeFileWrite.h"

#include "render/ImageEncoding.h"

namespace lumadex {

std::expected<void, QString> writeWholeFile(const QString& path, const QByteArray& bytes) {
    if (auto written = writeFile(bytes, path); !written) {
        const ExportError& error = written.error();
        return std::unexpected(error.reason.isEmpty() ? error.message() : error.reason);
    }
    return {};
}

} // namespace lumadex
