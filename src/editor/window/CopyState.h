#pragma once

#include <QString>

namespace lumadex {

// The copy button's progress: idle, copying, success (shown 2 s) or failure with the error's
// text (shown 3 s).
struct CopyState {
    enum class Kind { idle, copying, success, failure };

    Kind kind = Kind::idle;
    QString failureMessage; // failure only

    static CopyState failure(QString message) { return {Kind::failure, std::move(message)}; }
    bool operator==(const CopyState&) const = default;
};

} // namespace lumadex
