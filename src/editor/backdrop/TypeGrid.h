#pragma once

#include "editor/backdrop/Binding.h"
#include "editor/backdrop/PreviewTileButton.h"
#include "editor/backdrop/SwatchGrid.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <array>

namespace lumadex {

// The "Type" group of the overlay and pattern tabs: a caption over a grid of preview tiles (one
// per case, columns at least 60 wide). A click writes the bound settings with that type, also
// when it is the current one. Returns the tiles in case order.
template <typename Settings, typename Type, std::size_t N>
std::array<PreviewTileButton*, N> addTypeGrid(QBoxLayout& column, const std::array<Type, N>& cases,
                                              void (*paint)(QPainter&, Type, const QRectF&),
                                              const Binding<Settings>& settings) {
    auto* group = new QVBoxLayout;
    group->setSpacing(8);
    group->addWidget(captionLabel(QCoreApplication::translate("TypeGrid", "Type")));
    auto* grid = new SwatchGrid(60);
    std::array<PreviewTileButton*, N> buttons{};
    for (std::size_t i = 0; i < N; ++i) {
        const Type type = cases[i];
        buttons[i] = new PreviewTileButton(
            [paint, type](QPainter& painter, const QRectF& area) { paint(painter, type, area); },
            displayName(type), PreviewTileButton::Look{});
        QObject::connect(buttons[i], &QAbstractButton::clicked, buttons[i], [settings, type] {
            Settings value = settings.get();
            value.type = type;
            settings.apply(value);
        });
        grid->addItem(buttons[i]);
    }
    group->addWidget(grid);
    column.addLayout(group);
    return buttons;
}

} // namespace lumadex
