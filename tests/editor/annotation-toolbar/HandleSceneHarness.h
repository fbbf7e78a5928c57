#pragma once

// A real QGraphicsView holding an annotation-like owner that takes clicks itself, scaled and
// moved, so that handles placed in it must report in its coordinates and must take presses
// before it. Mouse events go through the view's viewport as a user's would.

#include "editor/annotation-toolbar/EnhancedControlPoint.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const QPointF& point, std::ostream* os) {
    *os << "(" << point.x() << ", " << point.y() << ")";
}

namespace lumadex::test {

class ClickableOwner : public QGraphicsRectItem {
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    int presses = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
        ++presses;
        event->accept();
    }
};

// What a handle told its owner, in order.
struct DragLog {
    struct Entry {
        std::string kind; // "start", "drag", "end"
        QPointF point;
        bool shift = false;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;

    int count(const std::string& kind) const {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [&](const Entry& e) { return e.kind == kind; }));
    }
    std::vector<Entry> reports() const {
        std::vector<Entry> out;
        std::copy_if(entries.begin(), entries.end(), std::back_inserter(out),
                     [](const Entry& e) { return e.kind == "drag"; });
        return out;
    }
    std::function<void()> onStart() {
        return [this] { entries.push_back({"start", {}, false}); };
    }
    std::function<void()> onEnd() {
        return [this] { entries.push_back({"end", {}, false}); };
    }
    std::function<void(QPointF, bool)> onDragWithModifiers() {
        return [this](QPointF p, bool shift) { entries.push_back({"drag", p, shift}); };
    }
    std::function<void(QPointF)> onDrag() {
        return [this](QPointF p) { entries.push_back({"drag", p, false}); };
    }
};

inline void PrintTo(const DragLog::Entry& e, std::ostream* os) {
    *os << e.kind << "(" << e.point.x() << ", " << e.point.y() << (e.shift ? ", shift" : "") << ")";
}

class HandleSceneTest : public ::testing::Test {
protected:
    static constexpr double ownerScale = 2;

    void SetUp() override {
        scene.setSceneRect(0, 0, 600, 600);
        owner = new ClickableOwner(QRectF(0, 0, 250, 250));
        owner->setPos(40, 30);
        owner->setScale(ownerScale);
        scene.addItem(owner);
        view.setFixedSize(640, 640);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // A point in the owner's coordinates, on the viewport.
    QPoint onScreen(QPointF inOwner) const { return view.mapFromScene(owner->mapToScene(inOwner)); }

    void send(QEvent::Type type, QPointF inOwner, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPointF local = onScreen(inOwner);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, view.viewport()->mapToGlobal(local), button, buttons,
                          modifiers);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void press(QPointF inOwner, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        send(QEvent::MouseButtonPress, inOwner, Qt::LeftButton, modifiers);
    }
    void moveTo(QPointF inOwner, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        send(QEvent::MouseMove, inOwner, Qt::LeftButton, modifiers);
    }
    // The pointer moving with no button down.
    void hoverTo(QPointF inOwner) { send(QEvent::MouseMove, inOwner, Qt::NoButton); }
    void release(QPointF inOwner, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        send(QEvent::MouseButtonRelease, inOwner, Qt::NoButton, modifiers);
    }

    QGraphicsScene scene;
    QGraphicsView view{&scene};
    ClickableOwner* owner = nullptr;
    DragLog log;
};

} // namespace lumadex::test
