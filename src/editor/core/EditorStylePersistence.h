#pragma once

#include <QTimer>
#include <chrono>
#include <memory>

namespace lumadex {

class EditorStylePersistenceServiceProtocol;
struct EditorEdit;

// Remembers the editor's style: every style held unchanged for 500 ms is saved, and a fresh
// capture receives the remembered style (or the default one). Saving starts with the first load
// of a capture or restore of a history item, so a view model built early (a scrolling capture)
// never stores the construction defaults over the user's style. Cancelling drops a pending save.
class EditorStylePersistence {
public:
    static constexpr std::chrono::milliseconds debounceInterval{500};

    EditorStylePersistence(EditorEdit& edit,
                           std::shared_ptr<EditorStylePersistenceServiceProtocol> service);

    EditorStylePersistenceServiceProtocol& service() const { return *service_; }

    // The backdrop, mockup or frame style changed: the save waits another 500 ms.
    void styleChanged();
    // Starts saving with the current style (the first load or restore).
    void start();
    // Stops saving for good; a pending save is dropped.
    void cancel();
    bool isSavePending() const { return debounce_.isActive(); }

    // The remembered style, its numbers brought into range and the corner radius into 0...48;
    // the default style when none is remembered. No snapshot.
    void applyPersistedStyle();
    // The first built-in theme's style ("Clean"); the preset id becomes "clean" when none is set.
    void applyDefaultStyle();

private:
    void save();

    EditorEdit& edit_;
    std::shared_ptr<EditorStylePersistenceServiceProtocol> service_;
    QTimer debounce_;
    bool started_ = false;
    bool cancelled_ = false;
};

} // namespace lumadex
