// The save-theme sheet as the bottom toolbar presents it over a real editor: the name check as
// the user types, a save that applies the theme, a refused save that keeps the sheet open, the
// previews' values, and a second process that finds the theme and the edit's style again.
#include "editor/frames-themes/SaveThemeSheet.h"
#include "EditorFixture.h"
#include "editor/core/HistoryManager.h"
#include "editor/frames-themes/ThemeStorageService.h"
#include "editor/frames-themes/ThemeViewModel.h"
#include "editor/window/ResponsiveBottomToolbarView.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace lumadex::test {
namespace {

constexpr const char* childDefaultsVariable = "LUMADEX_THEME_CHILD_DEFAULTS";

// The second process: the stored theme names in order and the backdrop a new edit starts with.
TEST(SaveThemeSheetChild, PrintsTheThemesAndTheRememberedBackdrop) {
    const QString path = qEnvironmentVariable(childDefaultsVariable);
    if (path.isEmpty()) {
        GTEST_SKIP() << "run by SaveThemeSheetTest.ASavedThemeIsThereAfterARestart";
    }
    UserDefaults defaults(path);
    for (const Theme& theme : ThemeStorageService(defaults).loadThemes()) {
        std::printf("THEME %s\n", qPrintable(theme.name));
    }
    EditorServices services;
    services.userDefaults = &defaults;
    EditorViewModel editor(std::move(services));
    editor.loadCapture(screenshotImage(), QRectF(0, 0, 40, 30), QDateTime::currentDateTime());
    const std::optional<CodableColor> color = editor.backdrop().solidColor;
    std::printf("BACKDROP %.2f %.2f %.2f\n", color ? color->red : -1, color ? color->green : -1,
                color ? color->blue : -1);
}

class SaveThemeSheetTest : public EditorFixture {
protected:
    SaveThemeSheet* openSheet() {
        SaveThemeSheet* sheet = toolbar.showSaveThemeSheet();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
        return sheet;
    }
    static void type(SaveThemeSheet* sheet, const QString& text) {
        sheet->nameField()->clear();
        QTest::keyClicks(sheet->nameField(), text);
    }
    int undoSteps() const { return static_cast<int>(editor->historyManager().undoStack().size()); }

    std::unique_ptr<EditorViewModel> editor = loadedEditor();
    ResponsiveBottomToolbarView toolbar{*editor};
};

TEST_F(SaveThemeSheetTest, TheNameIsCheckedAsTheUserTypes) {
    QAction* entry = nullptr;
    for (QAction* action : toolbar.moreToolsMenu().actions()) {
        entry = action->text() == QStringLiteral("Save Theme") ? action : entry;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());

    toolbar.show();
    SaveThemeSheet* sheet = openSheet();
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(sheet->nameField()->text().isEmpty());
    struct Case {
        QString name;
        bool taken;
        bool canSave;
    };
    const Case cases[] = {
        {QString(), false, false},
        {QStringLiteral("   "), false, false},
        {QStringLiteral("Dark Mode"), true, false},
        {QStringLiteral("dark mode"), true, false},
        {QStringLiteral("  Dark Mode  "), true, false},
        {QStringLiteral("Darker"), false, true},
    };
    for (const Case& c : cases) {
        type(sheet, c.name);
        EXPECT_EQ(sheet->takenWarning()->isVisible(), c.taken) << c.name.toStdString();
        EXPECT_EQ(sheet->saveButton()->isEnabled(), c.canSave) << c.name.toStdString();
    }
    // Return with the button disabled does nothing; Escape closes without saving.
    type(sheet, QStringLiteral("Clean"));
    QTest::keyClick(sheet->nameField(), Qt::Key_Return);
    EXPECT_TRUE(sheet->isVisible());
    QTest::keyClick(sheet->nameField(), Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(toolbar.themeVM().userThemes().empty());
}

TEST_F(SaveThemeSheetTest, ASavedThemeIsAppliedAndARefusedOneKeepsTheSheetOpen) {
    editor->setFrameStyle(FrameStyle::stack2);
    MockupSettings mockup = editor->mockup();
    mockup.cornerRadius = 24;
    editor->setMockup(mockup);
    toolbar.show();
    const int before = undoSteps();
    SaveThemeSheet* sheet = openSheet();
    EXPECT_EQ(SaveThemeSheet::frameSymbolName(editor->frameStyle()),
              QStringLiteral("square.stack.3d.up"));
    type(sheet, QStringLiteral("  Alpha  "));
    QTest::keyClick(sheet->nameField(), Qt::Key_Return);
    EXPECT_FALSE(sheet->isVisible());
    ASSERT_TRUE(editor->currentTheme());
    EXPECT_EQ(editor->currentTheme()->name, QStringLiteral("Alpha"));
    EXPECT_EQ(editor->currentTheme()->frameStyle, FrameStyle::stack2);
    EXPECT_EQ(editor->frameStyle(), FrameStyle::stack2);
    EXPECT_EQ(undoSteps(), before + 1);

    // Another store saves a markup name meanwhile: this sheet's check passes, the store refuses;
    // the sheet stays open with the store's message as plain text and the name kept.
    const QString markup = QStringLiteral("<b>x</b>");
    ThemeStorageService other(defaults);
    Theme elsewhere = *editor->currentTheme();
    elsewhere.name = markup;
    ASSERT_TRUE(other.saveTheme(elsewhere));
    SaveThemeSheet* second = openSheet();
    type(second, markup);
    ASSERT_TRUE(second->saveButton()->isEnabled());
    QTest::mouseClick(second->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->nameField()->text(), markup);
    EXPECT_TRUE(second->errorLabel()->isVisible());
    EXPECT_EQ(second->errorLabel()->text(), QStringLiteral("Theme name already exists: ") + markup);
    EXPECT_EQ(second->errorLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(editor->currentTheme()->name, QStringLiteral("Alpha"));
    second->reject();
}

TEST_F(SaveThemeSheetTest, TheBackdropSwatchFollowsTheBackdropType) {
    BackdropSettings backdrop;
    backdrop.type = BackdropType::solid;
    backdrop.solidColor.reset();
    EXPECT_EQ(SaveThemeSheet::backdropSwatchColor(backdrop), QColor(Qt::gray));
    backdrop.solidColor = CodableColor{1, 0, 0, 1};
    EXPECT_EQ(SaveThemeSheet::backdropSwatchColor(backdrop), QColor(Qt::red));
    backdrop.type = BackdropType::gradient;
    EXPECT_EQ(SaveThemeSheet::backdropSwatchColor(backdrop), QColor::fromRgbF(0, 0, 1, 0.5F));
    backdrop.type = BackdropType::none;
    EXPECT_EQ(SaveThemeSheet::backdropSwatchColor(backdrop).alpha(), 0);
}

TEST_F(SaveThemeSheetTest, ASavedThemeIsThereAfterARestart) {
    BackdropSettings backdrop = editor->backdrop();
    backdrop.type = BackdropType::solid;
    backdrop.solidColor = CodableColor{0.1, 0.7, 0.3, 1};
    editor->setBackdrop(backdrop);
    toolbar.show();
    for (const QString name : {QStringLiteral("Alpha"), QStringLiteral("Beta")}) {
        SaveThemeSheet* sheet = openSheet();
        type(sheet, name);
        QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
        ASSERT_FALSE(sheet->isVisible());
    }
    // The edit's style reaches the defaults after its short pause.
    QTest::qWait(800);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childDefaultsVariable, defaults.filePath());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=SaveThemeSheetChild.PrintsTheThemesAndTheRememberedBackdrop"});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    QStringList lines;
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("THEME ") || line.startsWith("BACKDROP ")) {
            lines.append(line);
        }
    }
    EXPECT_EQ(lines, (QStringList{QStringLiteral("THEME Alpha"), QStringLiteral("THEME Beta"),
                                  QStringLiteral("BACKDROP 0.10 0.70 0.30")}));
}

} // namespace
} // namespace lumadex::test
