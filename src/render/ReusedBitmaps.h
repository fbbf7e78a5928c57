#pragma once

#include <QImage>
#include <QSize>

#include <array>
#include <mutex>
#include <optional>

namespace lumadex {

// The memory of the composite and its turned copy, handed out again render after render: fresh
// memory costs far more than writing memory already in use (the system fills every new page on
// first touch). A block nobody holds any more serves any picture that fits in it, so a turn by
// another angle, whose picture is larger or smaller, takes no fresh memory either. At most two
// blocks are kept; a picture handed out keeps its block alive while anyone holds it, also after
// the pool is gone.
class ReusedBitmaps {
public:
    // Which free block a picture takes when several hold it.
    enum class Fit {
        smallest, // the composite and the turned copy
        largest,  // a picture let go before the turned copy is taken: the frame picture, drawn
                  // while the composite takes the smaller block, whose larger one then serves
                  // the turn
    };

    // A premultiplied ARGB32 bitmap of `size` whose pixels hold anything (earlier renders);
    // nothing when the memory cannot be had.
    std::optional<QImage> take(QSize size, Fit fit = Fit::smallest);

private:
    std::mutex mutex_;
    std::array<QImage, 2> blocks_; // oldest first
};

} // namespace lumadex
