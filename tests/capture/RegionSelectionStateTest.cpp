// The region selection's state machine without a widget: pointer calls in, phases, rectangles
// and decisions out, over an 800 x 600 point overlay whose display starts at (1000, 0) in
// window-list coordinates.
#include "capture/overlay/RegionSelectionState.h"

#include <gtest/gtest.h>
#include <variant>

using namespace lumadex;
using Kind = RegionSelectionState::Release::Kind;
using Phase = RegionSelectionState::Phase;

namespace {

const QSizeF view(800, 600);
const QPointF displayOrigin(1000, 0);

// One pointer step: a press, a move with the button down, a move without it, or a release.
struct Press {
    QPointF at;
};
struct Drag {
    QPointF to;
};
struct Hover {
    QPointF at;
};
struct Release {
    QPointF at;
};
using Step = std::variant<Press, Drag, Hover, Release>;

struct Outcome {
    Phase phase;
    QRectF selection;
    Kind lastRelease;
    QRectF reported; // the rect of the last release
};

Outcome play(RegionSelectionState& state, const std::vector<Step>& steps) {
    RegionSelectionState::Release last;
    for (const Step& step : steps) {
        if (const auto* p = std::get_if<Press>(&step)) {
            state.press(p->at);
        } else if (const auto* d = std::get_if<Drag>(&step)) {
            state.drag(d->to, view);
        } else if (const auto* h = std::get_if<Hover>(&step)) {
            state.hover(h->at);
        } else {
            last = state.release(std::get<Release>(step).at);
        }
    }
    return {state.phase(), state.selection(), last.kind, last.rect};
}

RegionSelectionState stateWithAWindow(bool confirmation, bool snap = true) {
    RegionSelectionState state;
    state.setConfirmationMode(confirmation);
    state.setSnapEnabled(snap);
    state.setDisplayOrigin(displayOrigin);
    WindowInfo window;
    window.windowID = 7;
    window.bounds = QRectF(1050, 40, 300, 200); // (50, 40) in the overlay
    window.isOnScreen = true;
    state.setWindowList({window});
    return state;
}

} // namespace

TEST(RegionSelectionState, PointerSequencesEndInTheRightDecision) {
    struct Case {
        const char* name;
        bool confirmation;
        bool snap;
        std::vector<Step> steps;
        Outcome expected;
    };
    const QRectF windowInView(50, 40, 300, 200);
    const Case cases[] = {
        {"a drag chooses its rectangle",
         false,
         true,
         {Press{{400, 300}}, Drag{{500, 350}}, Release{{500, 350}}},
         {Phase::selecting, QRectF(400, 300, 100, 50), Kind::chosen, QRectF(400, 300, 100, 50)}},
        {"a drag backwards is normalised",
         false,
         true,
         {Press{{500, 350}}, Drag{{400, 300}}, Release{{400, 300}}},
         {Phase::selecting, QRectF(400, 300, 100, 50), Kind::chosen, QRectF(400, 300, 100, 50)}},
        {"a drag under ten points is discarded",
         false,
         true,
         {Press{{400, 300}}, Drag{{409, 350}}, Release{{409, 350}}},
         {Phase::selecting, QRectF(), Kind::discarded, QRectF()}},
        {"a click on a window takes the window",
         false,
         true,
         {Hover{{60, 60}}, Press{{60, 60}}, Release{{60, 60}}},
         {Phase::selecting, QRectF(60, 60, 0, 0), Kind::chosen, windowInView}},
        {"a press travelling five points is still a click",
         false,
         true,
         {Hover{{60, 60}}, Press{{60, 60}}, Drag{{63, 64}}, Release{{63, 64}}},
         {Phase::selecting, QRectF(60, 60, 3, 4), Kind::chosen, windowInView}},
        {"past five points the window is forgotten",
         false,
         true,
         {Hover{{60, 60}}, Press{{60, 60}}, Drag{{66, 60}}, Release{{66, 60}}},
         {Phase::selecting, QRectF(), Kind::discarded, QRectF()}},
        {"with snapping off a click on a window takes nothing",
         false,
         false,
         {Hover{{60, 60}}, Press{{60, 60}}, Release{{60, 60}}},
         {Phase::selecting, QRectF(), Kind::discarded, QRectF()}},
        {"a click on the desktop takes nothing",
         false,
         true,
         {Hover{{600, 500}}, Press{{600, 500}}, Release{{600, 500}}},
         {Phase::selecting, QRectF(), Kind::discarded, QRectF()}},
        {"a click on a window takes it without a move before the press",
         false,
         true,
         {Press{{60, 60}}, Release{{60, 60}}},
         {Phase::selecting, QRectF(60, 60, 0, 0), Kind::chosen, windowInView}},
        {"a click on the desktop after a window was hovered takes nothing",
         false,
         true,
         {Hover{{60, 60}}, Press{{600, 500}}, Release{{600, 500}}},
         {Phase::selecting, QRectF(), Kind::discarded, QRectF()}},
        {"a click on the desktop after a window was taken takes nothing",
         true,
         true,
         {Hover{{60, 60}}, Press{{60, 60}}, Release{{60, 60}}, Hover{{600, 500}}, Press{{600, 500}},
          Release{{600, 500}}},
         {Phase::selecting, QRectF(), Kind::discarded, QRectF()}},
        {"a click on the desktop after a drag over a window takes nothing",
         true,
         true,
         {Hover{{60, 60}}, Press{{60, 60}}, Drag{{400, 300}}, Release{{400, 300}},
          Hover{{600, 500}}, Press{{600, 500}}, Release{{600, 500}}},
         {Phase::selecting, QRectF(), Kind::discarded, QRectF()}},
        {"a release without a press decides nothing",
         false,
         true,
         {Release{{100, 100}}},
         {Phase::selecting, QRectF(), Kind::none, QRectF()}},
        {"confirmation keeps the drag adjustable",
         true,
         true,
         {Press{{100, 100}}, Drag{{300, 200}}, Release{{300, 200}}},
         {Phase::adjusting, QRectF(100, 100, 200, 100), Kind::adjustable,
          QRectF(100, 100, 200, 100)}},
        {"confirmation keeps a clicked window adjustable",
         true,
         true,
         {Hover{{60, 60}}, Press{{60, 60}}, Release{{60, 60}}},
         {Phase::adjusting, windowInView, Kind::adjustable, windowInView}},
        {"the right handle resizes",
         true,
         true,
         {Press{{100, 100}}, Drag{{300, 200}}, Release{{300, 200}}, Press{{300, 150}},
          Drag{{350, 150}}, Release{{350, 150}}},
         {Phase::adjusting, QRectF(100, 100, 250, 100), Kind::adjusted,
          QRectF(100, 100, 250, 100)}},
        {"a handle dragged across the far edge renormalises",
         true,
         true,
         {Press{{100, 100}}, Drag{{300, 200}}, Release{{300, 200}}, Press{{100, 150}},
          Drag{{400, 150}}, Release{{400, 150}}},
         {Phase::adjusting, QRectF(300, 100, 100, 100), Kind::adjusted,
          QRectF(300, 100, 100, 100)}},
        {"a resize leaving a side under ten points is refused",
         true,
         true,
         {Press{{100, 100}}, Drag{{300, 200}}, Release{{300, 200}}, Press{{200, 200}},
          Drag{{200, 105}}, Release{{200, 105}}},
         {Phase::adjusting, QRectF(100, 100, 200, 100), Kind::adjusted,
          QRectF(100, 100, 200, 100)}},
        {"moving stops at the screen's edges and keeps the size",
         true,
         true,
         {Press{{100, 100}}, Drag{{300, 200}}, Release{{300, 200}}, Press{{200, 150}},
          Drag{{-500, 150}}, Drag{{2000, 2000}}, Release{{2000, 2000}}},
         {Phase::adjusting, QRectF(600, 500, 200, 100), Kind::adjusted,
          QRectF(600, 500, 200, 100)}},
        {"a press outside the adjustable selection starts a new one",
         true,
         true,
         {Press{{100, 100}}, Drag{{300, 200}}, Release{{300, 200}}, Press{{500, 400}},
          Drag{{560, 450}}, Release{{560, 450}}},
         {Phase::adjusting, QRectF(500, 400, 60, 50), Kind::adjustable, QRectF(500, 400, 60, 50)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegionSelectionState state = stateWithAWindow(c.confirmation, c.snap);
        const Outcome got = play(state, c.steps);
        EXPECT_EQ(got.phase, c.expected.phase);
        EXPECT_EQ(got.lastRelease, c.expected.lastRelease);
        EXPECT_EQ(got.reported, c.expected.reported);
        if (c.expected.lastRelease != Kind::chosen) {
            EXPECT_EQ(got.selection, c.expected.selection);
        }
    }
}

TEST(RegionSelectionState, PressesAndHoversSayWhatTheySeeWhileAdjusting) {
    RegionSelectionState state = stateWithAWindow(true);
    EXPECT_EQ(state.press({100, 100}), RegionSelectionState::Press::started);
    state.drag({300, 200}, view);
    ASSERT_EQ(state.release({300, 200}).kind, Kind::adjustable);

    struct Case {
        QPointF at;
        Qt::CursorShape cursor;
        RegionSelectionState::Press press;
    };
    const Case cases[] = {
        {{300, 200}, Qt::CrossCursor, RegionSelectionState::Press::handle},
        {{115, 85}, Qt::CrossCursor, RegionSelectionState::Press::handle},
        {{200, 150}, Qt::OpenHandCursor, RegionSelectionState::Press::selection},
        {{500, 400}, Qt::ArrowCursor, RegionSelectionState::Press::restarted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        EXPECT_EQ(state.hover(c.at), c.cursor);
        const RegionSelectionState::Press press = state.press(c.at);
        EXPECT_EQ(press, c.press);
        state.release(c.at);
        if (press == RegionSelectionState::Press::restarted) {
            EXPECT_EQ(state.phase(), Phase::selecting);
        }
    }
}

TEST(RegionSelectionState, TheRevealedRectangleFollowsThePhase) {
    RegionSelectionState state = stateWithAWindow(true);
    EXPECT_EQ(state.revealedRect(), QRectF());
    state.hover({60, 60});
    EXPECT_EQ(state.revealedRect(), QRectF(50, 40, 300, 200)); // the window under the pointer
    state.press({60, 60});
    EXPECT_EQ(state.revealedRect(), QRectF()); // nothing spanned yet
    state.drag({160, 110}, view);
    EXPECT_EQ(state.revealedRect(), QRectF(60, 60, 100, 50));
    state.hover({700, 500}); // no hover change while dragging
    EXPECT_EQ(state.hoveredRect(), QRectF(50, 40, 300, 200));
    state.release({160, 110});
    EXPECT_EQ(state.revealedRect(), QRectF(60, 60, 100, 50));
}
