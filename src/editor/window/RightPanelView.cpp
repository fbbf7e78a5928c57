#include "editor/window/RightPanelView.h"

#include "editor/core/EditorViewModel.h"
#include "editor/core/LayoutManagers.h"
#include "editor/core/PanelSummaries.h"
#include "editor/watermark/WatermarkPanelView.h"
#include "editor/window/BackdropSectionContent.h"
#include "editor/window/ColorsSectionContent.h"
#include "editor/window/FramesThemesContent.h"
#include "editor/window/PanelMeasurements.h"
#include "editor/window/ResponsiveCollapsiblePanelView.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace lumadex {

QString symbolName(RightPanelSection section) {
    switch (section) {
    case RightPanelSection::backdrop:
        return QStringLiteral("paintpalette");
    case RightPanelSection::frame:
        return QStringLiteral("macwindow");
    case RightPanelSection::mockup:
        return QStringLiteral("square.on.square");
    case RightPanelSection::colors:
        return QStringLiteral("paintpalette.fill");
    case RightPanelSection::watermark:
        return QStringLiteral("drop.fill");
    }
    return {};
}

namespace {

QString summary(RightPanelSection section, const EditorViewModel& viewModel) {
    switch (section) {
    case RightPanelSection::backdrop:
        return backdropPreviewText(viewModel);
    case RightPanelSection::frame:
        return displayName(viewModel.frameStyle());
    case RightPanelSection::mockup:
        return mockupPreviewText(viewModel);
    case RightPanelSection::colors:
        return colorsPreviewText(viewModel);
    case RightPanelSection::watermark:
        return watermarkPreviewText(viewModel);
    }
    return {};
}

} // namespace

RightPanelView::RightPanelView(EditorViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), layoutManager_(new ResponsiveLayoutManager(this)) {
    setObjectName(QStringLiteral("editor.rightPanel"));
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setBackgroundRole(QPalette::Base);
    auto* column = new QWidget;
    column->setBackgroundRole(QPalette::Base);
    column->setAutoFillBackground(true);
    stack_ = new QVBoxLayout(column);
    for (RightPanelSection section : allRightPanelSections) {
        auto* view = new ResponsiveCollapsiblePanelView(
            title(section), symbolName(section), viewModel.expandedPanel() == section,
            *layoutManager_, summary(section, viewModel),
            [this, section] { viewModel_.togglePanel(section); },
            [this, section] { return makeContent(section); }, column);
        // Each header by its section's name ("editor.rightPanel.colors"), for tests and tools.
        view->header()->setObjectName(
            QStringLiteral("editor.rightPanel.%1")
                .arg(QString::fromLatin1(rawValue(section).data(), rawValue(section).size())));
        sections_[section] = view;
        stack_->addWidget(view);
    }
    stack_->addStretch();
    scrollArea_->setWidget(column);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scrollArea_);

    connect(layoutManager_, &ResponsiveLayoutManager::currentModeChanged, this,
            &RightPanelView::applyMode);
    connect(&viewModel, &EditorViewModel::objectChanged, this, &RightPanelView::refresh);
    applyMode();
}

void RightPanelView::showEvent(QShowEvent* event) {
    measure();
    QWidget::showEvent(event);
}

void RightPanelView::resizeEvent(QResizeEvent* event) {
    measure();
    QWidget::resizeEvent(event);
}

void RightPanelView::measure() {
    layoutManager_->updateLayout(width(), height());
}

void RightPanelView::applyMode() {
    const PanelMeasurements measurements = panelMeasurements(layoutManager_->currentMode());
    stack_->setSpacing(measurements.sectionSpacing);
    const int padding = measurements.stackPadding;
    stack_->setContentsMargins(padding, padding, padding, padding);
}

void RightPanelView::refresh() {
    for (auto& [section, view] : sections_) {
        view->setExpanded(viewModel_.expandedPanel() == section);
        view->setPreviewText(summary(section, viewModel_));
    }
}

QWidget* RightPanelView::makeContent(RightPanelSection section) {
    // The other sections' editing views come with their subsystems.
    if (section == RightPanelSection::backdrop) {
        return makeBackdropSectionContent(viewModel_);
    }
    if (section == RightPanelSection::watermark) {
        return new WatermarkPanelView(viewModel_.watermarkVM());
    }
    if (section == RightPanelSection::frame) {
        return makeFrameSectionContent(viewModel_);
    }
    if (section == RightPanelSection::mockup) {
        return makeMockupSectionContent(viewModel_);
    }
    if (section == RightPanelSection::colors) {
        return makeColorsSectionContent(viewModel_);
    }
    return new QWidget;
}

} // namespace lumadex
