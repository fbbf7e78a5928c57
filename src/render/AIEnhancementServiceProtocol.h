#pragma once

#include "model/Picture.h"

#include <QFuture>
#include <QString>
#include <array>
#include <expected>
#include <optional>
#include <string_view>

namespace lumadex {

// The one-step enhancements, in the order of the list of all modes.
enum class AIEnhancementMode { automatic, sharpen, denoise, enhanceColors, upscale };

inline constexpr std::array<AIEnhancementMode, 5> allAIEnhancementModes{
    AIEnhancementMode::automatic, AIEnhancementMode::sharpen, AIEnhancementMode::denoise,
    AIEnhancementMode::enhanceColors, AIEnhancementMode::upscale};

// The stored form: "auto", "sharpen", "denoise", "enhanceColors", "upscale".
std::string_view rawValue(AIEnhancementMode mode);
// The mode named by a raw value; nothing for any other text.
std::optional<AIEnhancementMode> aiEnhancementModeFromRawValue(std::string_view raw);
// The label shown to the user ("Auto Enhance", ...), translated.
QString displayName(AIEnhancementMode mode);
// The name of the symbol shown next to the label.
QString iconName(AIEnhancementMode mode);

enum class AIEnhancementError { invalidImage, processingFailed };
QString message(AIEnhancementError error);

using AIEnhancementResult = std::expected<Picture, AIEnhancementError>;

// Enhances a screenshot. The future finishes on a worker thread; callers bring the result back to
// the GUI thread themselves (QFuture::then with a context object) before it touches their state.
// The result keeps the input's point size; only upscale changes the pixel size (twice the input).
class AIEnhancementServiceProtocol {
public:
    virtual ~AIEnhancementServiceProtocol() = default;
    virtual QFuture<AIEnhancementResult> enhanceImage(const Picture& image, AIEnhancementMode mode,
                                                      double intensity) = 0;
};

} // namespace lumadex
