#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace lumadex::architecture {

// One folder of src/ in the layer table.
struct Layer {
    const char* folder; // "capture", "editor/core": a file belongs to the longest that prefixes it
    int rank;           // may include its own folder and folders of a lower rank only
    bool widgets;       // may reach a Qt Widgets header (files named *ViewModel* never do)
    bool x11;           // may reach an XCB or Xlib header
};

struct LayerRules {
    std::vector<Layer> layers;
    std::set<std::string> widgetHeaders; // the header names of the Qt Widgets module
};

// Every include under `sourceRoot` that breaks the rules, one readable line each, in path
// order. Quoted includes are resolved against the root (then beside the including file);
// widget and X11 headers count when reached through any chain of the tree's own headers.
std::vector<std::string> layeringViolations(const std::filesystem::path& sourceRoot,
                                            const LayerRules& rules);

// The headers only the Qt Widgets module provides (QWidget, qlabel.h, QtWidgets, ...), read
// from Qt's include folder; names the Gui or Core module also has are left out.
std::set<std::string> widgetHeaderNames(const std::filesystem::path& qtIncludeRoot);

} // namespace lumadex::architecture
