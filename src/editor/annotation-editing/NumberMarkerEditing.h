#pragma once

#include "editor/annotation-editing/AnnotationEditingHost.h"
#include "editor/annotation-editing/NumberEditingState.h"
#include "editor/annotation-editing/PublishedValue.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lumadex {

// Numbered markers: editing one marker's number inline, renumbering a run of markers, and the
// number the next marker takes.
class NumberMarkerEditing {
public:
    explicit NumberMarkerEditing(AnnotationEditingHost& host) : host_(host) {}

    PublishedValue<NumberEditingState> state; // the inline edit under way, if any
    PublishedValue<qint64> nextNumber{1};     // the number the next marker gets

    // Opens the inline editor on the marker: the select tool, no text editing, the marker
    // focused, its number as the input.
    void begin(const NumberAnnotation& marker);
    // Applies the typed number to the marker being edited (one recorded modify), or sets the
    // error message and stays open when the text is not a positive integer. A marker that is
    // gone closes the editor without a change.
    void commit();
    // Numbers the markers consecutively from `startingAt`, in order of their current numbers
    // (ties in stacking order), from the marker `from` on (all with none); one recorded modify
    // per marker that changes; then recalculates nextNumber.
    void renumber(const std::optional<QUuid>& from, std::int64_t startingAt);
    // nextNumber = the highest marker number + 1 (1 without markers).
    void recalculateNextNumber();
    // Raises nextNumber past the marker's number (an annotation added or brought back).
    void raisePast(const AnyAnnotation& annotation);
    // Raises nextNumber past every marker of a layer that replaced the old one; notifies only
    // when it rises.
    void raisePastAll(const std::vector<AnyAnnotation>& annotations);

private:
    AnnotationEditingHost& host_;
};

} // namespace lumadex
