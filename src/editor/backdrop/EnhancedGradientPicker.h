#pragma once

#include "model/GradientPreset.h"

#include <QImage>
#include <QSet>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

class QAbstractButton;

namespace lumadex {

class PreviewTileButton;

// The preset's gradient over a tile of `pixels`, painted by the renderer's own gradient fill,
// so that the swatch shows what the export paints.
QImage gradientSwatchImage(const GradientPreset& preset, QSize pixels);

// "Gradient": the built-in presets in their five groups, each collapsed to its first three
// until "Show More"; the selected preset (by id) carries a ring and a checkmark; "Shuffle" asks
// for a random preset. Choices go out through the two callbacks; the picker stores nothing.
class EnhancedGradientPicker : public QWidget {
    Q_OBJECT

public:
    static constexpr int collapsedPresetCount = 3;

    EnhancedGradientPicker(std::function<std::optional<QString>()> selectedPresetId,
                           std::function<void(const QString&)> onSelect,
                           std::function<void()> onShuffle, QWidget* parent = nullptr);

    void refresh();
    void toggleGroup(const QString& groupId);
    const QSet<QString>& expandedGroups() const { return expandedGroups_; }

    QAbstractButton* shuffleButton() const { return shuffleButton_; }
    // The swatch of a preset now shown, or null.
    PreviewTileButton* swatch(const QString& presetId) const;
    QAbstractButton* toggleButton(const QString& groupId) const;

private:
    void rebuildGroups();

    std::function<std::optional<QString>()> selectedPresetId_;
    std::function<void(const QString&)> onSelect_;
    std::function<void()> onShuffle_;
    QSet<QString> expandedGroups_;
    QAbstractButton* shuffleButton_;
    QWidget* groups_ = nullptr;
    std::map<QString, PreviewTileButton*> swatches_;
    std::map<QString, QAbstractButton*> toggles_;
};

} // namespace lumadex
