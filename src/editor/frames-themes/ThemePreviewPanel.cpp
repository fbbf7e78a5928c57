#include "editor/frames-themes/ThemePreviewPanel.h"

#include "editor/frames-themes/PanelControls.h"
#include "editor/frames-themes/PresetThemes.h"
#include "editor/frames-themes/ThemePreviewItem.h"
#include "platform/SymbolIcon.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

ThemePreviewPanel::ThemePreviewPanel(ThemePanelBindings bindings, QWidget* parent)
    : QWidget(parent), bindings_(std::move(bindings)), column_(new QWidget(this)),
      toggle_(new QToolButton(this)) {
    setObjectName(QStringLiteral("editor.themePanel"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, panelColors().controlBackground);
    setPalette(background);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column_->setFixedWidth(expandedWidth);
    auto* column = new QVBoxLayout(column_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel* title = makeCaption(tr("Themes"), column_);
    title->setContentsMargins(6, 6, 6, 6);
    column->addWidget(title);
    auto* divider = new QFrame(column_);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);

    auto* scroll = scroll_ = new QScrollArea(column_);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto* list = new QWidget(scroll);
    list->setAutoFillBackground(false);
    auto* items = new QVBoxLayout(list);
    items->setContentsMargins(4, 8, 4, 8);
    items->setSpacing(8);
    for (const PresetTheme& preset : themes::presetThemes()) {
        auto* item = new ThemePreviewItem(preset, list);
        item->setToolTip(themes::themeDescription(preset));
        connect(item, &QAbstractButton::clicked, this,
                [this, preset] { bindings_.applyPresetTheme(preset); });
        items->addWidget(item, 0, Qt::AlignHCenter);
        items_.push_back(item);
    }
    items->addStretch();
    scroll->setWidget(list);
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    row->addWidget(column_);

    toggle_->setObjectName(QStringLiteral("editor.themePanel.toggle"));
    toggle_->setAutoRaise(true);
    toggle_->setFixedWidth(toggleButtonWidth);
    toggle_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(toggle_, &QToolButton::clicked, this, [this] { setExpanded(!expanded_); });
    row->addWidget(toggle_);
    setExpanded(true);
    refresh();
}

void ThemePreviewPanel::setScrollIndicator(QWidget* indicator, ScrollValues update) {
    indicator_ = indicator;
    updateIndicator_ = std::move(update);
    indicator_->setParent(scroll_);
    indicator_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QScrollBar* bar = scroll_->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &ThemePreviewPanel::placeScrollIndicator);
    connect(bar, &QScrollBar::rangeChanged, this, &ThemePreviewPanel::placeScrollIndicator);
    scroll_->installEventFilter(this);
    indicator_->show();
    placeScrollIndicator();
}

bool ThemePreviewPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_ && event->type() == QEvent::Resize) {
        placeScrollIndicator();
    }
    return QWidget::eventFilter(watched, event);
}

void ThemePreviewPanel::placeScrollIndicator() {
    if (indicator_ == nullptr) {
        return;
    }
    // 3 wide, 1 in from the trailing edge, 4 from the top and bottom.
    const QRect area = scroll_->rect();
    indicator_->setGeometry(area.right() - 1 - 3, area.top() + 4, 3, area.height() - 8);
    indicator_->raise();
    const QWidget* list = scroll_->widget();
    updateIndicator_(list != nullptr ? list->height() : 0, scroll_->viewport()->height(),
                     scroll_->verticalScrollBar()->value());
}

void ThemePreviewPanel::setExpanded(bool expanded) {
    expanded_ = expanded;
    column_->setVisible(expanded);
    toggle_->setIcon(
        symbolIcon(expanded ? QStringLiteral("chevron.left") : QStringLiteral("chevron.right"),
                   {panelColors().secondaryLabel}));
    toggle_->setToolTip(expanded ? tr("Collapse theme panel") : tr("Expand theme panel"));
    setFixedWidth(expanded ? expandedWidth + toggleButtonWidth : toggleButtonWidth);
}

void ThemePreviewPanel::setAutoCollapse(bool collapse) {
    if (collapse && expanded_) {
        setExpanded(false);
    }
}

void ThemePreviewPanel::refresh() {
    const std::optional<QString> current = bindings_.currentPresetThemeId();
    const QImage screenshot = bindings_.screenshot();
    for (ThemePreviewItem* item : items_) {
        item->setSelected(current && *current == item->theme().id);
        item->setScreenshot(screenshot);
    }
}

} // namespace lumadex
