// The custom colour picker shown inline (the colours panel's card): every drag step and
// committed hex text writes at once, each drag's release and each commit is one undo step, and
// "Apply" reports the colour and asks the host to dismiss it.
#include "editor/annotation-toolbar/AnnotationCustomColorPicker.h"
#include "editor/annotation-toolbar/CustomColorFields.h"
#include "editor/backdrop/CustomColorPickerPopover.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace lumadex::test {
namespace {

struct Host {
    CodableColor color{0.2, 0.4, 0.6, 1};
    int writes = 0;
    int commits = 0;
    int dismissals = 0;
    std::vector<CodableColor> applied;
};

TEST(InlineCustomColorPickerTest, EachGestureIsOneUndoStepAndApplyDismisses) {
    Host host;
    CustomColorPickerPopover popover(
        Binding<CodableColor>{[&] { return host.color; },
                              [&](const CodableColor& c) {
                                  host.color = c;
                                  ++host.writes;
                              },
                              [&] { ++host.commits; }},
        [&] { ++host.dismissals; }, [&](const CodableColor& c) { host.applied.push_back(c); },
        nullptr);
    popover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popover));
    AnnotationCustomColorPicker* picker = popover.picker();

    QWidget* square = picker->saturationBrightnessField();
    QTest::mousePress(square, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(square, QPoint(20, 20));
    QTest::mouseMove(square, QPoint(40, 30));
    EXPECT_EQ(host.writes, 3) << "every step writes at once";
    EXPECT_EQ(host.commits, 0) << "no undo step while the button is down";
    QTest::mouseRelease(square, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(host.commits, 1);

    QTest::mouseClick(picker->hueBar(), Qt::LeftButton);
    EXPECT_EQ(host.commits, 2) << "a click on the hue bar is a gesture of its own";

    picker->hexField()->setText(QStringLiteral("zz"));
    QTest::keyClick(picker->hexField(), Qt::Key_Return);
    EXPECT_EQ(host.commits, 2) << "a refused text writes nothing";
    picker->hexField()->setText(QStringLiteral("#FF8800"));
    QTest::keyClick(picker->hexField(), Qt::Key_Return);
    EXPECT_EQ(host.color, (CodableColor{1, 136 / 255.0, 0, 1}));
    EXPECT_EQ(host.commits, 3);

    QTest::mouseClick(picker->applyButton(), Qt::LeftButton);
    EXPECT_EQ(host.applied, std::vector<CodableColor>{host.color});
    EXPECT_EQ(host.dismissals, 1);
    EXPECT_EQ(host.commits, 3) << "Apply after committed gestures adds no undo step";
}

} // namespace
} // namespace lumadex::test
