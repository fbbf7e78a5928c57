#include "editor/annotation-views/InlineTextEditor.h"

#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/HandleDisc.h"
#include "editor/annotation-views/TextBoxGeometry.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTextDocument>

namespace lumadex {
namespace {

constexpr double editorOutlineWidth = 1.5;
constexpr double editorOutlineRadius = 3;
constexpr double editorOutlineOpacity = 0.6;

} // namespace

InlineTextView::InlineTextView(QWidget* parent) : QPlainTextEdit(parent) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setUndoRedoEnabled(true);
    document()->setDocumentMargin(editorTextInset);
    viewport()->setAutoFillBackground(false);
}

void InlineTextView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        if (const auto escape = onEscape) {
            escape();
        }
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (event->modifiers().testFlag(Qt::ShiftModifier)) {
            // A plain line break; the field's own Shift+Return would insert a line separator.
            insertPlainText(QStringLiteral("\n"));
        } else if (const auto commit = onCommit) {
            commit();
        }
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void InlineTextView::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // Another window taking over, or a menu opening, leaves the field where it was.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        return;
    }
    if (const auto lost = onFocusLost) {
        lost();
    }
}

bool InlineTextView::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void InlineTextView::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) {
        insertPlainText(source->text());
    }
}

InlineTextEditor::InlineTextEditor(InlineTextEditorFields fields, QGraphicsItem* parent)
    : QGraphicsProxyWidget(parent), fields_(std::move(fields)), textView_(new InlineTextView) {
    setWidget(textView_);
    setFlag(ItemIsFocusable);
    isProgrammaticChange_ = true;
    textView_->setPlainText(fields_.text);
    isProgrammaticChange_ = false;
    QObject::connect(textView_, &QPlainTextEdit::textChanged, textView_, [this] {
        if (isProgrammaticChange_) {
            return;
        }
        if (const auto edited = fields_.onTextEdited) {
            edited(textView_->toPlainText());
        }
    });
    applyLook();
    refreshSize();
    requestFocus();
}

void InlineTextEditor::rebuild(InlineTextEditorFields fields) {
    fields_ = std::move(fields);
    if (textView_->toPlainText() != fields_.text) {
        isProgrammaticChange_ = true;
        textView_->setPlainText(fields_.text);
        textView_->moveCursor(QTextCursor::End);
        isProgrammaticChange_ = false;
    }
    applyLook();
    refreshSize();
}

void InlineTextEditor::applyLook() {
    textView_->onCommit = fields_.onCommit;
    textView_->onEscape = fields_.onEscape;
    textView_->onFocusLost = fields_.onFocusLost;
    textView_->setFont(textBoxFont(fields_.fontSize, fields_.fontWeight));
    QPalette palette = textView_->palette();
    palette.setColor(QPalette::Text, fields_.textColor);
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    textView_->setPalette(palette);
}

QString InlineTextEditor::text() const {
    return textView_->toPlainText();
}

QSizeF InlineTextEditor::fittingSize() const {
    return inlineEditorFittingSize(textView_->toPlainText(), textView_->font(), fields_.minWidth,
                                   fields_.minHeight, fields_.maxWidth);
}

void InlineTextEditor::refreshSize() {
    const QSizeF size = fittingSize();
    if (size != this->size()) {
        resize(size);
    }
}

void InlineTextEditor::requestFocus() {
    QPointer<InlineTextView> view = textView_;
    QMetaObject::invokeMethod(
        textView_,
        [this, view] {
            if (view == nullptr || !isVisible()) {
                return;
            }
            setFocus(Qt::OtherFocusReason);
            view->setFocus(Qt::OtherFocusReason);
            view->moveCursor(QTextCursor::End);
        },
        Qt::QueuedConnection);
}

void InlineTextEditor::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                             QWidget* widget) {
    QGraphicsProxyWidget::paint(painter, option, widget);
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(faded(accentColor(), editorOutlineOpacity), editorOutlineWidth);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const double inset = editorOutlineWidth / 2;
    painter->drawRoundedRect(QRectF(QPointF(0, 0), size()).adjusted(inset, inset, -inset, -inset),
                             editorOutlineRadius, editorOutlineRadius);
}

} // namespace lumadex
