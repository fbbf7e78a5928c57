#include "editor/annotation-editing/AnnotationTool.h"

#include <QCoreApplication>

namespace lumadex {

namespace {

struct ToolRow {
    std::string_view raw;
    const char* title;
    const char* symbol;
};

// Indexed by the tool's position in allAnnotationTools.
constexpr std::array<ToolRow, 11> toolRows{{
    {"select", QT_TRANSLATE_NOOP("AnnotationTool", "Select"), "cursorarrow"},
    {"arrow", QT_TRANSLATE_NOOP("AnnotationTool", "Arrow"), "arrow.up.right"},
    {"measurement", QT_TRANSLATE_NOOP("AnnotationTool", "Measurement"), "ruler"},
    {"rectangle", QT_TRANSLATE_NOOP("AnnotationTool", "Rectangle"), "rectangle"},
    {"circle", QT_TRANSLATE_NOOP("AnnotationTool", "Circle"), "circle"},
    {"text", QT_TRANSLATE_NOOP("AnnotationTool", "Text"), "textformat"},
    {"number", QT_TRANSLATE_NOOP("AnnotationTool", "Number"), "number.circle"},
    {"brush", QT_TRANSLATE_NOOP("AnnotationTool", "Brush"), "paintbrush"},
    {"highlighter", QT_TRANSLATE_NOOP("AnnotationTool", "Highlighter"), "highlighter"},
    {"blur", QT_TRANSLATE_NOOP("AnnotationTool", "Blur"), "drop.halffull"},
    {"eraser", QT_TRANSLATE_NOOP("AnnotationTool", "Eraser"), "eraser"},
}};

const ToolRow& row(AnnotationTool tool) {
    return toolRows[static_cast<std::size_t>(tool)];
}

} // namespace

std::string_view rawValue(AnnotationTool tool) {
    return row(tool).raw;
}

QString id(AnnotationTool tool) {
    const std::string_view raw = rawValue(tool);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

std::optional<AnnotationTool> annotationToolFromRawValue(std::string_view raw) {
    for (AnnotationTool tool : allAnnotationTools) {
        if (rawValue(tool) == raw) {
            return tool;
        }
    }
    return std::nullopt;
}

QString displayName(AnnotationTool tool) {
    return QCoreApplication::translate("AnnotationTool", row(tool).title);
}

QString icon(AnnotationTool tool) {
    return QString::fromLatin1(row(tool).symbol);
}

Qt::CursorShape cursor(AnnotationTool tool) {
    switch (tool) {
    case AnnotationTool::select:
        return Qt::ArrowCursor;
    case AnnotationTool::text:
        return Qt::IBeamCursor;
    default:
        return Qt::CrossCursor;
    }
}

bool isShapeTool(AnnotationTool tool) {
    return tool == AnnotationTool::rectangle || tool == AnnotationTool::circle;
}

const std::array<std::pair<QChar, AnnotationTool>, 11>& toolKeyMap() {
    static const std::array<std::pair<QChar, AnnotationTool>, 11> map{{
        {QChar(u'v'), AnnotationTool::select},
        {QChar(u'a'), AnnotationTool::arrow},
        {QChar(u'm'), AnnotationTool::measurement},
        {QChar(u'r'), AnnotationTool::rectangle},
        {QChar(u'o'), AnnotationTool::circle},
        {QChar(u't'), AnnotationTool::text},
        {QChar(u'n'), AnnotationTool::number},
        {QChar(u'b'), AnnotationTool::brush},
        {QChar(u'h'), AnnotationTool::highlighter},
        {QChar(u'u'), AnnotationTool::blur},
        {QChar(u'e'), AnnotationTool::eraser},
    }};
    return map;
}

std::optional<QString> shortcutKey(AnnotationTool tool) {
    for (const auto& [key, mapped] : toolKeyMap()) {
        if (mapped == tool) {
            return QString(key.toUpper());
        }
    }
    return std::nullopt;
}

std::optional<AnnotationTool> toolFromShortcutKey(QChar key) {
    const QChar lower = key.toLower();
    for (const auto& [mappedKey, tool] : toolKeyMap()) {
        if (mappedKey == lower) {
            return tool;
        }
    }
    return std::nullopt;
}

} // namespace lumadex
