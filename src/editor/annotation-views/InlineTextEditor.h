#pragma once

#include "model/AnnotationKinds.h"

#include <QColor>
#include <QGraphicsProxyWidget>
#include <QPlainTextEdit>
#include <functional>

namespace lumadex {

// What the owner of an inline text editor passes at every build.
struct InlineTextEditorFields {
    QString text; // the bound text
    double fontSize = 16;
    FontWeight fontWeight = FontWeight::regular;
    QColor textColor;
    double minWidth = 0;
    double minHeight = 0;
    double maxWidth = 0; // caps the measured width; lines wrap at maxWidth − 16
    // Every change the user makes, with the whole new text: the binding's write and the
    // owner's reaction, in that order.
    std::function<void(const QString&)> onTextEdited;
    std::function<void()> onCommit;    // Return without Shift
    std::function<void()> onEscape;    // Escape; never discards the text by itself
    std::function<void()> onFocusLost; // the user moved the keyboard focus elsewhere
};

// The plain-text field of the inline editor: Return and Escape go to the owner, Shift+Return
// breaks the line, and a paste inserts the clipboard's plain text only (styled text arrives as
// its characters in the editor's font; an image or a file inserts nothing).
class InlineTextView final : public QPlainTextEdit {
public:
    explicit InlineTextView(QWidget* parent = nullptr);

    std::function<void()> onCommit;
    std::function<void()> onEscape;
    std::function<void()> onFocusLost;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// The editor a text box shows while its text is typed in place: an outlined, transparent
// plain-text field hosted in the scene, so it zooms and turns with the canvas. It is as big as
// its text needs (`inlineEditorFittingSize`), lays out from its own top-left corner, and takes
// the keyboard focus one turn of the event loop after it is shown, with the caret after the
// last character.
class InlineTextEditor final : public QGraphicsProxyWidget {
public:
    explicit InlineTextEditor(InlineTextEditorFields fields, QGraphicsItem* parent = nullptr);

    // The owner's rebuild: callbacks and look follow the new fields; the bound text replaces
    // the field's only when it differs, so typing keeps the caret where it is.
    void rebuild(InlineTextEditorFields fields);
    // Queues the focus request (the editor coming on screen).
    void requestFocus();

    InlineTextView* textView() const { return textView_; }
    QString text() const;
    QSizeF fittingSize() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void applyLook();
    void refreshSize();

    InlineTextEditorFields fields_;
    InlineTextView* textView_;
    bool isProgrammaticChange_ = false;
};

} // namespace lumadex
