// The right-hand panel at three widths, its one open section and the headers' summaries and
// chevrons, over a real editor view model.
#include "EditorFixture.h"
#include "editor/core/LayoutManagers.h"
#include "editor/window/ResponsiveCollapsiblePanelView.h"
#include "editor/window/RightPanelView.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace lumadex::test {
namespace {

class RightPanelTest : public EditorFixture {
protected:
    void SetUp() override {
        panel = std::make_unique<RightPanelView>(*editor);
        panel->resize(300, 600);
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }
    QLabel* part(RightPanelSection section, const char* name) const {
        return panel->section(section).header()->findChild<QLabel*>(QString::fromLatin1(name));
    }
    void toggle(RightPanelSection section) {
        QTest::mouseClick(panel->section(section).header(), Qt::LeftButton);
        nextTurn();
    }

    std::unique_ptr<EditorViewModel> editor = makeEditor();
    std::unique_ptr<RightPanelView> panel;
};

TEST_F(RightPanelTest, TheWidthChoosesMeasurementsAndHidesTextsBelow200) {
    struct Case {
        int width;
        LayoutMode mode;
        int spacing;
        std::optional<double> titlePoints;
        std::optional<double> summaryPoints;
    };
    const Case cases[] = {
        {300, LayoutMode::full, 16, 13.0, 12.0},
        {240, LayoutMode::compact, 12, 12.0, 11.0},
        {199, LayoutMode::minimal, 8, std::nullopt, std::nullopt},
    };
    editor->setExpandedPanel(std::nullopt);
    nextTurn();
    for (const Case& c : cases) {
        panel->resize(c.width, 600);
        nextTurn();
        EXPECT_EQ(panel->layoutManager().currentMode(), c.mode) << c.width;
        EXPECT_EQ(panel->layoutManager().availableWidth(), c.width);
        EXPECT_EQ(panel->sectionStack().spacing(), c.spacing) << c.width;
        EXPECT_EQ(panel->sectionStack().contentsMargins(),
                  QMargins(c.spacing, c.spacing, c.spacing, c.spacing));
        for (RightPanelSection section : allRightPanelSections) {
            QLabel* title = part(section, "title");
            QLabel* summary = part(section, "summary");
            EXPECT_EQ(title->isVisible(), c.titlePoints.has_value()) << c.width;
            EXPECT_EQ(summary->isVisible(), c.summaryPoints.has_value()) << c.width;
            if (c.titlePoints) {
                EXPECT_EQ(title->font().pointSizeF(), *c.titlePoints);
                EXPECT_EQ(summary->font().pointSizeF(), *c.summaryPoints);
            }
            EXPECT_TRUE(part(section, "chevron")->isVisible());
        }
    }
}

TEST_F(RightPanelTest, OneSectionOpensAtATimeWithoutSummaryAndWithADownChevron) {
    EXPECT_EQ(editor->expandedPanel(), RightPanelSection::backdrop) << "the editor's start";
    toggle(RightPanelSection::mockup);
    EXPECT_EQ(editor->expandedPanel(), RightPanelSection::mockup);
    for (RightPanelSection section : allRightPanelSections) {
        const bool open = section == RightPanelSection::mockup;
        EXPECT_EQ(panel->section(section).isExpanded(), open);
        EXPECT_EQ(panel->section(section).content() != nullptr, open);
        EXPECT_EQ(part(section, "summary")->isVisible(), !open);
        EXPECT_EQ(part(section, "chevron")->property("symbol").toString(),
                  open ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"));
    }
    toggle(RightPanelSection::mockup);
    EXPECT_EQ(editor->expandedPanel(), std::nullopt);
    for (RightPanelSection section : allRightPanelSections) {
        EXPECT_FALSE(panel->section(section).isExpanded());
    }
}

TEST_F(RightPanelTest, SummariesFollowTheEdit) {
    EXPECT_EQ(panel->objectName(), QStringLiteral("editor.rightPanel"));
    MockupSettings mockup = editor->mockup();
    mockup.cornerRadius = 7.9;
    mockup.shadowEnabled = false;
    editor->setMockup(mockup);
    editor->setFrameStyle(FrameStyle::stack2);
    nextTurn();
    EXPECT_EQ(part(RightPanelSection::mockup, "summary")->text(),
              QStringLiteral("7pt \u2022 No Shadow"));
    EXPECT_EQ(part(RightPanelSection::frame, "summary")->text(), QStringLiteral("Stack 2"));
    EXPECT_EQ(part(RightPanelSection::watermark, "title")->text(), QStringLiteral("Watermark"));
}

} // namespace
} // namespace lumadex::test
