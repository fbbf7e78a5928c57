#include "render/AIEnhancementServiceProtocol.h"

#include <QCoreApplication>

namespace lumadex {

std::string_view rawValue(AIEnhancementMode mode) {
    switch (mode) {
    case AIEnhancementMode::automatic:
        return "auto";
    case AIEnhancementMode::sharpen:
        return "sharpen";
    case AIEnhancementMode::denoise:
        return "denoise";
    case AIEnhancementMode::enhanceColors:
        return "enhanceColors";
    case AIEnhancementMode::upscale:
        return "upscale";
    }
    return "auto";
}

std::optional<AIEnhancementMode> aiEnhancementModeFromRawValue(std::string_view raw) {
    for (AIEnhancementMode mode : allAIEnhancementModes) {
        if (rawValue(mode) == raw) {
            return mode;
        }
    }
    return std::nullopt;
}

QString displayName(AIEnhancementMode mode) {
    switch (mode) {
    case AIEnhancementMode::automatic:
        return QCoreApplication::translate("AIEnhancementMode", "Auto Enhance");
    case AIEnhancementMode::sharpen:
        return QCoreApplication::translate("AIEnhancementMode", "Sharpen");
    case AIEnhancementMode::denoise:
        return QCoreApplication::translate("AIEnhancementMode", "Denoise");
    case AIEnhancementMode::enhanceColors:
        return QCoreApplication::translate("AIEnhancementMode", "Enhance Colors");
    case AIEnhancementMode::upscale:
        return QCoreApplication::translate("AIEnhancementMode", "Upscale (2x)");
    }
    return {};
}

QString iconName(AIEnhancementMode mode) {
    switch (mode) {
    case AIEnhancementMode::automatic:
        return QStringLiteral("wand.and.stars");
    case AIEnhancementMode::sharpen:
        return QStringLiteral("triangle.tophalf.filled");
    case AIEnhancementMode::denoise:
        return QStringLiteral("drop.triangle");
    case AIEnhancementMode::enhanceColors:
        return QStringLiteral("paintpalette");
    case AIEnhancementMode::upscale:
        return QStringLiteral("arrow.up.left.and.arrow.down.right");
    }
    return {};
}

QString message(AIEnhancementError error) {
    switch (error) {
    case AIEnhancementError::invalidImage:
        return QCoreApplication::translate("AIEnhancementError", "Invalid image input");
    case AIEnhancementError::processingFailed:
        return QCoreApplication::translate("AIEnhancementError", "AI enhancement failed");
    }
    return {};
}

} // namespace lumadex
