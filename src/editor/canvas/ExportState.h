#pragma once

#include <QString>

namespace lumadex {

// Where one export from the options sheet stands: the form (idle), the running export, the
// written file, or the failure with its text for the user.
struct ExportState {
    enum class Case { idle, exporting, success, failure };

    Case state = Case::idle;
    QString filePath; // success: the written file
    QString message;  // failure: the error's description

    static ExportState idle() { return {}; }
    static ExportState exporting() { return {Case::exporting, {}, {}}; }
    static ExportState success(QString filePath) {
        return {Case::success, std::move(filePath), {}};
    }
    static ExportState failure(QString message) { return {Case::failure, {}, std::move(message)}; }

    bool operator==(const ExportState&) const = default;
};

} // namespace lumadex
