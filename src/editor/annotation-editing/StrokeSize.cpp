#include "editor/annotation-editing/StrokeSize.h"

#include <QCoreApplication>

namespace lumadex {

namespace {

struct SizeRow {
    std::string_view raw;
    double width;
    const char* name;
};

constexpr std::array<SizeRow, 4> sizeRows{{
    {"S", 2, QT_TRANSLATE_NOOP("StrokeSize", "Small")},
    {"M", 4, QT_TRANSLATE_NOOP("StrokeSize", "Medium")},
    {"L", 6, QT_TRANSLATE_NOOP("StrokeSize", "Large")},
    {"XL", 8, QT_TRANSLATE_NOOP("StrokeSize", "Extra Large")},
}};

const SizeRow& row(StrokeSize size) {
    return sizeRows[static_cast<std::size_t>(size)];
}

} // namespace

std::string_view rawValue(StrokeSize size) {
    return row(size).raw;
}

std::optional<StrokeSize> strokeSizeFromRawValue(std::string_view raw) {
    for (StrokeSize size : allStrokeSizes) {
        if (rawValue(size) == raw) {
            return size;
        }
    }
    return std::nullopt;
}

double width(StrokeSize size) {
    return row(size).width;
}

QString displayName(StrokeSize size) {
    // Only the name is translated; the width in brackets is appended as it is.
    return QCoreApplication::translate("StrokeSize", row(size).name) + QStringLiteral(" (") +
           QString::number(static_cast<int>(width(size))) + QStringLiteral("px)");
}

} // namespace lumadex
