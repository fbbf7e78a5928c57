// The application menu of the program's windows: its items and shortcuts, the edit commands
// going to the focused widget first, and the notifications posted when no widget takes them.
#include "app/ApplicationMenu.h"
#include "QtPrinters.h"
#include "platform/NotificationCenter.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

QStringList itemsOf(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
        items << (action->isSeparator()
                      ? QStringLiteral("-")
                      : action->text() + " " +
                            action->shortcut().toString(QKeySequence::PortableText));
    }
    return items;
}

QAction* item(QMenuBar* bar, const char* name) {
    return bar->findChild<QAction*>(QStringLiteral("appMenu.%1").arg(QLatin1String(name)));
}

// A window with the menu bar, a text field and a focusable plain widget.
class ApplicationMenuTest : public testing::Test {
protected:
    void SetUp() override {
        bar = createApplicationMenuBar({[this] { ++regionCaptures; }, [this] { ++windowCaptures; }},
                                       &window);
        auto* layout = new QVBoxLayout(&window);
        layout->setMenuBar(bar);
        field = new QLineEdit(QStringLiteral("hello world"));
        plain = new QWidget();
        plain->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(field);
        layout->addWidget(plain);
        window.show();
        QApplication::setActiveWindow(&window);
        QObject::connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, &window,
                         [this](const QString& name) { posted << name; });
    }

    void focus(QWidget* widget) {
        widget->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }

    QWidget window;
    QMenuBar* bar = nullptr;
    QLineEdit* field = nullptr;
    QWidget* plain = nullptr;
    QStringList posted;
    int regionCaptures = 0;
    int windowCaptures = 0;
};

TEST_F(ApplicationMenuTest, FileAndEditMenusWithTheirShortcuts) {
    const QList<QAction*> menus = bar->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus.at(0)->text(), "File");
    EXPECT_EQ(itemsOf(menus.at(0)->menu()),
              (QStringList{"Capture Region Ctrl+Shift+4", "Capture Window Ctrl+Shift+5"}));
    EXPECT_EQ(menus.at(1)->text(), "Edit");
    EXPECT_EQ(itemsOf(menus.at(1)->menu()),
              (QStringList{"Undo Ctrl+Z", "Redo Ctrl+Shift+Z", "-", "Cut Ctrl+X", "Copy Ctrl+C",
                           "Paste Ctrl+V", "Select All Ctrl+A"}));
}

TEST_F(ApplicationMenuTest, CaptureItemsQueueTheirCommand) {
    item(bar, "captureRegion")->trigger();
    item(bar, "captureWindow")->trigger();
    item(bar, "captureWindow")->trigger();
    EXPECT_EQ(regionCaptures + windowCaptures, 0) << "queued, not run inside the action";
    QApplication::processEvents();
    EXPECT_EQ(regionCaptures, 1);
    EXPECT_EQ(windowCaptures, 2);
}

TEST_F(ApplicationMenuTest, AFocusedTextFieldTakesTheEditCommandsAndNothingIsPosted) {
    focus(field);
    field->setSelection(0, 5);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    item(bar, "copy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "hello");
    item(bar, "selectAll")->trigger();
    EXPECT_EQ(field->selectedText(), "hello world");
    item(bar, "cut")->trigger();
    EXPECT_EQ(field->text(), "");
    item(bar, "undo")->trigger();
    EXPECT_EQ(field->text(), "hello world");
    item(bar, "redo")->trigger();
    EXPECT_EQ(field->text(), "");
    item(bar, "paste")->trigger();
    EXPECT_EQ(field->text(), "hello world");
    EXPECT_TRUE(posted.isEmpty()) << posted.join(',').toStdString();
}

TEST_F(ApplicationMenuTest, WithoutATakerUndoRedoCopyPostOnceAndTheRestDoNothing) {
    focus(plain);
    const struct {
        const char* item;
        QStringList posted;
    } cases[] = {
        {"undo", {"lumadexUndo"}},
        {"redo", {"lumadexRedo"}},
        {"copy", {"lumadexCopy"}},
        {"cut", {}},
        {"paste", {}},
        {"selectAll", {}},
    };
    for (const auto& c : cases) {
        posted.clear();
        item(bar, c.item)->trigger();
        EXPECT_EQ(posted, c.posted) << c.item;
    }
}

} // namespace
} // namespace lumadex
