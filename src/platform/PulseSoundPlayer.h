#pragma once

#include "platform/NamedSoundPlayer.h"

#include <QThreadPool>

namespace lumadex {

// Plays the bundled WAVE files (":/sounds/<name>.wav" unless told otherwise) through the
// PulseAudio client library, which PipeWire's PulseAudio server answers too. Each sound is
// played on a worker thread of its own queue, one after another; when no server answers, or the
// sound is unknown, nothing is heard and nothing is said.
class PulseSoundPlayer final : public NamedSoundPlayer {
public:
    explicit PulseSoundPlayer(QString folder = QStringLiteral(":/sounds"));
    ~PulseSoundPlayer() override;

    void play(const QString& name) override;
    // Waits until every queued sound has played (or failed to).
    void waitForDone();

private:
    QString folder_;
    QThreadPool queue_;
};

} // namespace lumadex
