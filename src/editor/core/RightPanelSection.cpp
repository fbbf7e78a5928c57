#include "editor/core/RightPanelSection.h"

#include <QCoreApplication>

namespace lumadex {

std::string_view rawValue(RightPanelSection section) {
    switch (section) {
    case RightPanelSection::backdrop:
        return "backdrop";
    case RightPanelSection::frame:
        return "frame";
    case RightPanelSection::mockup:
        return "mockup";
    case RightPanelSection::colors:
        return "colors";
    case RightPanelSection::watermark:
        return "watermark";
    }
    return {};
}

std::optional<RightPanelSection> rightPanelSectionFromRawValue(std::string_view raw) {
    for (RightPanelSection section : allRightPanelSections) {
        if (rawValue(section) == raw) {
            return section;
        }
    }
    return std::nullopt;
}

QString title(RightPanelSection section) {
    switch (section) {
    case RightPanelSection::backdrop:
        return QCoreApplication::translate("RightPanelSection", "Backdrop");
    case RightPanelSection::frame:
        return QCoreApplication::translate("RightPanelSection", "Frame");
    case RightPanelSection::mockup:
        return QCoreApplication::translate("RightPanelSection", "Mockup");
    case RightPanelSection::colors:
        return QCoreApplication::translate("RightPanelSection", "Colors");
    case RightPanelSection::watermark:
        return QCoreApplication::translate("RightPanelSection", "Watermark");
    }
    return {};
}

} // namespace lumadex
