// The drag handle in a real view, driven by mouse events on the viewport: the start, report and
// end sequence, absolute reports while the owner moves the handle, Shift per event, exactly one
// end however the drag stops, and the press taken before the owner's own click.
#include "HandleSceneHarness.h"
#include "QtPrinters.h"

#include "editor/annotation-toolbar/EnhancedControlPoint.h"

namespace lumadex {
namespace {

using Entry = test::DragLog::Entry;

class EnhancedControlPointTest : public test::HandleSceneTest {
protected:
    // A handle at (100, 80) in the owner that moves wherever it is dragged, as an owner that
    // rebuilds it from the updated annotation does.
    EnhancedControlPoint* followingHandle(bool withModifiers) {
        auto* handle = new EnhancedControlPoint({100, 80}, {}, ControlPointType::corner, owner);
        ControlPointCallbacks callbacks{log.onDrag(), {}, log.onStart(), log.onEnd()};
        if (withModifiers) {
            callbacks.onDrag = [this](QPointF) { log.entries.push_back({"onDrag called", {}}); };
            callbacks.onDragWithModifiers = [this, handle](QPointF p, bool shift) {
                log.entries.push_back({"drag", p, shift});
                handle->setPosition(p);
            };
        } else {
            callbacks.onDrag = [this, handle](QPointF p) {
                log.entries.push_back({"drag", p, false});
                handle->setPosition(p);
            };
        }
        handle->rebuild(handle->position(), callbacks, ControlPointType::corner);
        return handle;
    }
};

TEST_F(EnhancedControlPointTest, AClickWithoutMovementStartsReportsThePositionOnceAndEnds) {
    followingHandle(true);
    press({103, 78}); // inside the hit circle, off centre
    release({103, 78});
    EXPECT_EQ(
        log.entries,
        (std::vector<Entry>{{"start", {}, false}, {"drag", {100, 80}, false}, {"end", {}, false}}));
    EXPECT_EQ(owner->presses, 0) << "the handle takes the press before its owner";
}

TEST_F(EnhancedControlPointTest, ReportsStayStartPlusTranslationWhileTheOwnerMovesTheHandle) {
    for (const bool withModifiers : {true, false}) {
        SCOPED_TRACE(withModifiers ? "onDragWithModifiers" : "onDrag");
        log.entries.clear();
        auto* handle = followingHandle(withModifiers);
        press({100, 80});
        moveTo({110, 85});
        moveTo({130.5, 60});
        release({131, 60}); // a release away from the last move is one more change
        EXPECT_EQ(log.entries, (std::vector<Entry>{{"start", {}, false},
                                                   {"drag", {100, 80}, false},
                                                   {"drag", {110, 85}, false},
                                                   {"drag", {130.5, 60}, false},
                                                   {"drag", {131, 60}, false},
                                                   {"end", {}, false}}));
        EXPECT_FALSE(handle->isDragging());
        EXPECT_FALSE(handle->dragStartPosition().has_value());
        delete handle;
    }
}

TEST_F(EnhancedControlPointTest, ShiftIsReadFromEachEventAndClearedAtTheEnd) {
    auto* handle = followingHandle(true);
    press({100, 80});
    moveTo({104, 80}, Qt::ShiftModifier);
    EXPECT_TRUE(handle->isShiftKeyPressed());
    moveTo({108, 80}, Qt::NoModifier);
    moveTo({112, 80}, Qt::ShiftModifier | Qt::ControlModifier);
    release({112, 80}, Qt::ShiftModifier);
    const std::vector<Entry> reports = log.reports();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(
        (std::vector<bool>{reports[0].shift, reports[1].shift, reports[2].shift, reports[3].shift}),
        (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(handle->isShiftKeyPressed());
    EXPECT_EQ(log.count("onDrag called"), 0) << "onDragWithModifiers replaces onDrag";
}

// However the drag stops, the owner hears exactly one end, and nothing after it.
TEST_F(EnhancedControlPointTest, EveryWayADragStopsEndsItExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void(EnhancedControlPoint*&)> stop;
    };
    const std::vector<Case> cases = {
        {"deleted mid-drag", [](EnhancedControlPoint*& h) { delete std::exchange(h, nullptr); }},
        {"removed from the scene", [this](EnhancedControlPoint*& h) { scene.removeItem(h); }},
        {"hidden", [](EnhancedControlPoint*& h) { h->setVisible(false); }},
        {"grab taken away", [](EnhancedControlPoint*& h) { h->ungrabMouse(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.entries.clear();
        EnhancedControlPoint* handle = followingHandle(false);
        press({100, 80});
        moveTo({105, 80});
        c.stop(handle);
        moveTo({110, 80});
        release({110, 80});
        EXPECT_EQ(log.count("start"), 1);
        EXPECT_EQ(log.count("end"), 1);
        ASSERT_FALSE(log.entries.empty());
        EXPECT_EQ(log.entries.back().kind, "end") << "no report after the end";
        if (handle != nullptr) {
            EXPECT_FALSE(handle->isDragging());
            EXPECT_FALSE(handle->isGestureActive());
            delete handle;
        }
    }
}

// Hit circle included, the handle is drawn at 1.0, 1.1 while hovered and 1.2 while dragged.
TEST_F(EnhancedControlPointTest, TheWholeHandleGrowsWhileHoveredAndDraggedWhateverItsType) {
    for (const ControlPointType type :
         {ControlPointType::corner, ControlPointType::edge, ControlPointType::custom}) {
        auto* handle = new EnhancedControlPoint({100, 80}, {}, type, owner);
        const auto hitWidth = [&] {
            return handle->mapToParent(handle->shape()).boundingRect().width();
        };
        EXPECT_DOUBLE_EQ(hitWidth(), 24);
        hoverTo({100, 80});
        EXPECT_TRUE(handle->isHovered());
        EXPECT_DOUBLE_EQ(hitWidth(), 24 * 1.1);
        press({100, 80});
        EXPECT_DOUBLE_EQ(hitWidth(), 24 * 1.2);
        moveTo({200, 200}); // dragged away from under the pointer: the dragged look wins
        EXPECT_DOUBLE_EQ(hitWidth(), 24 * 1.2);
        release({200, 200});
        hoverTo({230, 230});
        EXPECT_FALSE(handle->isHovered());
        EXPECT_DOUBLE_EQ(hitWidth(), 24);
        delete handle;
    }
}

TEST_F(EnhancedControlPointTest, APressOutsideTheHitCircleGoesToTheOwner) {
    followingHandle(false);
    press({100 + 13, 80}); // the hit circle's radius is 12
    release({100 + 13, 80});
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(owner->presses, 1);
}

} // namespace
} // namespace lumadex
