#include "LayerCheck.h"

#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <regex>

namespace lumadex::architecture {

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string name;
    bool quoted;
    int line;
};

// Files by their path below the root, '/'-separated.
using SourceTree = std::map<std::string, std::vector<Include>>;

SourceTree readTree(const fs::path& root) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    static const std::set<std::string> sourceExtensions{".h", ".hpp", ".cpp", ".cc"};
    SourceTree tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !sourceExtensions.contains(entry.path().extension())) {
            continue;
        }
        std::vector<Include> includes;
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (std::regex_search(text, match, includeLine)) {
                includes.push_back({match[2], match[1] == "\"", line});
            }
        }
        tree[fs::relative(entry.path(), root).generic_string()] = std::move(includes);
    }
    return tree;
}

const Layer* layerOf(const std::string& path, const std::vector<Layer>& layers) {
    const Layer* best = nullptr;
    std::size_t bestLength = 0;
    for (const Layer& layer : layers) {
        const std::string prefix = std::string(layer.folder) + '/';
        if (path.starts_with(prefix) && prefix.size() > bestLength) {
            best = &layer;
            bestLength = prefix.size();
        }
    }
    return best;
}

// Our own file a quoted include names, if it names one.
std::optional<std::string> resolve(const SourceTree& tree, const std::string& from,
                                   const std::string& name) {
    if (tree.contains(name)) {
        return name;
    }
    const std::string sibling =
        (fs::path(from).parent_path() / name).lexically_normal().generic_string();
    if (tree.contains(sibling)) {
        return sibling;
    }
    return std::nullopt;
}

// The outside headers a file reaches through the tree's own headers, each with the shortest
// chain of our headers that leads to it ("" when the file includes it itself).
std::map<std::string, std::string> reachedHeaders(const SourceTree& tree,
                                                  const std::string& start) {
    std::map<std::string, std::string> reached;
    std::set<std::string> seen{start};
    std::deque<std::pair<std::string, std::string>> queue{{start, ""}};
    while (!queue.empty()) {
        const auto [path, chain] = queue.front();
        queue.pop_front();
        for (const Include& include : tree.at(path)) {
            const auto target = include.quoted ? resolve(tree, path, include.name) : std::nullopt;
            if (!target) {
                reached.try_emplace(include.name, chain);
            } else if (seen.insert(*target).second) {
                queue.emplace_back(*target, chain.empty() ? *target : chain + " -> " + *target);
            }
        }
    }
    return reached;
}

bool isWidgetHeader(const std::string& name, const std::set<std::string>& widgetHeaders) {
    return name.starts_with("QtWidgets/") || widgetHeaders.contains(name);
}

bool isX11Header(const std::string& name) {
    return name.starts_with("xcb/") || name.starts_with("X11/");
}

std::string reachText(const std::string& path, const std::string& header,
                      const std::string& chain) {
    return path + (chain.empty() ? " includes <" : " reaches <") + header + ">" +
           (chain.empty() ? "" : " through " + chain);
}

} // namespace

std::vector<std::string> layeringViolations(const fs::path& sourceRoot, const LayerRules& rules) {
    const SourceTree tree = readTree(sourceRoot);
    std::vector<std::string> violations;
    for (const auto& [path, includes] : tree) {
        const Layer* layer = layerOf(path, rules.layers);
        if (layer == nullptr) {
            violations.push_back(path + ": its folder has no row in the layer table");
            continue;
        }
        for (const Include& include : includes) {
            const auto target = include.quoted ? resolve(tree, path, include.name) : std::nullopt;
            const Layer* targetLayer = target ? layerOf(*target, rules.layers) : nullptr;
            if (targetLayer == nullptr || targetLayer == layer || targetLayer->rank < layer->rank) {
                continue;
            }
            violations.push_back(path + ":" + std::to_string(include.line) + " includes \"" +
                                 include.name + "\": " + layer->folder + " (rank " +
                                 std::to_string(layer->rank) + ") may not depend on " +
                                 targetLayer->folder + " (rank " +
                                 std::to_string(targetLayer->rank) + ")");
        }
        const bool isViewModel = fs::path(path).filename().string().contains("ViewModel");
        for (const auto& [header, chain] : reachedHeaders(tree, path)) {
            if (!layer->x11 && isX11Header(header)) {
                violations.push_back(reachText(path, header, chain) +
                                     ": X11 headers stay in platform");
            }
            if ((!layer->widgets || isViewModel) && isWidgetHeader(header, rules.widgetHeaders)) {
                violations.push_back(reachText(path, header, chain) + ": no widgets in " +
                                     (isViewModel ? "a view model" : layer->folder));
            }
        }
    }
    return violations;
}

std::set<std::string> widgetHeaderNames(const fs::path& qtIncludeRoot) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(qtIncludeRoot / "QtWidgets")) {
        const fs::path name = entry.path().filename();
        if (!fs::exists(qtIncludeRoot / "QtGui" / name) &&
            !fs::exists(qtIncludeRoot / "QtCore" / name)) {
            names.insert(name.string());
        }
    }
    return names;
}

} // namespace lumadex::architecture
