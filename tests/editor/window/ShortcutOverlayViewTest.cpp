#include "QtPrinters.h"

#include "TempDir.h"
#include "editor/annotation-editing/ShortcutHintManager.h"
#include "editor/core/EditorViewModel.h"
#include "editor/window/EditorView.h"
#include "editor/window/ShortcutOverlayView.h"
#include "platform/UserDefaults.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

QStringList texts(const QWidget& root, const QString& name) {
    QStringList found;
    for (const QLabel* label : root.findChildren<QLabel*>(name)) {
        found << label->text();
    }
    return found;
}

QStringList sectionTitles(const ShortcutOverlayView& overlay) {
    QStringList titles;
    for (const auto* section : overlay.findChildren<ShortcutCategorySection*>()) {
        titles << section->findChild<QLabel*>(QStringLiteral("title"))->text();
    }
    return titles;
}

// The editor's root view in a window, its cheat sheet driven by the editor's own keys.
class ShortcutOverlayViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        viewModel = std::make_shared<EditorViewModel>(EditorServices{.userDefaults = &defaults});
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new EditorView(viewModel, {}, {.layout = &layoutManager});
        layout->addWidget(view);
        window.resize(1100, 700);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        viewModel->setIsAnnotationMode(true);
    }
    ShortcutOverlayView& overlay() const { return view->shortcutOverlay(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    WindowLayoutManager layoutManager;
    std::shared_ptr<EditorViewModel> viewModel;
    QWidget window;
    EditorView* view = nullptr;
};

TEST_F(ShortcutOverlayViewTest, ListsTheShortcutsInFourSectionsWithLinuxKeyNames) {
    key(Qt::Key_Question, Qt::ShiftModifier);
    ASSERT_TRUE(overlay().isVisible());
    EXPECT_EQ(overlay().geometry(), view->rect()) << "the backdrop covers the editor";
    EXPECT_EQ(overlay().card()->size(), QSize(600, 500));
    EXPECT_EQ(overlay().findChildren<ShortcutRow*>().size(), 24);
    EXPECT_EQ(sectionTitles(overlay()), (QStringList{"Tools", "Editing", "Selection", "View"}));
    const QStringList keys = texts(overlay(), QStringLiteral("keyCap"));
    for (const char* expected :
         {"Ctrl+Z", "Ctrl+Shift+Z", "Delete", "Ctrl+C", "Ctrl+A", "Ctrl+]", "Ctrl+[", "Alt+Click",
          "Shift+Click", "Shift+Drag", "Shift+Resize", "V", "?"}) {
        EXPECT_TRUE(keys.contains(QString::fromUtf8(expected))) << expected;
    }
    for (const QString& cap : keys) {
        EXPECT_FALSE(cap.contains(QChar(0x2318)) || cap.contains(QChar(0x21E7)) ||
                     cap.contains(QChar(0x2325)) || cap.contains(QChar(0x232B)))
            << cap.toStdString();
    }
    key(Qt::Key_Question, Qt::ShiftModifier);
    EXPECT_FALSE(viewModel->isShortcutOverlayVisible());
    EXPECT_FALSE(overlay().isVisible()) << "a key closes it at once";

    key(Qt::Key_Question, Qt::ShiftModifier);
    EXPECT_TRUE(overlay().isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(overlay().isVisible());
}

TEST_F(ShortcutOverlayViewTest, ABackdropClickClosesWithAFadeAndACardClickDoesNot) {
    viewModel->setShortcutOverlayVisible(true);
    ASSERT_TRUE(overlay().isVisible());
    QTest::mouseClick(overlay().card(), Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_TRUE(viewModel->isShortcutOverlayVisible());
    EXPECT_EQ(overlay().fadeOut(), nullptr);

    QTest::mouseClick(&overlay(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(viewModel->isShortcutOverlayVisible());
    ASSERT_NE(overlay().fadeOut(), nullptr);
    EXPECT_EQ(overlay().fadeOut()->duration(), 200);
    EXPECT_TRUE(overlay().isVisible()) << "still fading";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !overlay().isVisible(); }, 2000));
}

// A hint manager with no rows.
class NoShortcuts : public ShortcutHintManagerProtocol {
public:
    const QSet<QString>& usedShortcuts() const override { return used_; }
    bool hintsEnabled() const override { return true; }
    void setHintsEnabled(bool) override {}
    void recordShortcutUsage(const QString&) override {}
    std::vector<ShortcutInfo> allShortcuts() const override { return {}; }
    QString shortcutForAction(const QString&) const override { return {}; }
    QString hintForAction(const QString&) const override { return {}; }
    QString toolDescription(AnnotationTool) const override { return {}; }
    bool isHintDismissed(const QString&) const override { return false; }

private:
    QSet<QString> used_;
};

TEST(ShortcutOverlayView, WithoutRowsHeaderAndFooterStillShow) {
    NoShortcuts hints;
    QWidget host;
    host.resize(400, 300);
    ShortcutOverlayView overlay(
        hints, [] {}, &host);
    host.show();
    overlay.present();
    EXPECT_TRUE(sectionTitles(overlay).isEmpty());
    const QStringList all = texts(overlay, QString());
    EXPECT_TRUE(all.contains("Keyboard Shortcuts"));
    for (const char* word : {"Press", "?", "or", "Esc", "to close"}) {
        EXPECT_TRUE(all.contains(QString::fromUtf8(word))) << word;
    }
    EXPECT_EQ(overlay.card()->size(), QSize(400, 300)) << "the card shrinks to the space";
}

} // namespace
} // namespace lumadex
