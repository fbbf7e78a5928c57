#include "editor/annotation-editing/AnnotationViewModel.h"

#include "editor/annotation-editing/MarkerNumbers.h"

#include <algorithm>
#include <limits>

// Numbered markers: editing one marker's number inline, renumbering a run of markers and
// recomputing the number the next marker takes.

namespace lumadex {

void AnnotationViewModel::beginNumberEdit(const NumberAnnotation& annotation) {
    setCurrentTool(AnnotationTool::select);
    setTextEditing(false);
    selectAnnotation(AnyAnnotation(annotation));
    NumberEditingState state;
    state.isEditing = true;
    state.editingAnnotationId = annotation.id;
    state.inputValue = QString::number(annotation.number);
    state.errorMessage = std::nullopt;
    setNumberEditingState(std::move(state));
}

void AnnotationViewModel::commitNumberEdit() {
    const std::optional<QUuid> id = numberEditingState_.editingAnnotationId;
    const auto index = id ? indexOf(*id) : std::nullopt;
    if (!index || !annotations_[*index].as<NumberAnnotation>()) {
        setNumberEditingState({}); // the marker is gone: nothing to apply
        return;
    }
    const std::optional<std::int64_t> number = numberEditingState_.parsedNumber();
    if (!number) {
        NumberEditingState state = numberEditingState_;
        state.errorMessage = tr("Please enter a positive integer");
        setNumberEditingState(std::move(state));
        return;
    }
    NumberAnnotation marker = *annotations_[*index].as<NumberAnnotation>();
    marker.number = *number;
    updateAnnotation(marker);
    setNumberEditingState({});
}

void AnnotationViewModel::renumberNumberAnnotations(const std::optional<QUuid>& from,
                                                    std::int64_t startingAt) {
    struct Placed {
        std::size_t index;
        std::int64_t number;
        QUuid id;
    };
    std::vector<Placed> markers;
    for (std::size_t i = 0; i < annotations_.size(); ++i) {
        if (const auto* marker = annotations_[i].as<NumberAnnotation>()) {
            markers.push_back({i, marker->number, marker->id});
        }
    }
    // Stable: equal numbers keep their stacking order, lower first.
    std::stable_sort(markers.begin(), markers.end(),
                     [](const Placed& a, const Placed& b) { return a.number < b.number; });

    std::size_t first = 0;
    if (from) {
        const auto found = std::find_if(markers.begin(), markers.end(),
                                        [&](const Placed& m) { return m.id == *from; });
        if (found != markers.end()) {
            first = static_cast<std::size_t>(found - markers.begin());
        }
    }
    std::int64_t number = startingAt;
    for (std::size_t p = first; p < markers.size(); ++p) {
        const std::size_t index = markers[p].index;
        if (markers[p].number != number) {
            AnyAnnotation before = annotations_[index];
            NumberAnnotation renumbered = *before.as<NumberAnnotation>();
            renumbered.number = number;
            annotations_[index] = renumbered;
            emit annotationsChanged();
            historyService_->recordOperation(
                AnnotationOperation::Modify{std::move(before), annotations_[index]});
            refreshSelectedAnnotation(annotations_[index]);
        }
        number = markerNumbers::successor(number);
    }
    recalculateNextNumber();
}

void AnnotationViewModel::recalculateNextNumber() {
    std::int64_t largest = 0; // markers numbered 0 or below do not count
    for (const AnyAnnotation& annotation : annotations_) {
        if (const auto* marker = annotation.as<NumberAnnotation>()) {
            largest = std::max(largest, marker->number);
        }
    }
    setNextNumber(markerNumbers::successor(largest));
}

} // namespace lumadex
