// The inline text editor on its own: its size follows the text's measured size within its
// limits, and the owner's text replaces the field's only when it differs, so typing never
// moves the caret and programmatic changes never echo back as edits.
#include "editor/annotation-views/InlineTextEditor.h"
#include "editor/annotation-views/TextBoxGeometry.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(InlineTextEditorSizeTest, TheEditorFitsItsTextWithinItsLimits) {
    const QFont font = textBoxFont(16, FontWeight::regular);
    const QFontMetricsF metrics(font);
    const double line = metrics.lineSpacing();
    const double w = metrics.horizontalAdvance(QStringLiteral("W"));
    const QString longLine = QStringLiteral("many words that will not fit on one line at all");
    struct Case {
        const char* name;
        QString text;
        double minWidth, minHeight, maxWidth;
        QSizeF expected;
    };
    const std::vector<Case> cases = {
        {"empty: one W wide, one line high, at least the minimum",
         {},
         60,
         28,
         500,
         {std::max(60.0, w + 20), std::max(28.0, line + 16)}},
        {"the box's size is the floor", QStringLiteral("a"), 150, 40, 500, {150, 40}},
        {"two lines", QStringLiteral("a\nb"), 60, 28, 500, {60, 2 * line + 16}},
        {"wider than the limit wraps at the limit",
         longLine,
         60,
         28,
         150,
         {150, std::ceil(metrics.horizontalAdvance(longLine) / (150 - 16)) * line + 16}},
        {"a minimum above the limit wins", QStringLiteral("a"), 600, 28, 500, {600, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSizeF size =
            inlineEditorFittingSize(c.text, font, c.minWidth, c.minHeight, c.maxWidth);
        EXPECT_NEAR(size.width(), c.expected.width(), 0.5);
        // Word wrapping may take one line more than the plain division.
        EXPECT_GE(size.height(), c.expected.height() - 0.5);
        EXPECT_LE(size.height(), c.expected.height() + line + 0.5);
    }
}

TEST(InlineTextEditorTest, TheOwnersTextReplacesTheFieldsOnlyWhenItDiffers) {
    QGraphicsScene scene;
    std::vector<QString> edits;
    InlineTextEditorFields fields;
    fields.text = QStringLiteral("abc");
    fields.maxWidth = 500;
    fields.onTextEdited = [&edits](const QString& text) { edits.push_back(text); };
    auto* editor = new InlineTextEditor(fields);
    scene.addItem(editor);
    InlineTextView* field = editor->textView();

    QTextCursor cursor = field->textCursor();
    cursor.setPosition(1);
    field->setTextCursor(cursor);
    editor->rebuild(fields);
    EXPECT_EQ(field->textCursor().position(), 1) << "the same text leaves the caret";

    fields.text = QStringLiteral("something longer than before");
    const QSizeF before = editor->size();
    editor->rebuild(fields);
    EXPECT_EQ(field->toPlainText(), fields.text);
    EXPECT_GT(editor->size().width(), before.width()) << "the editor follows the new text";
    EXPECT_TRUE(edits.empty()) << "no echo of the owner's own changes";

    field->insertPlainText(QStringLiteral("!"));
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0], field->toPlainText());
}

} // namespace
} // namespace lumadex
