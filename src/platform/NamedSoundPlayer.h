#pragma once

#include <QString>

namespace lumadex {

// Plays one of the program's short named sounds ("Tink", "Glass"). Returns at once; the sound
// plays in the background and is silent where no sound server answers. GUI thread only.
class NamedSoundPlayer {
public:
    virtual ~NamedSoundPlayer() = default;
    virtual void play(const QString& name) = 0;
};

} // namespace lumadex
