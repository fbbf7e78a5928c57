#pragma once

#include "editor/backdrop/BackdropTab.h"
#include "editor/backdrop/Binding.h"

#include <QWidget>

namespace lumadex {

class BackdropTile;

// The advanced effects' tab bar: one equal-width tile per tab. Narrower than 240 px it turns
// compact: 40 px high, icons only (16 pt) with the title as tooltip; otherwise 52 px with
// titles. Pressing a tile writes the tab through the binding.
class BackdropTabBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int compactBelowWidth = 240;

    explicit BackdropTabBar(Binding<BackdropTab> selectedTab, QWidget* parent = nullptr);

    void refresh();
    bool isCompactMode() const { return compact_; }
    BackdropTile* tile(BackdropTab tab) const { return tiles_[static_cast<std::size_t>(tab)]; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setCompact(bool compact);

    Binding<BackdropTab> selectedTab_;
    bool compact_ = false;
    std::array<BackdropTile*, allBackdropTabs.size()> tiles_{};
};

} // namespace lumadex
