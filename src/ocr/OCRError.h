#pragma once

#include <QString>

namespace lumadex {

// Why text recognition failed. Only recognitionFailed carries a text: the recogniser's own
// description, or what to install. The editor turns each case into its message.
struct OCRError {
    enum Kind {
        recognitionFailed,
        imageConversionFailed,
        timeout,
        invalidImage,
        noTextFound,
        regionOutOfBounds,
        // No recogniser is installed with this copy of the program.
        notAvailable,
    };

    OCRError(Kind kind, QString description = {})
        : kind(kind), description(kind == recognitionFailed ? std::move(description) : QString()) {}

    Kind kind;
    QString description;

    bool operator==(const OCRError&) const = default;
};

// The text a user sees for the failure.
QString message(const OCRError& error);

} // namespace lumadex
