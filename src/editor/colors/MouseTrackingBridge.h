#pragma once

#include <QCursor>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>

namespace lumadex {

// A transparent widget that turns pointer moves, left clicks and modifier changes over it into
// callbacks. Moves come through mouse tracking, in the widget's top-left coordinates. Clicks and
// the Alt and Shift keys come through one application event filter that watches only this
// widget's own window: a click in another window of the program, or outside the widget, calls
// nothing, and no event is consumed. Entering pushes a cursor on the application's
// override-cursor stack once; leaving or destruction pops it exactly once.
class MouseTrackingBridge : public QWidget {
    Q_OBJECT
public:
    explicit MouseTrackingBridge(QWidget* parent = nullptr);
    ~MouseTrackingBridge() override;

    std::function<void(QPointF)> onMouseMoved;
    // A left press that is not the second press of a double click (a triple click's third
    // press counts as a click); told once the event that could follow it has come.
    std::function<void()> onMouseClicked;
    // The second press of a double click.
    std::function<void()> onMouseDoubleClicked;
    // Called on every modifier change with the key's current state.
    std::function<void(bool)> onOptionKeyChanged;
    std::function<void(bool)> onShiftKeyChanged;
    // The cursor while the pointer is over the widget; the arrow without one.
    std::function<std::optional<QCursor>()> cursorProvider;

    bool isCursorPushed() const { return cursorPushed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void firePendingClick();
    void popCursor();

    bool cursorPushed_ = false;
    bool pendingClick_ = false;
};

} // namespace lumadex
