#include "editor/backdrop/BackdropTabBar.h"

#include "editor/backdrop/BackdropTile.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

namespace lumadex {

QString rawValue(BackdropTab tab) {
    switch (tab) {
    case BackdropTab::overlay:
        return QStringLiteral("Overlay");
    case BackdropTab::effects:
        return QStringLiteral("Effects");
    case BackdropTab::pattern:
        return QStringLiteral("Pattern");
    }
    return {};
}

std::optional<BackdropTab> backdropTabFromRawValue(const QString& raw) {
    for (BackdropTab tab : allBackdropTabs) {
        if (rawValue(tab) == raw) {
            return tab;
        }
    }
    return std::nullopt;
}

QString symbolName(BackdropTab tab) {
    switch (tab) {
    case BackdropTab::overlay:
        return QStringLiteral("square.on.square");
    case BackdropTab::effects:
        return QStringLiteral("slider.horizontal.3");
    case BackdropTab::pattern:
        return QStringLiteral("circle.grid.3x3");
    }
    return {};
}

QString displayTitle(BackdropTab tab) {
    return QCoreApplication::translate("BackdropTab", rawValue(tab).toUtf8().constData());
}

BackdropTabBar::BackdropTabBar(Binding<BackdropTab> selectedTab, QWidget* parent)
    : QWidget(parent), selectedTab_(std::move(selectedTab)) {
    setObjectName(QStringLiteral("backdrop.tabBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(4);
    for (std::size_t i = 0; i < allBackdropTabs.size(); ++i) {
        const BackdropTab tab = allBackdropTabs[i];
        auto* tile = new BackdropTile(symbolName(tab), displayTitle(tab));
        tile->setObjectName(QStringLiteral("backdrop.tab.") + rawValue(tab));
        tile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        connect(tile, &QAbstractButton::clicked, this, [this, tab] {
            selectedTab_.apply(tab);
            refresh();
        });
        row->addWidget(tile, 1);
        tiles_[i] = tile;
    }
    setCompact(false);
    refresh();
}

void BackdropTabBar::refresh() {
    const BackdropTab current = selectedTab_.get();
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i]->setSelected(allBackdropTabs[i] == current);
    }
}

void BackdropTabBar::setCompact(bool compact) {
    compact_ = compact;
    setFixedHeight(compact ? 40 : 52);
    for (BackdropTile* tile : tiles_) {
        tile->setCaptionShown(!compact);
        tile->setVerticalInset(compact ? 8 : 6);
    }
}

void BackdropTabBar::resizeEvent(QResizeEvent* event) {
    const bool compact = event->size().width() < compactBelowWidth;
    if (compact != compact_) {
        setCompact(compact);
    }
    QWidget::resizeEvent(event);
}

void BackdropTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    QColor primary = palette().color(QPalette::WindowText);
    primary.setAlphaF(0.05f);
    painter.fillPath(shape, primary);
}

} // namespace lumadex
