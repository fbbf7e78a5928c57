#include "editor/core/RightPanelSection.h"

#include "model/EnumTable.h"

namespace lumadex {

namespace {

using Case = detail::EnumCase<RightPanelSection>;
constexpr Case sections[] = {
    {RightPanelSection::backdrop, "backdrop", QT_TRANSLATE_NOOP("RightPanelSection", "Backdrop")},
    {RightPanelSection::frame, "frame", QT_TRANSLATE_NOOP("RightPanelSection", "Frame")},
    {RightPanelSection::mockup, "mockup", QT_TRANSLATE_NOOP("RightPanelSection", "Mockup")},
    {RightPanelSection::colors, "colors", QT_TRANSLATE_NOOP("RightPanelSection", "Colors")},
    {RightPanelSection::watermark, "watermark",
     QT_TRANSLATE_NOOP("RightPanelSection", "Watermark")},
};

} // namespace

std::string_view rawValue(RightPanelSection section) {
    return detail::rawValueIn<RightPanelSection>(sections, section);
}

std::optional<RightPanelSection> rightPanelSectionFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<RightPanelSection>(sections, raw);
}

QString title(RightPanelSection section) {
    return detail::labelIn<RightPanelSection>(sections, section, "RightPanelSection");
}

} // namespace lumadex
