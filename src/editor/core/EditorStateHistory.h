#pragma once

namespace lumadex {

// The editor's own undo history (the state around the annotations: the loaded capture,
// annotations brought in, redaction). It counts the snapshots taken so far; the canvas and
// backdrop issues give snapshots their content.
class EditorStateHistory {
public:
    int snapshotCount() const { return snapshotCount_; }
    void recordSnapshot() { ++snapshotCount_; }
    void clear() { snapshotCount_ = 0; }

private:
    int snapshotCount_ = 0;
};

} // namespace lumadex
