#pragma once

#include <QImage>
#include <QRect>

#include <cstring>
#include <mutex>
#include <optional>

namespace lumadex {

// The picture of one composite stage, kept between renders together with the inputs it was
// drawn from (`Key`: every input its pixels depend on), so that the next render drawn from the
// same inputs starts from it. The service keeps pictures only while one document is rendered
// again and again (a one-off export keeps nothing) and lets them go for another document. Renders
// on several threads share it behind its mutex.
template <typename Key> class KeptStage {
public:
    struct Kept {
        QImage picture;  // shared (a writer copies it first); null when nothing fits
        QRect unpainted; // pixels the stage left as they were, for a later stage to cover
    };

    // The kept picture when it was drawn from `key`.
    Kept find(const Key& key) const {
        const std::lock_guard lock(mutex_);
        return key_ && *key_ == key ? Kept{picture_, unpainted_} : Kept{};
    }

    // Keeps a copy of `picture`, drawn from `key` everywhere but `unpainted`. The copy is written
    // over the kept bitmap when that fits and nobody else holds it, so that editing takes no
    // fresh memory.
    void keep(const Key& key, const QImage& picture, const QRect& unpainted = QRect()) {
        const std::lock_guard lock(mutex_);
        key_ = key;
        unpainted_ = unpainted;
        if (picture_.size() == picture.size() && picture_.format() == picture.format() &&
            picture_.bytesPerLine() == picture.bytesPerLine() && picture_.isDetached()) {
            std::memcpy(picture_.bits(), picture.constBits(),
                        static_cast<std::size_t>(picture.sizeInBytes()));
        } else {
            picture_ = QImage(); // the old bitmap goes before the new one is taken
            picture_ = picture.copy();
            if (picture_.isNull()) {
                key_.reset();
            }
        }
    }

    // Forgets the inputs and lets the picture go.
    void clear() {
        const std::lock_guard lock(mutex_);
        key_.reset();
        picture_ = QImage();
    }

private:
    mutable std::mutex mutex_;
    std::optional<Key> key_;
    QImage picture_;
    QRect unpainted_;
};

// Copies `kept` into `target` of the same size: a plain copy of the bytes when their layouts
// match, else drawn in with the source mode.
void copyKeptPicture(const QImage& kept, QImage& target);

} // namespace lumadex
