#pragma once

// Lookup of enumeration cases by raw value and label, shared by the model's enumerations.

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <span>
#include <string_view>

namespace lumadex::detail {

template <typename Enum> struct EnumCase {
    Enum value;
    std::string_view raw;
    const char* label; // English text and translation key; nullptr for cases without a label
};

template <typename Enum>
std::string_view rawValueIn(std::span<const EnumCase<Enum>> table, Enum value) {
    for (const EnumCase<Enum>& entry : table) {
        if (entry.value == value) {
            return entry.raw;
        }
    }
    return {};
}

// Exact, case-sensitive match.
template <typename Enum>
std::optional<Enum> parseRawValueIn(std::span<const EnumCase<Enum>> table, std::string_view raw) {
    for (const EnumCase<Enum>& entry : table) {
        if (entry.raw == raw) {
            return entry.value;
        }
    }
    return std::nullopt;
}

template <typename Enum>
QString labelIn(std::span<const EnumCase<Enum>> table, Enum value, const char* context) {
    for (const EnumCase<Enum>& entry : table) {
        if (entry.value == value && entry.label != nullptr) {
            return QCoreApplication::translate(context, entry.label);
        }
    }
    return {};
}

} // namespace lumadex::detail
