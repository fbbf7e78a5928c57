// The text box typed in place, against the real annotation view model: a click with the text
// tool opens a focused editor, Return, Escape and every other way out of the editor store what
// was typed (a blank text deletes the box), the box grows while typing and never shrinks, the
// corner handles and rotation handle resize and turn it, and pastes arrive as plain text.
#include "MenuProbe.h"
#include "PlacedViewHarness.h"
#include "RenderProbe.h"

#include "editor/annotation-toolbar/AnnotationRotationControlPoint.h"
#include "editor/annotation-views/EditHintLabel.h"
#include "editor/annotation-views/InlineTextEditor.h"
#include "editor/annotation-views/TextAnnotationView.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMimeData>
#include <QStyleHints>

namespace lumadex {
namespace {

using test::menuItem;
using test::menuTitles;

TextAnnotation textBox(QRectF bounds, QString text = {}, double rotation = 0) {
    TextAnnotation box;
    box.id = test::placedId(7);
    box.bounds = bounds;
    box.text = std::move(text);
    box.color = test::ink;
    box.rotation = rotation;
    return box;
}

class TextViewTest : public test::PlacedViewTest {
protected:
    void SetUp() override {
        PlacedViewTest::SetUp();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    // The box a click with the text tool makes, and its view as the canvas builds it.
    TextAnnotationView* clickWithTextTool(QPointF at) {
        model->selectTool(AnnotationTool::text);
        const AnyAnnotation made = model->createTextAnnotation(at);
        id = made.id();
        placed = follow(*made.as<TextAnnotation>(), true);
        turnEventLoop(); // the editor's focus request
        return placed;
    }
    // A box already in the layer, not newly created.
    TextAnnotationView* placeBox(const TextAnnotation& box, bool selected) {
        id = box.id;
        placed = place(box, selected);
        return placed;
    }
    // The view kept rebuilt from the model, as the canvas layer does, also when the model
    // names it newly created.
    TextAnnotationView* follow(const TextAnnotation& box, bool selected) {
        auto* made = binding.makeView(box, selected);
        scene.addItem(made);
        const QUuid id = box.id;
        const auto rebuild = [this, made, id] {
            if (const TextAnnotation* stored = find<TextAnnotation>(id)) {
                binding.rebuild(*made, *stored, selectedId() == id);
            }
        };
        QObject::connect(model.get(), &AnnotationViewModel::annotationsChanged, &context, rebuild);
        QObject::connect(model.get(), &AnnotationViewModel::selectedAnnotationChanged, &context,
                         rebuild);
        QObject::connect(model.get(), &AnnotationViewModel::newlyCreatedTextAnnotationIdChanged,
                         &context, rebuild);
        return made;
    }

    // An empty layer and canvas for the next case of a table.
    void startOver() {
        QObject::disconnect(model.get(), nullptr, &context, nullptr);
        model->replaceAllAnnotations({});
        scene.clear();
    }

    InlineTextView* field() const {
        return placed->editor() != nullptr ? placed->editor()->textView() : nullptr;
    }
    void type(const QString& text) { QTest::keyClicks(field(), text); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(field(), key, modifiers);
    }
    TextAnnotation box() const { return stored<TextAnnotation>(id); }
    bool isPlaced() const { return find<TextAnnotation>(id) != nullptr; }
    void doubleClick(QPointF at) {
        press(at);
        release(at);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::NoModifier);
        release(at);
    }
    static void waitOutDoubleClick() {
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }

    TextAnnotationView* placed = nullptr;
    QUuid id; // the box under test
};

TEST_F(TextViewTest, AClickWithTheTextToolOpensAFocusedEditorAtLeastAsBigAsTheBox) {
    clickWithTextTool({100, 100});
    ASSERT_NE(placed->editor(), nullptr);
    EXPECT_TRUE(placed->isEditing());
    EXPECT_TRUE(field()->hasFocus());
    EXPECT_GE(placed->editor()->size().width(), 150);
    EXPECT_GE(placed->editor()->size().height(), 40);
    EXPECT_TRUE(model->isTextEditing());
    EXPECT_EQ(model->newlyCreatedTextAnnotationId(), std::nullopt)
        << "cleared, so the editor does not reopen by itself";
    EXPECT_EQ(placed->handle(TextCorner::topLeft), nullptr) << "no handles while editing";
}

TEST_F(TextViewTest, ReturnAndEscapeStoreTheTextAsTypedAndABlankTextDeletesTheBox) {
    struct Case {
        const char* name;
        QString typed;
        Qt::Key key;
        std::optional<QString> stored; // none: the box is gone
    };
    const std::vector<Case> cases = {
        {"nothing typed", {}, Qt::Key_Return, std::nullopt},
        {"a word", QStringLiteral("Hello"), Qt::Key_Return, QStringLiteral("Hello")},
        {"a trailing space is kept", QStringLiteral("Hi "), Qt::Key_Return, QStringLiteral("Hi ")},
        {"only spaces", QStringLiteral("   "), Qt::Key_Return, std::nullopt},
        {"Escape stores like Return", QStringLiteral("word"), Qt::Key_Escape,
         QStringLiteral("word")},
        {"Escape on nothing deletes", {}, Qt::Key_Escape, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        clickWithTextTool({100, 100});
        type(c.typed);
        key(c.key);
        EXPECT_FALSE(placed->isEditing());
        EXPECT_FALSE(model->isTextEditing());
        if (c.stored) {
            ASSERT_TRUE(isPlaced());
            EXPECT_EQ(box().text, *c.stored);
            EXPECT_EQ(placed->editor(), nullptr);
        } else {
            EXPECT_FALSE(isPlaced());
        }
    }
}

TEST_F(TextViewTest, OnlySpacesAndLineBreaksDelete) {
    clickWithTextTool({100, 100});
    type(QStringLiteral(" "));
    key(Qt::Key_Return, Qt::ShiftModifier);
    type(QStringLiteral(" "));
    EXPECT_TRUE(placed->isEditing()) << "Shift+Return breaks the line instead of committing";
    EXPECT_EQ(placed->editingText(), QStringLiteral(" \n "));
    key(Qt::Key_Return);
    EXPECT_FALSE(isPlaced());
}

TEST_F(TextViewTest, ShiftReturnAddsALineAndTheBoxGrowsDownward) {
    clickWithTextTool({100, 100});
    type(QStringLiteral("one"));
    EXPECT_EQ(box().bounds, QRectF(100, 100, 150, 40)) << "one line fits the new box";
    key(Qt::Key_Return, Qt::ShiftModifier);
    type(QStringLiteral("two"));
    EXPECT_EQ(box().bounds.topLeft(), QPointF(100, 100));
    EXPECT_EQ(box().bounds.width(), 150);
    EXPECT_GT(box().bounds.height(), 40);
    EXPECT_GE(placed->editor()->size().height(), box().bounds.height());
    key(Qt::Key_Return);
    EXPECT_EQ(box().text, QStringLiteral("one\ntwo"));
}

TEST_F(TextViewTest, ALongLineWidensTheBoxToTheLimitThenWrapsAndDeletingNeverShrinks) {
    clickWithTextTool({20, 100});
    const double oneLine = box().bounds.height();
    type(QStringLiteral("The quick brown fox jumps over the lazy dog"));
    const QRectF widened = box().bounds;
    EXPECT_GT(widened.width(), 150);
    EXPECT_LT(widened.width(), 500);
    EXPECT_EQ(widened.height(), oneLine);
    type(QStringLiteral(" and keeps on running across the whole of the wide open field"));
    EXPECT_EQ(box().bounds.width(), 500) << "capped";
    EXPECT_GT(box().bounds.height(), oneLine) << "then wrapping downwards";
    EXPECT_EQ(box().bounds.topLeft(), QPointF(20, 100)) << "grows from its left edge";
    const QRectF grown = box().bounds;
    for (int i = 0; i < 40; ++i) {
        key(Qt::Key_Backspace);
    }
    EXPECT_EQ(box().bounds, grown) << "never shrinks through typing";
    EXPECT_EQ(box().text, QString()) << "the typed text arrives only at commit";
}

TEST_F(TextViewTest, TypedTextIsCommittedWhateverEndsTheEdit) {
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const std::vector<Case> cases = {
        {"a click elsewhere on the canvas",
         [this] {
             click({500, 500});
         }},
        {"another selection", [this] { model->selectAnnotation(std::nullopt); }},
        {"the view taken off the canvas", [this] { scene.removeItem(placed); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        clickWithTextTool({100, 100});
        type(QStringLiteral("kept"));
        c.leave();
        EXPECT_FALSE(placed->isEditing());
        EXPECT_FALSE(model->isTextEditing());
        EXPECT_EQ(box().text, QStringLiteral("kept"));
        if (placed->scene() == nullptr) {
            delete placed;
        }
    }
}

TEST_F(TextViewTest, APasteInsertsOnlyPlainCharacters) {
    clickWithTextTool({100, 100});
    auto* styled = new QMimeData;
    styled->setHtml(QStringLiteral("<b>bold</b> <i>move</i>"));
    styled->setText(QStringLiteral("bold move"));
    QGuiApplication::clipboard()->setMimeData(styled);
    field()->paste();
    EXPECT_EQ(placed->editingText(), QStringLiteral("bold move"));
    EXPECT_EQ(field()->document()->toHtml().contains(QStringLiteral("font-weight:700")), false);

    auto* picture = new QMimeData;
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    picture->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(picture);
    field()->paste();
    EXPECT_EQ(placed->editingText(), QStringLiteral("bold move")) << "an image pastes nothing";
}

TEST_F(TextViewTest, ReopeningPutsTheCaretAfterTheLastCharacter) {
    placeBox(textBox({100, 100, 200, 60}, QStringLiteral("Hello")), true);
    placed->beginEditing();
    turnEventLoop();
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(field()->hasFocus());
    EXPECT_EQ(field()->textCursor().position(), 5);
    EXPECT_FALSE(field()->textCursor().hasSelection());
    type(QStringLiteral("!"));
    key(Qt::Key_Return);
    EXPECT_EQ(box().text, QStringLiteral("Hello!"));
}

TEST_F(TextViewTest, ACornerResizeIsAppliedOnlyAboveFiftyByTwentyAndShiftKeepsTheRatio) {
    placeBox(textBox({100, 100, 200, 100}, QStringLiteral("box")), true);
    ASSERT_NE(placed->handle(TextCorner::bottomRight), nullptr);
    press({300, 200});
    EXPECT_TRUE(model->isResizingViaControlPoint());
    moveTo({150, 200});
    EXPECT_EQ(box().bounds, QRectF(100, 100, 200, 100)) << "50 × 100 is ignored";
    moveTo({151, 121});
    EXPECT_EQ(box().bounds, QRectF(100, 100, 51, 21)) << "51 × 21 is applied";
    release({151, 121});
    EXPECT_FALSE(model->isResizingViaControlPoint());

    model->updateAnnotation(textBox({100, 100, 200, 100}, QStringLiteral("box")));
    drag({300, 200}, {400, 210}, Qt::ShiftModifier);
    EXPECT_EQ(box().bounds, QRectF(100, 100, 220, 110)) << "2:1 kept from the top-left";

    model->updateAnnotation(textBox({100, 100, 200, 100}, QStringLiteral("box")));
    drag({100, 100}, {380, 260});
    EXPECT_EQ(box().bounds, QRectF(300, 200, 80, 60)) << "past the anchor the box flips";
}

TEST_F(TextViewTest, ARotatedBoxTurnsItsHandlesButNotItsHint) {
    placeBox(textBox({100, 100, 200, 100}, QStringLiteral("turned"), 90), true);
    const auto near = [](QPointF a, QPointF b) {
        return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
    };
    // Turned 90° clockwise about (200, 150): the top-left corner lands at (250, 50).
    EXPECT_TRUE(near(placed->handle(TextCorner::topLeft)->position(), {250, 50}));
    EXPECT_TRUE(near(placed->handle(TextCorner::bottomRight)->position(), {150, 250}));
    // The rotation handle: 34 above the top edge's middle, turned to the right side.
    EXPECT_TRUE(near(placed->rotationHandle()->position(), {284, 150}));
    ASSERT_NE(placed->hint(), nullptr);
    EXPECT_EQ(placed->hint()->center(), QPointF(200, 220)) << "20 below the unrotated box";
    EXPECT_EQ(placed->hint()->sceneTransform(), QTransform()) << "never turned";
    EXPECT_EQ(EditHintLabel::text(), QStringLiteral("Double-click to edit"));
}

TEST_F(TextViewTest, ASingleClickSelectsOnlyOnceNoSecondClickFollows) {
    placeBox(textBox({100, 100, 200, 100}, QStringLiteral("click me")), false);
    click({200, 150});
    EXPECT_EQ(selectedId(), std::nullopt) << "a second click may still follow";
    EXPECT_TRUE(QTest::qWaitFor([this] { return selectedId() == test::placedId(7); }))
        << "selected once the double-click interval has passed";
    EXPECT_FALSE(placed->isEditing());

    model->selectAnnotation(std::nullopt);
    doubleClick({200, 150});
    EXPECT_EQ(selectedId(), test::placedId(7));
    EXPECT_TRUE(placed->isEditing());
    turnEventLoop();
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("click me"));
    waitOutDoubleClick();
    EXPECT_TRUE(placed->isEditing()) << "the double click's release is no single click";
}

TEST_F(TextViewTest, EditOnAnUnselectedBoxSelectsItAndShowsTheEditor) {
    placeBox(textBox({100, 100, 200, 100}, QStringLiteral("menu")), false);
    QMenu menu;
    placed->populateContextMenu(menu);
    EXPECT_EQ(menuTitles(menu), (std::vector<QString>{"Bring to Front", "Send to Back", "-", "Edit",
                                                      "Delete", "Duplicate"}));
    menuItem(menu, QStringLiteral("Edit"))->trigger();
    EXPECT_EQ(selectedId(), test::placedId(7));
    EXPECT_NE(placed->editor(), nullptr);
    EXPECT_TRUE(model->isTextEditing());
}

TEST_F(TextViewTest, DuplicateAddsAnOffsetCopyUnderANewIdAsOneStep) {
    placeBox(textBox({100, 100, 200, 100}, QStringLiteral("twin")), true);
    QMenu menu;
    placed->populateContextMenu(menu);
    menuItem(menu, QStringLiteral("Duplicate"))->trigger();
    ASSERT_EQ(model->annotations().size(), 2u);
    const auto* copy = model->annotations()[1].as<TextAnnotation>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->id, test::placedId(7));
    EXPECT_EQ(copy->bounds, QRectF(120, 120, 200, 100));
    EXPECT_EQ(copy->text, QStringLiteral("twin"));
    EXPECT_EQ(box().bounds, QRectF(100, 100, 200, 100)) << "the original stays";
    EXPECT_EQ(selectedId(), copy->id);
    EXPECT_EQ(recorded(), 1u);
}

TEST(TextDisplayTest, TheTextIsDrawnByAlignmentInsideTheBoxTurnedWithIt) {
    struct Case {
        const char* name;
        TextAlignment alignment;
        double rotation;
        QString text;
        QRect inkWithin;  // every inked pixel lies here
        double peakAlpha; // the most opaque ink
    };
    // A 200 × 60 box at (100, 120); turned 90° it stands 60 wide and 200 high about (200, 150).
    const std::vector<Case> cases = {
        {"leading", TextAlignment::leading, 0, QStringLiteral("Hi"), {100, 120, 60, 60}, 1},
        {"trailing", TextAlignment::trailing, 0, QStringLiteral("Hi"), {240, 120, 61, 60}, 1},
        {"turned", TextAlignment::center, 90, QStringLiteral("Hi"), {170, 50, 61, 201}, 1},
        {"placeholder", TextAlignment::leading, 0, {}, {98, 120, 82, 60}, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextAnnotation box = textBox({100, 120, 200, 60}, c.text, c.rotation);
        box.fontSize = 24;
        box.alignment = c.alignment;
        auto* shown = new TextAnnotationView(box, false, {}, {}, 10, 500);
        const QImage image = test::renderItem(shown, {400, 300});
        const QRect ink = test::alphaBounds(image);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(c.inkWithin.contains(ink))
            << ink.x() << "," << ink.y() << " " << ink.width() << "×" << ink.height();
        double peak = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            for (int x = ink.left(); x <= ink.right(); ++x) {
                peak = std::max(peak, test::alphaAt(image, {x, y}));
            }
        }
        EXPECT_NEAR(peak, c.peakAlpha, 0.02);
        if (c.rotation == 90) {
            EXPECT_GT(ink.height(), ink.width()) << "the line stands upright";
        }
    }
}

TEST_F(TextViewTest, AccessibilityNamesTheBoxByIdAndText) {
    placeBox(textBox({100, 100, 200, 100}), false);
    EXPECT_EQ(placed->accessibilityIdentifier(),
              QStringLiteral("annotation.text.5B1C3E20-0D4A-4C2B-8E1F-000000000007"));
    EXPECT_EQ(placed->accessibilityLabel(), QStringLiteral("Text annotation "));
}

} // namespace
} // namespace lumadex
