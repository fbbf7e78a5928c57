// The sensitive-pattern screen and its edit sheet on the offscreen platform, driven by clicks and
// keys: rows follow the model, the sheet opens, validates and closes as the user acts, and store
// failures reach the "Error" alert.
#include "redaction/CustomPatternSettingsView.h"

#include "redaction/CustomPatternSettingsViewModel.h"
#include "redaction/PatternEditSheet.h"
#include "redaction/PatternRows.h"

#include "QtPrinters.h"
#include "RedactionTestDoubles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

class CustomPatternSettingsViewTest : public testing::Test {
protected:
    std::shared_ptr<test::MemoryPatternStorage> store =
        std::make_shared<test::MemoryPatternStorage>();

    std::unique_ptr<CustomPatternSettingsView> view(bool header = false, bool fixed = false) {
        auto made = std::make_unique<CustomPatternSettingsView>(header, fixed, nullptr, [this] {
            return std::make_unique<CustomPatternSettingsViewModel>(store);
        });
        made->resize(480, 560);
        made->show();
        return made;
    }

    static std::vector<CustomPatternRow*> customRows(const QWidget& screen) {
        std::vector<CustomPatternRow*> rows;
        for (CustomPatternRow* row : screen.findChildren<CustomPatternRow*>()) {
            if (row->isVisible()) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    static bool showsEmptyState(const QWidget& screen) {
        const auto* empty = screen.findChild<QWidget*>("redaction.patternSettings.empty");
        return empty != nullptr && empty->isVisible();
    }

    static PatternEditSheet& openSheet(const CustomPatternSettingsView& screen) {
        PatternEditSheet* sheet = screen.sheet();
        EXPECT_TRUE(sheet && sheet->isVisible());
        // Shortcuts reach the active window only.
        sheet->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
        return *sheet;
    }
};

TEST_F(CustomPatternSettingsViewTest, UseOnAnExampleOpensTheSheetFilledInAddMode) {
    auto screen = view();
    ExamplePatternRow* mac = nullptr;
    for (ExamplePatternRow* row : screen->findChildren<ExamplePatternRow*>()) {
        if (row->example().name == "MAC Address") {
            mac = row;
        }
    }
    ASSERT_NE(mac, nullptr);
    QTest::mouseClick(mac->useButton(), Qt::LeftButton);

    PatternEditSheet& sheet = openSheet(*screen);
    EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet.size(), QSize(400, 360));
    EXPECT_EQ(sheet.nameField()->text(), "MAC Address");
    EXPECT_EQ(sheet.regexField()->text(), mac->example().regex);
    EXPECT_EQ(sheet.descriptionField()->text(), "Matches MAC addresses");
    EXPECT_EQ(sheet.confirmButton()->text(), "Add");
    EXPECT_TRUE(sheet.confirmButton()->isEnabled());
    EXPECT_EQ(sheet.validationLine()->text(), "Valid regex pattern");
}

TEST_F(CustomPatternSettingsViewTest, TheConfirmButtonFollowsTypingAndEscapeSavesNothing) {
    auto screen = view();
    QTest::mouseClick(screen->findChild<QPushButton*>("addPattern"), Qt::LeftButton);
    PatternEditSheet& sheet = openSheet(*screen);
    EXPECT_FALSE(sheet.validationLine()->isVisible()) << "no verdict on an empty field";
    EXPECT_FALSE(sheet.confirmButton()->isEnabled());

    QTest::keyClicks(sheet.nameField(), "Ticket");
    EXPECT_FALSE(sheet.confirmButton()->isEnabled());
    QTest::keyClicks(sheet.regexField(), "(ab");
    EXPECT_EQ(sheet.validationLine()->text(), "Invalid regex pattern");
    EXPECT_FALSE(sheet.confirmButton()->isEnabled());
    QTest::keyClick(sheet.regexField(), Qt::Key_Backspace);
    QTest::keyClick(sheet.regexField(), Qt::Key_Backspace);
    QTest::keyClicks(sheet.regexField(), "+)+");
    EXPECT_EQ(sheet.validationLine()->text(), "Pattern is unsafe or too complex");
    EXPECT_FALSE(sheet.confirmButton()->isEnabled());
    sheet.regexField()->selectAll();
    QTest::keyClicks(sheet.regexField(), "TCK-\\d{6}");
    EXPECT_EQ(sheet.validationLine()->text(), "Valid regex pattern");
    EXPECT_TRUE(sheet.confirmButton()->isEnabled());
    // Return alone confirms nothing.
    QTest::keyClick(sheet.regexField(), Qt::Key_Return);
    EXPECT_TRUE(sheet.isVisible());

    QTest::keyClick(sheet.regexField(), Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_FALSE(screen->viewModel().showAddEditSheet());
    EXPECT_TRUE(store->patterns.empty());
    EXPECT_EQ(store->changes, 0);
}

TEST_F(CustomPatternSettingsViewTest, AddingTheFirstAndDeletingTheLastSwapsTheEmptyState) {
    auto screen = view();
    EXPECT_TRUE(showsEmptyState(*screen));
    EXPECT_TRUE(customRows(*screen).empty());

    QTest::mouseClick(screen->findChild<QPushButton*>("addPattern"), Qt::LeftButton);
    PatternEditSheet& sheet = openSheet(*screen);
    EXPECT_EQ(sheet.confirmButton()->text(), "Add");
    QTest::keyClicks(sheet.nameField(), "Ticket");
    QTest::keyClicks(sheet.regexField(), " TCK-\\d{6} ");
    QTest::keyClick(sheet.regexField(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(sheet.isVisible()) << "Ctrl+Return confirms and the sheet closes";
    ASSERT_EQ(store->patterns.size(), 1u);
    EXPECT_EQ(store->patterns[0].regex, "TCK-\\d{6}");

    QCoreApplication::processEvents();
    EXPECT_FALSE(showsEmptyState(*screen));
    const auto rows = customRows(*screen);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->detailLabel()->fullText(), "TCK-\\d{6}");

    QTest::mouseClick(rows[0]->deleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(store->patterns.empty());
    EXPECT_TRUE(customRows(*screen).empty());
    EXPECT_TRUE(showsEmptyState(*screen));
}

TEST_F(CustomPatternSettingsViewTest, EditingADisabledPatternKeepsItOffAndInPlace) {
    store->patterns = {test::customPattern("A\\d"), test::customPattern("B\\d", false),
                       test::customPattern("C\\d")};
    auto screen = view();
    auto rows = customRows(*screen);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[1]->toggle()->isChecked());
    QTest::mouseClick(rows[1]->editButton(), Qt::LeftButton);
    PatternEditSheet& sheet = openSheet(*screen);
    EXPECT_EQ(sheet.confirmButton()->text(), "Save");
    EXPECT_EQ(sheet.regexField()->text(), "B\\d");
    QTest::keyClicks(sheet.regexField(), "{2}");
    QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());

    ASSERT_EQ(store->patterns.size(), 3u);
    EXPECT_EQ(store->patterns[1].regex, "B\\d{2}");
    EXPECT_FALSE(store->patterns[1].isEnabled);
    QCoreApplication::processEvents();
    rows = customRows(*screen);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->detailLabel()->fullText(), "B\\d{2}");
    EXPECT_FALSE(rows[1]->toggle()->isChecked());
}

TEST_F(CustomPatternSettingsViewTest, FailedStoreCallsKeepWhatTheModelHoldsAndShowTheAlert) {
    store->patterns = {test::customPattern("A\\d")};
    auto screen = view();
    store->failing = true;

    QTest::mouseClick(customRows(*screen)[0]->toggle(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(customRows(*screen).size(), 1u);
    EXPECT_FALSE(customRows(*screen)[0]->toggle()->isChecked()) << "the switch stays flipped";
    QMessageBox* alert = screen->alert();
    ASSERT_TRUE(alert && alert->isVisible());
    EXPECT_EQ(alert->windowTitle(), "Error");
    EXPECT_TRUE(alert->text().startsWith("Failed to update pattern: "));
    EXPECT_EQ(alert->textFormat(), Qt::PlainText);
    alert->buttons().front()->click();
    EXPECT_FALSE(screen->viewModel().showError());

    QTest::mouseClick(customRows(*screen)[0]->deleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(customRows(*screen).size(), 1u) << "a refused deletion keeps the row";
    ASSERT_TRUE(screen->alert() && screen->alert()->isVisible());
    EXPECT_TRUE(screen->alert()->text().startsWith("Failed to delete pattern: "));
    screen->alert()->buttons().front()->click();

    // A failed save keeps the sheet open with the input, the alert over it.
    QTest::mouseClick(screen->findChild<QPushButton*>("addPattern"), Qt::LeftButton);
    PatternEditSheet& sheet = openSheet(*screen);
    QTest::keyClicks(sheet.nameField(), "Ticket");
    QTest::keyClicks(sheet.regexField(), "T\\d");
    QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.nameField()->text(), "Ticket");
    ASSERT_TRUE(screen->alert());
    EXPECT_TRUE(screen->alert()->text().startsWith("Failed to save pattern: "));
    EXPECT_EQ(screen->alert()->parentWidget(), &sheet);
}

TEST_F(CustomPatternSettingsViewTest, BuiltInSwitchesFlipOnTheScreenAndNamesStayPlainText) {
    store->patterns = {test::customPattern(QStringLiteral("<b>bold</b>"))};
    auto screen = view();
    const auto builtIn = screen->findChildren<BuiltInPatternRow*>();
    ASSERT_EQ(builtIn.size(), 6u);
    QTest::mouseClick(builtIn[2]->toggle(), Qt::LeftButton);
    EXPECT_FALSE(builtIn[2]->toggle()->isChecked());
    EXPECT_FALSE(screen->viewModel().isBuiltInEnabled(builtIn[2]->pattern().id));
    EXPECT_EQ(store->changes, 0);

    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }
    EXPECT_EQ(symbolForType(SensitiveInfoType::ipv4), symbolForType(SensitiveInfoType::ipv6));
}

TEST_F(CustomPatternSettingsViewTest, AnEmbeddedViewHasNoHeaderAndTheFixedOneIsItsOwnPanel) {
    auto embedded = view(false, false);
    EXPECT_EQ(embedded->findChild<QWidget*>("redaction.patternSettings.header"), nullptr);
    embedded->resize(600, 400);
    EXPECT_EQ(embedded->size(), QSize(600, 400));

    auto panel = view(true, true);
    EXPECT_EQ(panel->size(), CustomPatternSettingsView::fixedWindowSize);
    ASSERT_NE(panel->findChild<QWidget*>("redaction.patternSettings.header"), nullptr);
    QTest::mouseClick(panel->findChild<QToolButton*>("close"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible()) << "its close button closes the window that shows it";
}

TEST_F(CustomPatternSettingsViewTest, ALongExpressionStaysOnOneLineElidedInTheMiddle) {
    const QString longRegex = QStringLiteral("START") + QString(200, u'x') + QStringLiteral("END");
    store->patterns = {test::customPattern(longRegex)};
    auto screen = view();
    QCoreApplication::processEvents();
    const QLabel* detail = customRows(*screen)[0]->detailLabel();
    EXPECT_TRUE(detail->text().startsWith("START"));
    EXPECT_TRUE(detail->text().endsWith("END"));
    EXPECT_TRUE(detail->text().contains(QChar(0x2026)));
    EXPECT_LE(detail->sizeHint().height(), detail->fontMetrics().height() + 4);
}

} // namespace
} // namespace lumadex
