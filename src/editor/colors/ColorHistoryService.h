#pragma once

#include "editor/colors/PickedColor.h"
#include "model/CodableColor.h"

#include <QObject>
#include <cstddef>
#include <optional>
#include <vector>

namespace lumadex {

class UserDefaults;

// What the eyedropper's view model holds of the colour history: the store (where it also keeps
// the preferred colour format), the list, adding and clearing.
class ColorHistoryServiceProtocol {
public:
    virtual ~ColorHistoryServiceProtocol() = default;
    virtual UserDefaults& userDefaults() const = 0;
    virtual std::vector<PickedColor> getRecentColors() const = 0;
    virtual void addColor(const PickedColor& color) = 0;
    virtual void clearHistory() = 0;
};

// The most recently used colours, newest first, at most eight, stored as one JSON array under
// "com.lumadex.colorHistory". Several instances (the eyedropper's, the colours panel's) share
// the one document: each reads it back before it writes, so a colour another instance recorded
// in between is kept rather than overwritten. A document that cannot be read counts as an empty
// history and is kept aside as "<key>.unreadable" before the next save replaces it. GUI thread
// only.
class ColorHistoryService : public QObject, public ColorHistoryServiceProtocol {
    Q_OBJECT
    Q_PROPERTY(
        std::vector<PickedColor> recentColors READ getRecentColors NOTIFY recentColorsChanged)

public:
    static constexpr const char* storageKey = "com.lumadex.colorHistory";
    static constexpr std::size_t maxHistoryCount = 8;
    // Channels closer than this on all four count as the same colour.
    static constexpr double sameColorTolerance = 0.01;

    // Loads the stored history at once; loading never writes.
    explicit ColorHistoryService(UserDefaults& userDefaults, QObject* parent = nullptr);

    UserDefaults& userDefaults() const override { return userDefaults_; }
    std::vector<PickedColor> getRecentColors() const override { return recentColors_; }
    // Drops every listed colour within the tolerance of `color`, puts `color` first, keeps the
    // newest eight and saves.
    void addColor(const PickedColor& color) override;
    // A colour chosen in a view, its channels clamped to 0...1, with a new id and the time now.
    void addUIColor(const CodableColor& color);
    void clearHistory() override;

signals:
    void recentColorsChanged();

private:
    // The stored list, newest first and at most eight; nothing when the document is absent or
    // cannot be read (which also keeps it aside and says so on stderr).
    std::optional<std::vector<PickedColor>> readStored();
    void loadHistory();
    void saveHistory();
    void setRecentColors(std::vector<PickedColor> colors);

    UserDefaults& userDefaults_;
    std::vector<PickedColor> recentColors_;
};

} // namespace lumadex
