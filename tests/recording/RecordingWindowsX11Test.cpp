// The recording indicator and the countdown window on an X server of the test's own, driven by
// real pointer events (xdotool): where the indicator sits and stays, what pausing shows, that
// its buttons run the latest actions without taking the focus, and that the countdown lets
// clicks through and changes no pixel outside its number.
#include "QtPrinters.h"
#include "X11TestSupport.h"
#include "recording/IndicatorButton.h"
#include "recording/RecordingCountdownView.h"
#include "recording/RecordingCountdownWindow.h"
#include "recording/RecordingIndicatorPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

QString xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Runs the event loop until the condition holds or `milliseconds` pass.
bool eventually(const std::function<bool()>& condition, int milliseconds = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

void pump(int milliseconds) {
    eventually([] { return false; }, milliseconds);
}

// Clicks the middle of a widget through XTest, as a user would.
void click(const QWidget& widget, QPoint at = {}) {
    const QPoint point = widget.mapToGlobal(at.isNull() ? widget.rect().center() : at);
    xdotool({"mousemove", "--sync", QString::number(point.x()), QString::number(point.y()), "click",
             "1"});
}

RecordingIndicatorActions counting(std::vector<std::string>& ran, const std::string& tag) {
    auto note = [&ran, tag](const char* what) {
        return [&ran, tag, what] { ran.push_back(tag + what); };
    };
    return {note(":pause"), note(":stop"), note(":cancel")};
}

TEST(RecordingIndicatorX11, SitsAtTheTopCentreAndStaysWhereTheUserDragsIt) {
    RecordingIndicatorPanel panel;
    std::vector<std::string> ran;
    panel.hideRecordingIndicator(); // nothing shown: nothing happens
    EXPECT_EQ(panel.view(), nullptr);

    panel.showRecordingIndicator(65.9, false, counting(ran, "a"));
    RecordingIndicatorView* view = panel.view();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(eventually([&] { return view->isVisible(); }));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(view->geometry(), QRect(area.x() + area.width() / 2 - 130, area.y() + 16, 260, 44));
    EXPECT_EQ(view->timeText(), "01:05");

    // Dragged by its background (left of the time), then updated: it stays.
    const QPoint grab = view->mapToGlobal(QPoint(4, 22));
    xdotool({"mousemove", "--sync", QString::number(grab.x()), QString::number(grab.y()),
             "mousedown", "1"});
    xdotool(
        {"mousemove", "--sync", QString::number(grab.x() + 100), QString::number(grab.y() + 200)});
    xdotool({"mouseup", "1"});
    ASSERT_TRUE(eventually([&] { return view->pos().y() > 150; })) << view->pos().y();
    const QPoint moved = view->pos();
    panel.showRecordingIndicator(3725, false, counting(ran, "b"));
    pump(100);
    EXPECT_EQ(panel.view(), view) << "one window for every update";
    EXPECT_EQ(view->pos(), moved);
    EXPECT_EQ(view->timeText(), "1:02:05");

    // The buttons run the actions of the latest update.
    click(*view->stopButton());
    ASSERT_TRUE(eventually([&] { return !ran.empty(); }));
    EXPECT_EQ(ran, std::vector<std::string>{"b:stop"});

    // Hidden and shown again: a new window, back at the top centre.
    panel.hideRecordingIndicator();
    pump(50);
    panel.showRecordingIndicator(1, false, counting(ran, "c"));
    ASSERT_TRUE(eventually([&] { return panel.view() != nullptr && panel.view()->isVisible(); }));
    EXPECT_EQ(panel.view()->pos(), QPoint(area.x() + area.width() / 2 - 130, area.y() + 16));
}

TEST(RecordingIndicatorX11, PausedShowsAStillOrangeDotAndTheResumeButton) {
    RecordingIndicatorPanel panel;
    std::vector<std::string> ran;
    panel.showRecordingIndicator(10, false, counting(ran, "a"));
    RecordingIndicatorView* view = panel.view();
    ASSERT_TRUE(eventually([&] { return view->dotOpacity() < 0.9; }, 2000)) << "pulses";
    EXPECT_EQ(view->pauseResumeButton()->iconName(), "pause.fill");
    EXPECT_EQ(view->pauseResumeButton()->toolTip(), "Pause Recording");
    const QColor red = view->dotColor();

    panel.showRecordingIndicator(10.5, true, counting(ran, "a"));
    EXPECT_EQ(view->dotColor(), QColor(255, 149, 0));
    EXPECT_EQ(view->pauseResumeButton()->iconName(), "play.fill");
    EXPECT_EQ(view->pauseResumeButton()->toolTip(), "Resume Recording");
    pump(400);
    EXPECT_DOUBLE_EQ(view->dotOpacity(), 1.0) << "still while paused";
    EXPECT_EQ(view->timeText(), "00:10");

    panel.showRecordingIndicator(10.6, false, counting(ran, "a"));
    EXPECT_EQ(view->dotColor(), red);
    EXPECT_EQ(view->pauseResumeButton()->iconName(), "pause.fill");
    EXPECT_TRUE(eventually([&] { return view->dotOpacity() < 0.9; }, 2000)) << "pulses again";
}

TEST(RecordingIndicatorX11, AClickLeavesTheFocusWithTheWindowThatHadIt) {
    test::TestWindowManager manager;
    ASSERT_TRUE(manager.started());
    QWidget editor;
    editor.setWindowTitle(QStringLiteral("Focused Editor"));
    editor.setGeometry(200, 300, 400, 300);
    editor.show();
    const QString editorId = QString::number(editor.winId());
    xdotool({"windowactivate", "--sync", editorId});
    ASSERT_TRUE(eventually([&] { return xdotool({"getwindowfocus"}) == editorId; }));

    RecordingIndicatorPanel panel;
    std::vector<std::string> ran;
    panel.showRecordingIndicator(2, false, counting(ran, "a"));
    ASSERT_TRUE(eventually([&] { return panel.view()->isVisible(); }));
    pump(300);
    click(*panel.view()->pauseResumeButton());
    ASSERT_TRUE(eventually([&] { return !ran.empty(); }));
    EXPECT_EQ(ran, std::vector<std::string>{"a:pause"});
    pump(200);
    EXPECT_EQ(xdotool({"getwindowfocus"}), editorId);
}

// A window below that notes where it was pressed.
struct PressedWindow : QWidget {
    std::vector<QPoint> presses;
    void mousePressEvent(QMouseEvent* event) override {
        presses.push_back(event->globalPosition().toPoint());
    }
    void paintEvent(QPaintEvent*) override {
        // A pattern, so that any pixel the countdown changes shows.
        QPainter painter(this);
        for (int y = 0; y < height(); y += 16) {
            for (int x = 0; x < width(); x += 16) {
                painter.fillRect(x, y, 16, 16,
                                 ((x + y) / 16) % 2 ? QColor(40, 120, 200) : QColor(230, 220, 90));
            }
        }
    }
};

TEST(RecordingCountdownX11, ClicksReachTheWindowBelowAndOnlyTheNumberIsDrawn) {
    PressedWindow below;
    below.setWindowFlags(Qt::FramelessWindowHint);
    below.setGeometry(QGuiApplication::primaryScreen()->geometry());
    below.show();
    ASSERT_TRUE(eventually([&] { return below.isVisible(); }));
    pump(300);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage before = screen->grabWindow(0).toImage();

    RecordingCountdownWindow countdown;
    ASSERT_TRUE(countdown.showCount(3));
    RecordingCountdownView* view = countdown.view();
    ASSERT_TRUE(eventually([&] { return view->isVisible(); }));
    pump(RecordingCountdownView::popMilliseconds + 300);
    EXPECT_DOUBLE_EQ(view->scale(), 1.0);

    // A click on the number itself goes through to the window below.
    const QPoint centre = screen->geometry().center();
    xdotool({"mousemove", "--sync", QString::number(centre.x()), QString::number(centre.y()),
             "click", "1"});
    ASSERT_TRUE(eventually([&] { return !below.presses.empty(); }));

    const QImage after = screen->grabWindow(0).toImage();
    ASSERT_EQ(before.size(), after.size());
    const QRegion shape = view->numberShape().translated(view->pos());
    int changedInside = 0;
    int changedOutside = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                (shape.contains(QPoint(x, y)) ? changedInside : changedOutside)++;
            }
        }
    }
    EXPECT_EQ(changedOutside, 0);
    EXPECT_GT(changedInside, 2000) << "the number shows";

    // The next number reuses the window; hiding closes it.
    EXPECT_TRUE(countdown.showCount(2));
    EXPECT_EQ(countdown.view(), view);
    EXPECT_EQ(view->count(), 2);
    countdown.hide();
    EXPECT_EQ(countdown.view(), nullptr);
    countdown.hide();
}

} // namespace
} // namespace lumadex
