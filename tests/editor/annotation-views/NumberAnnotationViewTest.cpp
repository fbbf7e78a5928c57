// Numbered markers against the real annotation view model: the digits' size by digit count and
// shrinking to fit, clicks on the disc only, the corner handle's diameter, the inline number
// editor's commit and refusal, and deleting, renumbering and duplicating from the menu.
#include "MenuProbe.h"
#include "PlacedViewHarness.h"
#include "RenderProbe.h"

#include "editor/annotation-views/InlineNumberEditor.h"
#include "editor/annotation-views/NumberAnnotationView.h"
#include "editor/annotation-views/NumberBadge.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleHints>

namespace lumadex {
namespace {

using test::menuItem;
using test::menuTitles;

NumberAnnotation marker(int n, std::int64_t number, QPointF center = {100, 100}, double size = 30) {
    NumberAnnotation badge;
    badge.id = test::placedId(n);
    badge.center = center;
    badge.number = number;
    badge.color = test::ink;
    badge.size = size;
    return badge;
}

TEST(NumberBadgeTest, DigitsAreSizedByTheirCountAndShrinkToFitWithoutWrapping) {
    struct Case {
        std::int64_t number;
        double expected;
    };
    const std::vector<Case> cases = {{7, 16.5}, {12, 14.025}, {100, 11.55}, {-5, 30 * 0.55 * 0.85}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_DOUBLE_EQ(numberFontSize(30, c.number), c.expected);
        EXPECT_DOUBLE_EQ(fittedNumberFontSize(30, c.number), c.expected) << "fits the disc";
    }

    // Eight digits on a 20-point disc: too wide at their size, drawn smaller, at most halved.
    const std::int64_t wide = 12345678;
    const double full = numberFontSize(20, wide);
    const double fitted = fittedNumberFontSize(20, wide);
    EXPECT_LT(fitted, full);
    EXPECT_GE(fitted, full / 2);
    // Drawn on one line: the white digits stay within one line's height of the centre.
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintNumberBadge(painter, {100, 100}, 20, Qt::blue, wide, fitted);
    painter.end();
    QRect white;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) > 200 && qRed(p) > 200 && qGreen(p) > 200) {
                white |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(white.isEmpty());
    EXPECT_LT(white.height(), fitted * 1.2) << "one line, never two";
    EXPECT_GT(white.width(), white.height()) << "the digits side by side";
}

TEST(NumberBadgeTest, ThePreviewUsesTheBaseSizeForEveryDigitCountAtEightyPercent) {
    NumberDrawingPreview preview({50, 50}, 123, Qt::blue, 30);
    EXPECT_DOUBLE_EQ(preview.fontSize(), 16.5);
    EXPECT_DOUBLE_EQ(preview.opacity(), 0.8);
    const QImage image = test::renderItem(new NumberDrawingPreview({50, 50}, 1, Qt::blue, 30));
    EXPECT_NEAR(test::alphaAt(image, {40, 50}), 0.8, test::oneStep);
}

class NumberViewTest : public test::PlacedViewTest {
protected:
    void SetUp() override {
        PlacedViewTest::SetUp();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }
    NumberAnnotationView* follow(const NumberAnnotation& badge, bool selected) {
        placed = place(badge, selected);
        const QUuid id = badge.id;
        QObject::connect(model.get(), &AnnotationViewModel::numberEditingStateChanged, &context,
                         [this, id] {
                             if (const auto* stored = find<NumberAnnotation>(id)) {
                                 binding.rebuild(*placed, *stored, selectedId() == id);
                             }
                         });
        return placed;
    }
    // Several markers in the layer, the view for the one with index `shown`.
    NumberAnnotationView* layer(std::vector<NumberAnnotation> markers, std::size_t shown) {
        std::vector<AnyAnnotation> all(markers.begin(), markers.end());
        model->replaceAllAnnotations(all);
        model->recalculateNextNumber();
        placed = binding.makeView(markers[shown], false);
        scene.addItem(placed);
        return placed;
    }
    std::vector<std::int64_t> numbers() const {
        std::vector<std::int64_t> out;
        for (const AnyAnnotation& annotation : model->annotations()) {
            out.push_back(annotation.as<NumberAnnotation>()->number);
        }
        return out;
    }
    void trigger(const char* title) {
        QMenu menu;
        placed->populateContextMenu(menu);
        QAction* item = menuItem(menu, QString::fromUtf8(title));
        ASSERT_NE(item, nullptr) << title;
        item->trigger();
    }
    NumberAnnotation badge() const { return stored<NumberAnnotation>(test::placedId(1)); }
    InlineNumberField* field() const {
        return placed->editor() != nullptr ? placed->editor()->field() : nullptr;
    }
    // Opens the editor the way a user does, then replaces its entry by typing.
    void enter(const QString& text) {
        QTest::keyClick(field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field(), Qt::Key_Backspace);
        QTest::keyClicks(field(), text);
    }
    static void waitOutDoubleClick() {
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }

    NumberAnnotationView* placed = nullptr;
};

TEST_F(NumberViewTest, OnlyTheDiscTakesClicks) {
    follow(marker(1, 4, {100, 100}, 40), false);
    click({117, 117}); // inside the square, 24 from the centre
    waitOutDoubleClick();
    EXPECT_EQ(selectedId(), std::nullopt);
    click({110, 105});
    EXPECT_TRUE(QTest::qWaitFor([this] { return selectedId() == test::placedId(1); }));
}

TEST_F(NumberViewTest, TheHandleSetsTheDiameterFromItsDistanceWithinTwentyToSixty) {
    follow(marker(1, 4, {100, 100}, 30), true);
    ASSERT_NE(placed->resizeHandle(), nullptr);
    EXPECT_EQ(placed->resizeHandle()->position(), QPointF(115, 115));
    EXPECT_NE(placed->hint(), nullptr);

    press({115, 115});
    release({115, 115});
    EXPECT_DOUBLE_EQ(badge().size, 30) << "a press without movement keeps the size";
    EXPECT_EQ(recorded(), 0u);

    struct Case {
        QPointF to;
        double size;
    };
    const std::vector<Case> cases = {{{116, 116}, 32}, {{100, 100}, 20}, {{400, 400}, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QPointF from = placed->resizeHandle()->position();
        press(from);
        EXPECT_TRUE(model->isResizingViaControlPoint()) << "during the drag";
        moveTo(c.to);
        release(c.to);
        EXPECT_NEAR(badge().size, c.size, 1e-9);
        EXPECT_FALSE(model->isResizingViaControlPoint());
    }
}

TEST_F(NumberViewTest, TheEditorCommitsAPositiveIntegerAndRefusesEverythingElse) {
    follow(marker(1, 3), true);
    trigger("Edit Number");
    turnEventLoop();
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(field()->hasFocus());
    EXPECT_EQ(field()->text(), QStringLiteral("3"));
    EXPECT_EQ(field()->objectName(), QStringLiteral("annotation.number.editor"));

    const QString refusal = QStringLiteral("Please enter a positive integer");
    const std::vector<QString> refused = {
        {}, "0", "-4", "abc", "1.5", " 7", QStringLiteral("12345678901234567890")};
    for (const QString& entry : refused) {
        SCOPED_TRACE(entry.toStdString());
        enter(entry);
        EXPECT_EQ(field()->text(), entry) << "shown as the model holds it";
        QTest::keyClick(field(), Qt::Key_Return);
        ASSERT_NE(placed->editor(), nullptr) << "the editor stays";
        EXPECT_EQ(model->numberEditingState().errorMessage, refusal);
        EXPECT_FALSE(placed->editor()->errorLabel()->isHidden());
        EXPECT_EQ(placed->editor()->errorLabel()->text(), refusal);
        QTest::keyClicks(field(), QStringLiteral("x"));
        EXPECT_EQ(model->numberEditingState().errorMessage, std::nullopt)
            << "the next keystroke clears it";
        EXPECT_TRUE(placed->editor()->errorLabel()->isHidden());
    }
    EXPECT_EQ(badge().number, 3);
    EXPECT_EQ(recorded(), 0u);

    enter(QStringLiteral("12"));
    EXPECT_EQ(field()->font().pixelSize(), 17) // 16.5 for one digit, at a whole pixel
        << "the committed number's size while typing";
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(badge().number, 12);
    EXPECT_EQ(recorded(), 1u);
    EXPECT_EQ(placed->editor(), nullptr);
    EXPECT_EQ(selectedId(), test::placedId(1)) << "still selected";
    EXPECT_DOUBLE_EQ(placed->displayedFontSize(), 14.025);
}

TEST_F(NumberViewTest, PlusSevenCommitsSevenAndTheSameNumberRecordsNothing) {
    struct Case {
        QString entry;
        std::int64_t number;
        std::size_t recorded;
    };
    const std::vector<Case> cases = {{"+7", 7, 1}, {"7", 7, 1}};
    follow(marker(1, 3), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        trigger("Edit Number");
        enter(c.entry);
        QTest::keyClick(field(), Qt::Key_Return);
        EXPECT_EQ(badge().number, c.number);
        EXPECT_EQ(recorded(), c.recorded);
        EXPECT_FALSE(model->numberEditingState().isEditing);
    }
}

TEST_F(NumberViewTest, EscapeAndCancelEndEditingAndLosingFocusDoesNeither) {
    follow(marker(1, 3), true);
    trigger("Edit Number");
    enter(QStringLiteral("9"));
    click({500, 500});
    EXPECT_TRUE(model->numberEditingState().isEditing) << "focus lost: still open";
    ASSERT_NE(placed->editor(), nullptr);
    QTest::keyClick(field(), Qt::Key_Escape);
    EXPECT_FALSE(model->numberEditingState().isEditing);
    EXPECT_EQ(placed->editor(), nullptr);
    EXPECT_EQ(badge().number, 3);

    trigger("Edit Number");
    enter(QStringLiteral("5"));
    placed->editor()->cancelButton()->click();
    EXPECT_FALSE(model->numberEditingState().isEditing);
    trigger("Edit Number");
    enter(QStringLiteral("5"));
    placed->editor()->doneButton()->click();
    EXPECT_EQ(badge().number, 5);
}

TEST_F(NumberViewTest, TheMenuDeletesRenumbersAndDuplicates) {
    follow(marker(1, 1), false);
    QMenu menu;
    placed->populateContextMenu(menu);
    EXPECT_EQ(menuTitles(menu),
              (std::vector<QString>{"Bring to Front", "Send to Back", "-", "Edit Number",
                                    "Renumber from here", "-", "Delete", "Delete and Renumber", "-",
                                    "Duplicate"}));

    struct Case {
        const char* item;
        std::vector<std::int64_t> before;
        std::size_t shown;
        std::vector<std::int64_t> after;
        std::int64_t nextNumber;
        std::size_t recorded;
    };
    const std::vector<Case> cases = {
        {"Delete and Renumber", {1, 2, 3}, 1, {1, 2}, 3, 2},
        {"Delete", {1, 2, 3}, 1, {1, 3}, 4, 1},
        {"Renumber from here", {1, 5, 9, 7}, 1, {1, 5, 7, 6}, 8, 2},
    };
    QObject::disconnect(model.get(), nullptr, &context, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        scene.clear();
        std::vector<NumberAnnotation> markers;
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            markers.push_back(marker(static_cast<int>(i + 1), c.before[i],
                                     {40.0 + 60 * static_cast<double>(i), 100}));
        }
        layer(markers, c.shown);
        trigger(c.item);
        EXPECT_EQ(numbers(), c.after);
        EXPECT_EQ(model->nextNumber(), c.nextNumber);
        EXPECT_EQ(recorded(), c.recorded);
    }

    // "Duplicate": a copy 30 right and 30 down with the next free number, selected, one step.
    scene.clear();
    layer({marker(1, 1), marker(2, 2, {200, 100})}, 0);
    trigger("Duplicate");
    ASSERT_EQ(model->annotations().size(), 3u);
    const auto* copy = model->annotations()[2].as<NumberAnnotation>();
    EXPECT_NE(copy->id, test::placedId(1));
    EXPECT_EQ(copy->center, QPointF(130, 130));
    EXPECT_EQ(copy->number, 3);
    EXPECT_EQ(model->nextNumber(), 4);
    EXPECT_EQ(numbers(), (std::vector<std::int64_t>{1, 2, 3})) << "the original stays";
    EXPECT_EQ(selectedId(), copy->id);
    EXPECT_EQ(recorded(), 1u);
}

TEST_F(NumberViewTest, WithoutDeleteWithRenumberBothDeletesUseDelete) {
    for (const char* item : {"Delete", "Delete and Renumber"}) {
        SCOPED_TRACE(item);
        model->replaceAllAnnotations({marker(1, 1), marker(2, 2), marker(3, 3)});
        NumberMarkerClosures markerClosures = binding.numberClosures(marker(2, 2));
        markerClosures.onDeleteWithRenumber = nullptr;
        NumberAnnotationView bare(marker(2, 2), false, binding.closures(marker(2, 2)), {},
                                  markerClosures, 10);
        QMenu menu;
        bare.populateContextMenu(menu);
        menuItem(menu, QString::fromUtf8(item))->trigger();
        EXPECT_EQ(layerIds(), (std::vector<QUuid>{test::placedId(1), test::placedId(3)}));
        EXPECT_EQ(model->annotations()[1].as<NumberAnnotation>()->number, 3) << "not renumbered";
    }
}

TEST_F(NumberViewTest, AccessibilityNamesTheMarkerByNumberAndId) {
    follow(marker(1, 42), false);
    EXPECT_EQ(placed->accessibilityLabel(), QStringLiteral("Number annotation 42"));
    EXPECT_EQ(placed->accessibilityIdentifier(),
              QStringLiteral("annotation.number.5B1C3E20-0D4A-4C2B-8E1F-000000000001"));
}

} // namespace
} // namespace lumadex
