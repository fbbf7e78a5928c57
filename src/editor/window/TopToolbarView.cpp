#include "editor/window/TopToolbarView.h"

#include "editor/core/AIEnhancementSheet.h"
#include "editor/core/EditorViewModel.h"
#include "editor/window/DeliveryButtons.h"
#include "editor/window/SystemShare.h"
#include "editor/window/ToastModifier.h"
#include "platform/KeyNames.h"
#include "platform/SymbolIcon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace lumadex {

namespace {

QIcon toolbarSymbol(const QWidget& widget, const QString& name) {
    return symbolIcon(name, {widget.palette().color(QPalette::ButtonText)});
}

} // namespace

TopToolbarView::TopToolbarView(EditorViewModel& viewModel, Services services, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), services_(std::move(services)) {
    setObjectName(QStringLiteral("editor.topToolbar"));
    setAutoFillBackground(true);
    row_ = new QHBoxLayout(this);

    auto* logo = new QLabel(this);
    logo->setPixmap(symbolPixmap(QStringLiteral("viewfinder"), 28,
                                 palette().color(QPalette::WindowText), devicePixelRatioF()));
    row_->addWidget(logo);
    appName_ = new QLabel(tr("Lumadex"), this);
    appName_->setObjectName(QStringLiteral("editor.appName"));
    QFont headline = appName_->font();
    headline.setBold(true);
    appName_->setFont(headline);
    row_->addWidget(appName_);
    row_->addStretch(1);

    undo_ = addSymbolButton(QStringLiteral("arrow.uturn.backward"), QStringLiteral("editor.undo"),
                            tr("Undo (%1)").arg(linuxShortcutText(QStringLiteral("⌘Z"))));
    redo_ = addSymbolButton(QStringLiteral("arrow.uturn.forward"), QStringLiteral("editor.redo"),
                            tr("Redo (%1)").arg(linuxShortcutText(QStringLiteral("⌘⇧Z"))));
    connect(undo_, &QToolButton::clicked, &viewModel_, &EditorViewModel::undo);
    connect(redo_, &QToolButton::clicked, &viewModel_, &EditorViewModel::redo);
    addDivider();
    if (services_.parts.zoomControl) {
        row_->addWidget(services_.parts.zoomControl(viewModel_));
        addDivider();
    }
    // The history window's own hot key, as the global grab names it.
    QToolButton* history = addSymbolButton(
        QStringLiteral("clock.arrow.circlepath"), QStringLiteral("editor.history"),
        tr("History (%1)")
            .arg(linuxShortcutText(QStringLiteral("⌃⌥H"), KeyGlyphScope::globalHotKey)));
    connect(history, &QToolButton::clicked, this, [this] {
        if (services_.parts.showHistory) {
            services_.parts.showHistory();
        }
    });
    addDivider();

    pinButton_ = new PinToDesktopButton(
        viewModel_, services_.toast,
        services_.pin ? services_.pin : DeliveryOperations::of(viewModel_).pin, this);
    row_->addWidget(pinButton_);
    addDivider();

    enhanceShare_ = addSymbolButton(QStringLiteral("wand.and.stars.inverse"),
                                    QStringLiteral("editor.enhanceShare"), tr("Enhance and share"));
    menu_ = new QMenu(enhanceShare_);
    menu_->setObjectName(QStringLiteral("editor.enhanceShareMenu"));
    enhanceShare_->setMenu(menu_);
    enhanceShare_->setPopupMode(QToolButton::InstantPopup);
    // "Restore Original" follows a plain field of the view model: read when the menu opens.
    connect(menu_, &QMenu::aboutToShow, this, &TopToolbarView::rebuildMenu);
    rebuildMenu();
    addDivider();

    export_ = new QPushButton(toolbarSymbol(*this, QStringLiteral("square.and.arrow.up")),
                              tr("Export"), this);
    export_->setObjectName(QStringLiteral("editor.export"));
    export_->setToolTip(tr("Export image"));
    connect(export_, &QPushButton::clicked, this, [this] {
        if (services_.parts.presentExportOptions) {
            ToastModifier* toast = &services_.toast;
            services_.parts.presentExportOptions(
                viewModel_, export_, [toast](const ToastData& data) { toast->setToast(data); });
        }
    });
    row_->addWidget(export_);

    copyButton_ = new CopyToPNGButton(
        viewModel_, services_.toast, services_.clock,
        services_.copy ? services_.copy : DeliveryOperations::of(viewModel_).copy, this);
    row_->addWidget(copyButton_);

    QToolButton* panel = addSymbolButton(QStringLiteral("sidebar.right"),
                                         QStringLiteral("editor.togglePanel"), tr("Toggle panel"));
    connect(panel, &QToolButton::clicked, this,
            [this] { viewModel_.setIsRightPanelExpanded(!viewModel_.isRightPanelExpanded()); });

    exportProgress_ = new ExportProgressOverlay(this);

    for (auto signal : {&EditorViewModel::screenshotChanged, &EditorViewModel::canUndoChanged,
                        &EditorViewModel::canRedoChanged, &EditorViewModel::isExportingChanged,
                        &EditorViewModel::isEnhancingImageChanged}) {
        connect(&viewModel_, signal, this, &TopToolbarView::refresh);
    }
    connect(&services_.share, &SystemShare::isPreparingChanged, this, &TopToolbarView::refresh);
    connect(&services_.layout, &WindowLayoutManager::currentModeChanged, this,
            &TopToolbarView::applyLayoutMode);
    applyLayoutMode();
    refresh();
}

QToolButton* TopToolbarView::addSymbolButton(const QString& symbol, const QString& name,
                                             const QString& toolTip) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setIcon(toolbarSymbol(*this, symbol));
    button->setAutoRaise(true);
    button->setIconSize(QSize(18, 18));
    row_->addWidget(button);
    return button;
}

void TopToolbarView::addDivider() {
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedHeight(20);
    row_->addWidget(divider);
}

void TopToolbarView::rebuildMenu() {
    menu_->clear();
    menu_->addAction(toolbarSymbol(*this, QStringLiteral("wand.and.stars")), tr("Auto Beautify"),
                     this, &TopToolbarView::autoBeautify);
    menu_->addAction(toolbarSymbol(*this, QStringLiteral("sparkles")), tr("AI Enhance…"), this,
                     &TopToolbarView::presentAIEnhancement);
    if (viewModel_.screenshotBeforeEnhancement()) {
        menu_->addAction(toolbarSymbol(*this, QStringLiteral("arrow.uturn.backward.circle")),
                         tr("Restore Original"), this, &TopToolbarView::restoreOriginal);
    }
    menu_->addSeparator();
    menu_->addAction(toolbarSymbol(*this, QStringLiteral("square.and.arrow.up")),
                     tr("System Share…"), this, &TopToolbarView::systemShare);
}

void TopToolbarView::autoBeautify() {
    viewModel_.autoBeautify();
    services_.toast.show(ToastType::success, tr("Auto beautify applied"), 2.0);
}

void TopToolbarView::presentAIEnhancement() {
    ToastModifier* toast = &services_.toast;
    auto* sheet = new AIEnhancementSheet(
        &viewModel_.enhancementHost(),
        [toast](const EnhanceImageResult& result) {
            if (result) {
                toast->show(ToastType::success, QObject::tr("Image enhanced"), 2.0);
            }
        },
        window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->open();
}

void TopToolbarView::restoreOriginal() {
    AIEnhancementHost& host = viewModel_.enhancementHost();
    if (std::optional<Picture> original = host.screenshotBeforeEnhancement()) {
        host.setScreenshot(std::move(original));
        host.clearScreenshotBeforeEnhancement();
    }
    services_.toast.show(ToastType::success, tr("Original image restored"), 2.0);
}

void TopToolbarView::systemShare() {
    ToastModifier* toast = &services_.toast;
    EditorViewModel* viewModel = &viewModel_;
    services_.share.share([viewModel] { return viewModel->renderImageForSharing(); },
                          [toast](const ToastData& data) { toast->setToast(data); });
}

void TopToolbarView::applyLayoutMode() {
    const WindowLayoutMode mode = services_.layout.currentMode();
    row_->setSpacing(mode == WindowLayoutMode::compact    ? 8
                     : mode == WindowLayoutMode::standard ? 12
                                                          : 16);
    const int inset = mode == WindowLayoutMode::compact ? 12 : 16;
    row_->setContentsMargins(inset, 10, inset, 10);
    appName_->setVisible(mode != WindowLayoutMode::compact);
}

void TopToolbarView::refresh() {
    const bool hasScreenshot = !viewModel_.screenshot().isNull();
    undo_->setEnabled(viewModel_.canUndo());
    redo_->setEnabled(viewModel_.canRedo());
    enhanceShare_->setEnabled(hasScreenshot && !viewModel_.isEnhancingImage());
    const bool busy = services_.share.isPreparing() || viewModel_.isEnhancingImage();
    enhanceShare_->setIcon(toolbarSymbol(*this, busy ? QStringLiteral("arrow.clockwise")
                                                     : QStringLiteral("wand.and.stars.inverse")));
    enhanceShare_->setProperty("busy", busy);
    export_->setEnabled(hasScreenshot);
    exportProgress_->setVisible(viewModel_.isExporting());
    exportProgress_->raise();
}

void TopToolbarView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    exportProgress_->move((width() - exportProgress_->width()) / 2,
                          (height() - exportProgress_->height()) / 2);
}

} // namespace lumadex
