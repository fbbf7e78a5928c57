#include "editor/window/ResponsiveBottomToolbarView.h"

#include "editor/core/EditorViewModel.h"
#include "editor/frames-themes/SaveThemeSheet.h"
#include "editor/frames-themes/ThemeStorageService.h"
#include "editor/frames-themes/ThemeViewModel.h"
#include "editor/window/AutoRedactButton.h"
#include "editor/window/BottomToolbarButton.h"
#include "editor/window/OCRButton.h"
#include "platform/SymbolIcon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>

namespace lumadex {

namespace {

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(20);
    return line;
}

} // namespace

ResponsiveBottomToolbarView::ResponsiveBottomToolbarView(EditorViewModel& viewModel,
                                                         QWidget* parent)
    : QWidget(parent), viewModel_(viewModel),
      themeVM_(new ThemeViewModel(std::make_shared<ThemeStorageService>(viewModel.userDefaults()),
                                  this)) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    annotateButton_ = new BottomToolbarButton(
        QStringLiteral("pencil.tip.crop.circle"), false, QStringLiteral("editor.annotate"),
        [this] { toggleAnnotationMode(); }, tr("Toggle annotation mode"), this);
    colorPickerButton_ = new BottomToolbarButton(
        QStringLiteral("eyedropper"), false, QStringLiteral("editor.colorPicker"),
        [this] { viewModel_.toggleColorPicking(); }, tr("Pick color from screenshot (I)"), this);
    // A window shortcut: a focused text field takes the plain I key for itself first.
    colorPickerShortcut_ = new QShortcut(QKeySequence(Qt::Key_I), this);
    colorPickerShortcut_->setContext(Qt::WindowShortcut);
    connect(colorPickerShortcut_, &QShortcut::activated, this,
            [this] { viewModel_.toggleColorPicking(); });

    auto* moreTools = new QToolButton(this);
    moreTools->setObjectName(QStringLiteral("editor.moreTools"));
    moreTools->setToolTip(tr("More tools"));
    moreTools->setAccessibleName(tr("More tools"));
    moreTools->setAutoRaise(true);
    moreTools->setIcon(symbolIcon(QStringLiteral("ellipsis.circle")));
    moreTools->setIconSize(QSize(14, 14));
    moreTools->setStyleSheet(QStringLiteral("QToolButton { padding: 8px; border: none; }"
                                            "QToolButton::menu-indicator { image: none; }"));
    moreTools->setPopupMode(QToolButton::InstantPopup);
    moreToolsMenu_ = new QMenu(moreTools);
    moreTools->setMenu(moreToolsMenu_);
    buildMoreToolsMenu();

    auto* row = new QHBoxLayout(this);
    row->setSpacing(itemSpacing);
    row->setContentsMargins(horizontalInset, verticalInset, horizontalInset, verticalInset);
    // The row spans the width offered, its controls centred in it.
    row->addStretch();
    row->addWidget(annotateButton_, 0, Qt::AlignVCenter);
    row->addWidget(divider(this), 0, Qt::AlignVCenter);
    row->addWidget(colorPickerButton_, 0, Qt::AlignVCenter);
    row->addWidget(divider(this), 0, Qt::AlignVCenter);
    row->addWidget(new AutoRedactButton(viewModel, this), 0, Qt::AlignVCenter);
    row->addWidget(divider(this), 0, Qt::AlignVCenter);
    row->addWidget(new OCRButton(viewModel, this), 0, Qt::AlignVCenter);
    row->addWidget(divider(this), 0, Qt::AlignVCenter);
    row->addWidget(moreTools, 0, Qt::AlignVCenter);
    row->addStretch();

    connect(&viewModel, &EditorViewModel::objectChanged, this,
            &ResponsiveBottomToolbarView::refresh);
    connect(moreToolsMenu_, &QMenu::aboutToShow, this, &ResponsiveBottomToolbarView::refresh);
    refresh();
}

void ResponsiveBottomToolbarView::buildMoreToolsMenu() {
    QMenu& menu = *moreToolsMenu_;
    menu.addAction(symbolIcon(QStringLiteral("arrow.counterclockwise")), tr("Reset"), this,
                   [this] { viewModel_.resetAll(); });
    menu.addSeparator();
    menu.addAction(symbolIcon(QStringLiteral("rotate.left")), tr("Rotate Left"), this,
                   [this] { viewModel_.rotateLeft(); });
    menu.addAction(symbolIcon(QStringLiteral("rotate.right")), tr("Rotate Right"), this,
                   [this] { viewModel_.rotateRight(); });
    menu.addSeparator();
    cropAction_ = menu.addAction(symbolIcon(QStringLiteral("crop")), tr("Crop"), this,
                                 [this] { toggleCropMode(); });
    cropAction_->setCheckable(true);
    menu.addSeparator();
    aspectRatioMenu_ = menu.addMenu(tr("Aspect Ratio"));
    for (const AspectRatio& preset : AspectRatio::standardPresets()) {
        // Preset names are shown as they are, never translated.
        QAction* action = aspectRatioMenu_->addAction(
            preset.name, this, [this, preset] { viewModel_.setAspectRatio(preset); });
        action->setCheckable(true);
    }
    menu.addSeparator();
    menu.addAction(symbolIcon(QStringLiteral("square.and.arrow.down")), tr("Save Theme"), this,
                   [this] { showSaveThemeSheet(); });
}

SaveThemeSheet* ResponsiveBottomToolbarView::showSaveThemeSheet() {
    SaveThemeBindings bindings{
        .backdrop = [this] { return viewModel_.backdrop(); },
        .mockup = [this] { return viewModel_.mockup(); },
        .frameStyle = [this] { return viewModel_.frameStyle(); },
        .applyTheme = [this](const Theme& theme) { viewModel_.applyTheme(theme); },
    };
    // A fresh sheet each time: the name starts empty.
    auto* sheet = new SaveThemeSheet(*themeVM_, std::move(bindings), this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

void ResponsiveBottomToolbarView::refresh() {
    const bool hasScreenshot = !viewModel_.screenshot().isNull();
    annotateButton_->setActive(viewModel_.isAnnotationMode());
    colorPickerButton_->setActive(viewModel_.colorPickerVM().isColorPickingMode());
    colorPickerButton_->setEnabled(hasScreenshot);
    colorPickerShortcut_->setEnabled(hasScreenshot);
    cropAction_->setEnabled(hasScreenshot);
    cropAction_->setChecked(viewModel_.isCropMode());
    const QString& currentRatio = viewModel_.canvasState().aspectRatio.name;
    for (QAction* action : aspectRatioMenu_->actions()) {
        action->setChecked(action->text() == currentRatio);
    }
}

void ResponsiveBottomToolbarView::toggleAnnotationMode() {
    if (viewModel_.isAnnotationMode()) {
        viewModel_.exitAnnotationMode();
    } else {
        viewModel_.enterAnnotationMode(false);
    }
}

void ResponsiveBottomToolbarView::toggleCropMode() {
    if (viewModel_.isCropMode()) {
        viewModel_.cancelCropMode();
    } else {
        viewModel_.enterCropMode();
    }
    // A checkable entry flips itself when chosen; the editor's state decides.
    refresh();
}

} // namespace lumadex
