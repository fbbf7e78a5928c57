#include "editor/backdrop/BackdropTypePicker.h"

#include "editor/backdrop/BackdropTile.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumadex {

namespace {

struct TypeLook {
    const char* symbol;
    const char* label;
};

TypeLook look(BackdropType type) {
    switch (type) {
    case BackdropType::none:
        return {"square.dashed", QT_TRANSLATE_NOOP("BackdropTypePicker", "None")};
    case BackdropType::solid:
        return {"square.fill", QT_TRANSLATE_NOOP("BackdropTypePicker", "Solid")};
    case BackdropType::gradient:
        return {"square.stack.fill", QT_TRANSLATE_NOOP("BackdropTypePicker", "Gradient")};
    case BackdropType::image:
        return {"photo", QT_TRANSLATE_NOOP("BackdropTypePicker", "Image")};
    }
    return {};
}

} // namespace

BackdropTypePicker::BackdropTypePicker(Binding<BackdropType> selectedType, QWidget* parent)
    : QWidget(parent), selectedType_(std::move(selectedType)) {
    setObjectName(QStringLiteral("backdrop.typePicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* caption = new QLabel(tr("Background Type"));
    caption->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(caption);
    auto* grid = new QWidget;
    grid->setStyleSheet(
        QStringLiteral("QWidget#backdropTypeGrid { background: rgba(128,128,128,13);"
                       " border-radius: 8px; }"));
    grid->setObjectName(QStringLiteral("backdropTypeGrid"));
    grid->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(grid);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(4);
    for (std::size_t i = 0; i < allBackdropTypes.size(); ++i) {
        const BackdropType type = allBackdropTypes[i];
        const TypeLook l = look(type);
        auto* tile = new BackdropTile(QString::fromLatin1(l.symbol),
                                      QCoreApplication::translate("BackdropTypePicker", l.label));
        tile->setObjectName(QStringLiteral("backdrop.type.") +
                            QString::fromLatin1(rawValue(type).data(), rawValue(type).size()));
        tile->setOutlined(true);
        connect(tile, &QAbstractButton::clicked, this, [this, type] {
            selectedType_.apply(type);
            refresh();
        });
        row->addWidget(tile, 1);
        tiles_[i] = tile;
    }
    column->addWidget(grid);
    refresh();
}

BackdropTile* BackdropTypePicker::tile(BackdropType type) const {
    return tiles_[static_cast<std::size_t>(type)];
}

void BackdropTypePicker::refresh() {
    const BackdropType current = selectedType_.get();
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i]->setSelected(allBackdropTypes[i] == current);
    }
}

} // namespace lumadex
