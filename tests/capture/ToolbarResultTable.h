#pragma once

// What each capture toolbar button ends a confirmed capture with: its action (none for a
// cancellation) and the tool the editor starts with. Shared by the offscreen and X11 suites.
#include "capture/CaptureAction.h"
#include "editor/annotation-editing/AnnotationTool.h"

#include <optional>

namespace lumadex::test {

struct ToolbarButtonCase {
    const char* button;
    std::optional<CaptureAction> action; // none: cancelled
    std::optional<AnnotationTool> tool;
};

inline const ToolbarButtonCase toolbarButtonCases[] = {
    {"tool.rectangle", CaptureAction::edit, AnnotationTool::rectangle},
    {"tool.circle", CaptureAction::edit, AnnotationTool::circle},
    {"tool.arrow", CaptureAction::edit, AnnotationTool::arrow},
    {"tool.measurement", CaptureAction::edit, AnnotationTool::measurement},
    {"tool.brush", CaptureAction::edit, AnnotationTool::brush},
    {"tool.text", CaptureAction::edit, AnnotationTool::text},
    {"tool.number", CaptureAction::edit, AnnotationTool::number},
    {"tool.blur", CaptureAction::edit, AnnotationTool::blur},
    {"copy", CaptureAction::copy, std::nullopt},
    {"save", CaptureAction::save, std::nullopt},
    {"pin", CaptureAction::pin, std::nullopt},
    {"ocr", CaptureAction::ocr, std::nullopt},
    {"done", CaptureAction::edit, std::nullopt},
    {"cancel", std::nullopt, std::nullopt},
};

} // namespace lumadex::test
