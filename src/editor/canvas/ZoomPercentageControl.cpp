#include "editor/canvas/ZoomPercentageControl.h"

#include "editor/canvas/CanvasGeometry.h"
#include "editor/canvas/ZoomPercentage.h"
#include "editor/core/EditorViewModel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace lumadex {
namespace {

QLabel* captionLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

ZoomPercentageControl::ZoomPercentageControl(EditorViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), display_(captionLabel(this)),
      field_(new QLineEdit(this)), percentSign_(captionLabel(this)) {
    setObjectName(QStringLiteral("editor.zoomPercentage"));
    setToolTip(tr("Click to edit zoom percentage (10% - 500%)"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    display_->setFixedWidth(50);
    display_->setAlignment(Qt::AlignCenter);
    display_->setAttribute(Qt::WA_TransparentForMouseEvents); // the whole frame takes the click
    field_->setFrame(false);
    field_->setFixedWidth(40);
    field_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field_->installEventFilter(this);
    percentSign_->setText(QStringLiteral("%"));
    row->addWidget(display_);
    row->addWidget(field_);
    row->addWidget(percentSign_);
    connect(field_, &QLineEdit::returnPressed, this, &ZoomPercentageControl::commit);
    connect(&viewModel_, &EditorViewModel::canvasStateChanged, this,
            &ZoomPercentageControl::refresh);
    refresh();
}

QString ZoomPercentageControl::editText() const {
    return field_->text();
}

void ZoomPercentageControl::startEditing() {
    const double scale =
        canvasgeometry::displayedTransform(viewModel_.canvasState().transform).scale;
    field_->setText(zoompercentage::editText(scale));
    isEditing_ = true;
    refresh();
    field_->setFocus(Qt::MouseFocusReason);
    field_->selectAll();
}

void ZoomPercentageControl::commit() {
    if (!isEditing_) {
        return;
    }
    if (const auto scale = zoompercentage::parse(field_->text())) {
        CanvasState canvas = viewModel_.canvasState();
        canvas.transform.scale = *scale;
        viewModel_.setCanvasState(std::move(canvas));
    }
    finishEditing();
}

void ZoomPercentageControl::cancel() {
    if (isEditing_) {
        finishEditing();
    }
}

// Editing ends before the focus is dropped, so the focus loss does not commit a second time.
void ZoomPercentageControl::finishEditing() {
    isEditing_ = false;
    refresh();
    field_->clearFocus();
}

void ZoomPercentageControl::mousePressEvent(QMouseEvent* event) {
    if (!isEditing_) {
        startEditing();
    }
    QWidget::mousePressEvent(event);
}

bool ZoomPercentageControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_) {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            cancel();
            return true;
        }
        if (event->type() == QEvent::FocusOut && isEditing_) {
            commit();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ZoomPercentageControl::refresh() {
    const double scale =
        canvasgeometry::displayedTransform(viewModel_.canvasState().transform).scale;
    display_->setText(zoompercentage::displayText(scale));
    display_->setVisible(!isEditing_);
    field_->setVisible(isEditing_);
    percentSign_->setVisible(isEditing_);
}

} // namespace lumadex
