#pragma once

#include <QChar>
#include <QString>
#include <Qt>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace lumadex {

// What the user is doing on the annotation layer: selecting, one of the nine drawing tools, or
// erasing. Emoji annotations are placed without a tool.
enum class AnnotationTool {
    select,
    arrow,
    measurement,
    rectangle,
    circle,
    text,
    number,
    brush,
    highlighter,
    blur,
    eraser
};

inline constexpr std::array<AnnotationTool, 11> allAnnotationTools{
    AnnotationTool::select,    AnnotationTool::arrow,  AnnotationTool::measurement,
    AnnotationTool::rectangle, AnnotationTool::circle, AnnotationTool::text,
    AnnotationTool::number,    AnnotationTool::brush,  AnnotationTool::highlighter,
    AnnotationTool::blur,      AnnotationTool::eraser};

// The tool's stable name ("select", "arrow", …); also its id, e.g. in the button identifier
// "annotation.tool." + raw value.
std::string_view rawValue(AnnotationTool tool);
QString id(AnnotationTool tool);
// Exact, case-sensitive match; "Select" names no tool.
std::optional<AnnotationTool> annotationToolFromRawValue(std::string_view raw);

// The title, translated when a translation is installed.
QString displayName(AnnotationTool tool);
// The name of the toolbar symbol.
QString icon(AnnotationTool tool);
// The pointer over the canvas: an arrow for select, an I-beam for text, a crosshair otherwise.
Qt::CursorShape cursor(AnnotationTool tool);
// Whether the tool paints with the fill mode of the tool settings (rectangle and circle).
bool isShapeTool(AnnotationTool tool);

// The single-letter keys that pick a tool, one per tool, lower case ("v" select, "a" arrow, …).
const std::array<std::pair<QChar, AnnotationTool>, 11>& toolKeyMap();
// The tool's key, upper-cased ("V" for select), as buttons and the cheat sheet show it.
std::optional<QString> shortcutKey(AnnotationTool tool);
// The tool whose key is the character, either case; none for any other character.
std::optional<AnnotationTool> toolFromShortcutKey(QChar key);

} // namespace lumadex
