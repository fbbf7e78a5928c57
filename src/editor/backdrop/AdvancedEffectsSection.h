#pragma once

#include "editor/backdrop/BackdropBindings.h"
#include "editor/backdrop/BackdropTab.h"

#include <QWidget>

class QAbstractButton;
class QLabel;

namespace lumadex {

class BackdropTabBar;
class EffectsSettingsView;
class OverlaySettingsView;
class PatternSettingsView;

// "Advanced Effects": a header that opens and closes the tab bar and the page of the selected
// tab (Overlay, Effects, Pattern). It starts collapsed on Overlay; the tab and the open state
// live as long as the section. An absent overlay or pattern shows its defaults and is stored
// only with the first change.
class AdvancedEffectsSection : public QWidget {
    Q_OBJECT

public:
    explicit AdvancedEffectsSection(const BackdropBindings& bindings, QWidget* parent = nullptr);

    void refresh();
    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    BackdropTab selectedTab() const { return tab_; }
    QAbstractButton* header() const { return header_; }
    BackdropTabBar* tabBar() const { return tabBar_; }
    // The open page, or null while collapsed.
    QWidget* page() const { return page_; }

private:
    void showPage();

    const BackdropBindings& bindings_;
    bool expanded_ = false;
    BackdropTab tab_ = BackdropTab::overlay;
    QAbstractButton* header_;
    QLabel* chevron_;
    BackdropTabBar* tabBar_;
    QWidget* page_ = nullptr;
};

} // namespace lumadex
