#include "editor/annotation-editing/ShortcutHintManager.h"

#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <array>

namespace lumadex {

namespace {

struct ActionRow {
    const char* action;
    const char* shortcut;
    const char* hint;
};

constexpr std::array<ActionRow, 17> actionRows{{
    {"selectTool", "V",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press V to switch to Select tool")},
    {"arrowTool", "A",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press A to switch to Arrow tool")},
    {"rectangleTool", "R",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press R to switch to Rectangle tool")},
    {"circleTool", "O",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press O to switch to Circle tool")},
    {"textTool", "T",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press T to switch to Text tool")},
    {"numberTool", "N",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press N to switch to Number tool")},
    {"brushTool", "B",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press B to switch to Brush tool")},
    {"highlighterTool", "H",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press H to switch to Highlighter tool")},
    {"blurTool", "U",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press U to switch to Blur tool")},
    {"eraserTool", "E",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press E to switch to Eraser tool")},
    {"undo", "⌘Z", QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press ⌘Z to undo")},
    {"redo", "⌘⇧Z", QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press ⌘⇧Z to redo")},
    {"delete", "⌫",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press Delete or Backspace to delete")},
    {"selectAll", "⌘A",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press ⌘A to select all annotations")},
    {"bringToFront", "⌘]",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press ⌘] to bring to front")},
    {"sendToBack", "⌘[", QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press ⌘[ to send to back")},
    {"eyedropper", "I",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Tip: Press I to activate color picker")},
}};

// Indexed by the tool's position in allAnnotationTools.
constexpr std::array<const char*, 11> toolDescriptionRows{
    QT_TRANSLATE_NOOP("ShortcutHintManager", "Select and move annotations"),
    QT_TRANSLATE_NOOP("ShortcutHintManager", "Draw arrows to point at things"),
    QT_TRANSLATE_NOOP("ShortcutHintManager", "Measure pixel distances"),
    QT_TRANSLATE_NOOP("ShortcutHintManager", "Draw rectangles and squares"),
    QT_TRANSLATE_NOOP("ShortcutHintManager", "Draw circles and ovals"),
    QT_TRANSLATE_NOOP("ShortcutHintManager", "Add text annotations"),
    QT_TRANSLATE_NOOP("ShortcutHintManager", "Add numbered markers"),
    QT_TRANSLATE_NOOP("ShortcutHintManager", "Freehand drawing"),
    QT_TRANSLATE_NOOP("ShortcutHintManager", "Highlight areas with transparency"),
    QT_TRANSLATE_NOOP("ShortcutHintManager", "Blur sensitive information"),
    QT_TRANSLATE_NOOP("ShortcutHintManager", "Erase annotations"),
};

struct FixedRow {
    const char* id;
    const char* shortcut;
    const char* description;
    ShortcutInfo::ShortcutCategory category;
};

using Category = ShortcutInfo::ShortcutCategory;

constexpr std::array<FixedRow, 13> fixedRows{{
    {"undo", "⌘Z", QT_TRANSLATE_NOOP("ShortcutHintManager", "Undo"), Category::editing},
    {"redo", "⌘⇧Z", QT_TRANSLATE_NOOP("ShortcutHintManager", "Redo"), Category::editing},
    {"delete", "⌫", QT_TRANSLATE_NOOP("ShortcutHintManager", "Delete selected"), Category::editing},
    {"copy", "⌘C", QT_TRANSLATE_NOOP("ShortcutHintManager", "Copy to clipboard"),
     Category::editing},
    {"selectAll", "⌘A", QT_TRANSLATE_NOOP("ShortcutHintManager", "Select all annotations"),
     Category::selection},
    {"bringToFront", "⌘]", QT_TRANSLATE_NOOP("ShortcutHintManager", "Bring to front"),
     Category::selection},
    {"sendToBack", "⌘[", QT_TRANSLATE_NOOP("ShortcutHintManager", "Send to back"),
     Category::selection},
    {"cycleSelection", "⌥Click",
     QT_TRANSLATE_NOOP("ShortcutHintManager", "Cycle through overlapping"), Category::selection},
    {"multiSelect", "⇧Click", QT_TRANSLATE_NOOP("ShortcutHintManager", "Add to selection"),
     Category::selection},
    {"eyedropper", "I", QT_TRANSLATE_NOOP("ShortcutHintManager", "Color picker"), Category::view},
    {"showShortcuts", "?", QT_TRANSLATE_NOOP("ShortcutHintManager", "Show shortcuts"),
     Category::view},
    {"constrainShape", "⇧Drag", QT_TRANSLATE_NOOP("ShortcutHintManager", "Constrain to square/45°"),
     Category::view},
    {"aspectRatio", "⇧Resize", QT_TRANSLATE_NOOP("ShortcutHintManager", "Maintain aspect ratio"),
     Category::view},
}};

QString translated(const char* text) {
    return QCoreApplication::translate("ShortcutHintManager", text);
}

const ActionRow* findAction(const QString& action) {
    for (const ActionRow& row : actionRows) {
        if (action == QLatin1String(row.action)) {
            return &row;
        }
    }
    return nullptr;
}

// A stored JSON array of strings as a set; none for anything else.
std::optional<QSet<QString>> decodeStringSet(const QByteArray& data) {
    const nlohmann::json json = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
    if (!json.is_array()) {
        return std::nullopt;
    }
    QSet<QString> set;
    for (const nlohmann::json& element : json) {
        if (!element.is_string()) {
            return std::nullopt;
        }
        set.insert(QString::fromStdString(element.get<std::string>()));
    }
    return set;
}

QByteArray encodeStringSet(const QSet<QString>& set) {
    QStringList sorted(set.cbegin(), set.cend());
    sorted.sort(); // the set has no order; sorting keeps the stored text stable
    nlohmann::json json = nlohmann::json::array();
    for (const QString& text : sorted) {
        json.push_back(text.toStdString());
    }
    return QByteArray::fromStdString(json.dump());
}

} // namespace

ShortcutHintManager::ShortcutHintManager(UserDefaults& userDefaults, QObject* parent)
    : QObject(parent), userDefaults_(userDefaults) {
    loadSavedState();
}

const std::vector<QString>& ShortcutHintManager::actions() {
    static const std::vector<QString> names = [] {
        std::vector<QString> list;
        for (const ActionRow& row : actionRows) {
            list.push_back(QString::fromLatin1(row.action));
        }
        return list;
    }();
    return names;
}

void ShortcutHintManager::loadSavedState() {
    if (const auto data = userDefaults_.data(usedShortcutsKey)) {
        if (auto decoded = decodeStringSet(*data)) {
            usedShortcuts_ = std::move(*decoded);
            emit usedShortcutsChanged();
        } else {
            // Replaced by the next shortcut recorded; keep the user's text aside until then.
            userDefaults_.keepAside(usedShortcutsKey);
            qWarning().noquote() << "[ShortcutHintManager] The used shortcuts stored under"
                                 << usedShortcutsKey << "are not a list of texts; starting empty";
        }
    }
    if (userDefaults_.contains(hintsEnabledKey)) {
        const std::optional<bool> stored = userDefaults_.boolValue(hintsEnabledKey);
        if (!stored) {
            userDefaults_.keepAside(hintsEnabledKey);
            qWarning().noquote() << "[ShortcutHintManager] The value stored under"
                                 << hintsEnabledKey << "is not a Boolean; tips stay on";
        }
        // Like every assignment this stores the value, which replaces an unreadable one.
        setHintsEnabled(stored.value_or(true));
    }
    if (const auto data = userDefaults_.data(dismissedHintsKey)) {
        if (auto decoded = decodeStringSet(*data)) {
            dismissedHints_ = std::move(*decoded);
        }
    }
}

void ShortcutHintManager::setHintsEnabled(bool value) {
    hintsEnabled_ = value;
    emit hintsEnabledChanged();
    userDefaults_.setBool(hintsEnabledKey, value);
}

void ShortcutHintManager::recordShortcutUsage(const QString& shortcut) {
    if (usedShortcuts_.contains(shortcut)) {
        return;
    }
    usedShortcuts_.insert(shortcut);
    emit usedShortcutsChanged();
    saveUsedShortcuts();
}

void ShortcutHintManager::saveUsedShortcuts() {
    userDefaults_.setData(usedShortcutsKey, encodeStringSet(usedShortcuts_));
}

std::vector<ShortcutInfo> ShortcutHintManager::allShortcuts() const {
    std::vector<ShortcutInfo> rows;
    rows.reserve(allAnnotationTools.size() + fixedRows.size());
    for (AnnotationTool tool : allAnnotationTools) {
        if (const auto key = shortcutKey(tool)) {
            rows.push_back(
                {QStringLiteral("tool_") + id(tool), *key, displayName(tool), Category::tools});
        }
    }
    for (const FixedRow& row : fixedRows) {
        rows.push_back({QString::fromLatin1(row.id), QString::fromUtf8(row.shortcut),
                        translated(row.description), row.category});
    }
    return rows;
}

QString ShortcutHintManager::shortcutForAction(const QString& action) const {
    const ActionRow* row = findAction(action);
    return row ? QString::fromUtf8(row->shortcut) : QString();
}

QString ShortcutHintManager::hintForAction(const QString& action) const {
    const ActionRow* row = findAction(action);
    return row ? translated(row->hint) : QString();
}

QString ShortcutHintManager::toolDescription(AnnotationTool tool) const {
    return translated(toolDescriptionRows[static_cast<std::size_t>(tool)]);
}

bool ShortcutHintManager::isHintDismissed(const QString& hintId) const {
    return dismissedHints_.contains(hintId);
}

} // namespace lumadex
