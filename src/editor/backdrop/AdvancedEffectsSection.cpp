#include "editor/backdrop/AdvancedEffectsSection.h"

#include "editor/backdrop/BackdropTabBar.h"
#include "editor/backdrop/EffectsSettingsView.h"
#include "editor/backdrop/OverlaySettingsView.h"
#include "editor/backdrop/PatternSettingsView.h"
#include "editor/backdrop/SwatchGrid.h"
#include "platform/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {

AdvancedEffectsSection::AdvancedEffectsSection(const BackdropBindings& bindings, QWidget* parent)
    : QWidget(parent), bindings_(bindings) {
    setObjectName(QStringLiteral("backdrop.advanced"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* header = new QPushButton;
    header->setObjectName(QStringLiteral("backdrop.advanced.header"));
    header->setFlat(true);
    header->setCursor(Qt::PointingHandCursor);
    header->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgba(128,128,128,13); border-radius: 8px; border: none; }"
        "QPushButton:hover { background: rgba(128,128,128,20); }"));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(10, 8, 10, 8);
    headerRow->setSpacing(8);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* title = new QLabel(tr("Advanced Effects"));
    titles->addWidget(title);
    // The panel is narrower than the caption: it wraps, and the header grows to hold it.
    QLabel* caption = captionLabel(tr("Applied on top of base background"));
    caption->setWordWrap(true);
    titles->addWidget(caption);
    headerRow->addLayout(titles, 1);
    chevron_ = new QLabel;
    headerRow->addWidget(chevron_);
    QSizePolicy headerPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    headerPolicy.setHeightForWidth(true);
    header->setSizePolicy(headerPolicy);
    connect(header, &QPushButton::clicked, this, [this] { setExpanded(!expanded_); });
    header_ = header;
    column->addWidget(header);

    tabBar_ = new BackdropTabBar({[this] { return tab_; },
                                  [this](const BackdropTab& tab) {
                                      if (tab != tab_) {
                                          tab_ = tab;
                                          showPage();
                                      }
                                  },
                                  [] {}});
    column->addWidget(tabBar_);
    setExpanded(false);
}

void AdvancedEffectsSection::setExpanded(bool expanded) {
    expanded_ = expanded;
    chevron_->setPixmap(
        symbolPixmap(expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"),
                     11, palette().color(QPalette::PlaceholderText), devicePixelRatioF()));
    tabBar_->setVisible(expanded);
    showPage();
}

void AdvancedEffectsSection::showPage() {
    if (page_) {
        page_->hide();
        page_->deleteLater();
        page_ = nullptr;
    }
    if (!expanded_) {
        return;
    }
    switch (tab_) {
    case BackdropTab::overlay:
        page_ = new OverlaySettingsView(bindings_.overlay());
        break;
    case BackdropTab::effects:
        page_ = new EffectsSettingsView(
            bindings_.effects(),
            [&b = bindings_](const EffectPreset& preset) { b.applyEffectPreset(preset); });
        break;
    case BackdropTab::pattern:
        page_ = new PatternSettingsView(bindings_.pattern());
        break;
    }
    layout()->addWidget(page_);
}

void AdvancedEffectsSection::refresh() {
    tabBar_->refresh();
    if (auto* overlay = qobject_cast<OverlaySettingsView*>(page_)) {
        overlay->refresh();
    } else if (auto* effects = qobject_cast<EffectsSettingsView*>(page_)) {
        effects->refresh();
    } else if (auto* pattern = qobject_cast<PatternSettingsView*>(page_)) {
        pattern->refresh();
    }
}

} // namespace lumadex
