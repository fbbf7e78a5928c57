#pragma once

#include "editor/backdrop/Binding.h"
#include "model/BackdropSettings.h"

#include <QWidget>
#include <array>

namespace lumadex {

class BackdropTile;

// "Background Type": four equal tiles (none, solid, gradient, picture); the tile of the bound
// type is highlighted, and pressing one writes only the type (one undo step), also when it is
// already the current type.
class BackdropTypePicker : public QWidget {
    Q_OBJECT

public:
    explicit BackdropTypePicker(Binding<BackdropType> selectedType, QWidget* parent = nullptr);

    void refresh();
    BackdropTile* tile(BackdropType type) const;

private:
    Binding<BackdropType> selectedType_;
    std::array<BackdropTile*, allBackdropTypes.size()> tiles_{};
};

} // namespace lumadex
