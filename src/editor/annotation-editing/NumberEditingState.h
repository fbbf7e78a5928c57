#pragma once

#include <QString>
#include <QUuid>
#include <cstdint>
#include <optional>

namespace lumadex {

// The inline editing of a numbered marker's value.
struct NumberEditingState {
    bool isEditing = false;
    std::optional<QUuid> editingAnnotationId;
    QString inputValue;                  // the text typed so far
    std::optional<QString> errorMessage; // the validation message shown with the input

    bool operator==(const NumberEditingState&) const = default;

    // The typed number when the whole text is a decimal integer (one optional sign, digits,
    // nothing else) from 1 up to the largest marker number; none otherwise.
    std::optional<std::int64_t> parsedNumber() const;
};

} // namespace lumadex
