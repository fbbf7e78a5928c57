#include "editor/annotation-editing/NumberEditingState.h"

#include "editor/annotation-editing/MarkerNumbers.h"

#include <charconv>

namespace lumadex {

std::optional<std::int64_t> NumberEditingState::parsedNumber() const {
    const QByteArray text = inputValue.toUtf8();
    const char* first = text.constData();
    const char* last = first + text.size();
    if (first != last && *first == '+') {
        ++first; // from_chars takes a minus sign but no plus sign
        if (first != last && (*first == '-' || *first == '+')) {
            return std::nullopt;
        }
    }
    if (first == last) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value, 10);
    if (error != std::errc() || end != last) {
        return std::nullopt; // not a number, trailing text, or outside the 64-bit range
    }
    if (value <= 0 || value > markerNumbers::maximum) {
        return std::nullopt;
    }
    return value;
}

} // namespace lumadex
