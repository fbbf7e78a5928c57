#include "editor/annotation-editing/NumberMarkerEditing.h"

#include "editor/annotation-editing/MarkerNumbers.h"

#include <QCoreApplication>
#include <algorithm>

namespace lumadex {

namespace {

const NumberAnnotation* placedMarker(const std::vector<AnyAnnotation>& annotations,
                                     const std::optional<QUuid>& id) {
    if (!id) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(
        annotations, [&id](const AnyAnnotation& annotation) { return annotation.id() == *id; });
    return found == annotations.end() ? nullptr : found->as<NumberAnnotation>();
}

} // namespace

void NumberMarkerEditing::begin(const NumberAnnotation& marker) {
    host_.setCurrentTool(AnnotationTool::select);
    host_.setTextEditing(false);
    host_.selectAnnotation(AnyAnnotation(marker));
    NumberEditingState editing;
    editing.isEditing = true;
    editing.editingAnnotationId = marker.id;
    editing.inputValue = QString::number(marker.number);
    editing.errorMessage = std::nullopt;
    state.set(std::move(editing));
}

void NumberMarkerEditing::commit() {
    const NumberAnnotation* placed =
        placedMarker(host_.annotations(), state.get().editingAnnotationId);
    if (placed == nullptr) {
        state.set({}); // the marker is gone: nothing to apply
        return;
    }
    const std::optional<std::int64_t> number = state.get().parsedNumber();
    if (!number) {
        NumberEditingState editing = state.get();
        editing.errorMessage =
            QCoreApplication::translate("AnnotationViewModel", "Please enter a positive integer");
        state.set(std::move(editing));
        return;
    }
    NumberAnnotation marker = *placed;
    marker.number = *number;
    host_.updateAnnotation(marker);
    state.set({});
}

void NumberMarkerEditing::renumber(const std::optional<QUuid>& from, std::int64_t startingAt) {
    std::vector<NumberAnnotation> markers;
    for (const AnyAnnotation& annotation : host_.annotations()) {
        if (const auto* marker = annotation.as<NumberAnnotation>()) {
            markers.push_back(*marker);
        }
    }
    // Stable: equal numbers keep their stacking order, lower first.
    std::ranges::stable_sort(markers, {}, &NumberAnnotation::number);

    std::size_t first = 0;
    if (from) {
        const auto found = std::ranges::find(markers, *from, &NumberAnnotation::id);
        if (found != markers.end()) {
            first = static_cast<std::size_t>(found - markers.begin());
        }
    }
    std::int64_t number = startingAt;
    for (std::size_t p = first; p < markers.size(); ++p) {
        if (markers[p].number != number) {
            NumberAnnotation renumbered = markers[p];
            renumbered.number = number;
            host_.updateAnnotation(renumbered);
        }
        number = markerNumbers::successor(number);
    }
    recalculateNextNumber();
}

void NumberMarkerEditing::recalculateNextNumber() {
    std::int64_t largest = 0; // markers numbered 0 or below do not count
    for (const AnyAnnotation& annotation : host_.annotations()) {
        if (const auto* marker = annotation.as<NumberAnnotation>()) {
            largest = std::max(largest, marker->number);
        }
    }
    nextNumber.set(markerNumbers::successor(largest));
}

void NumberMarkerEditing::raisePast(const AnyAnnotation& annotation) {
    if (const auto* marker = annotation.as<NumberAnnotation>()) {
        if (marker->number >= nextNumber.get()) {
            nextNumber.set(markerNumbers::successor(marker->number));
        }
    }
}

void NumberMarkerEditing::raisePastAll(const std::vector<AnyAnnotation>& annotations) {
    std::int64_t next = nextNumber.get();
    for (const AnyAnnotation& annotation : annotations) {
        if (const auto* marker = annotation.as<NumberAnnotation>()) {
            next = std::max(next, markerNumbers::successor(marker->number));
        }
    }
    if (next != nextNumber.get()) {
        nextNumber.set(next);
    }
}

} // namespace lumadex
