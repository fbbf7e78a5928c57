#include "editor/annotation-editing/ToolSettings.h"

namespace lumadex {

const ToolSettings& ToolSettings::defaultSettings() {
    static const ToolSettings settings{namedColors::red, StrokeSize::medium, FillMode::stroke};
    return settings;
}

} // namespace lumadex
