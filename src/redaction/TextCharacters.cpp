#include "redaction/TextCharacters.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>

#include <algorithm>
#include <memory>

namespace lumadex {

namespace {

// Creating an iterator loads ICU's rules; each thread keeps one and resets its text.
icu::BreakIterator* characterIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

} // namespace

TextCharacters::TextCharacters(QStringView text) : text_(text) {
    icu::BreakIterator* iterator = characterIterator();
    if (iterator == nullptr) {
        // Without ICU's data every UTF-16 unit counts as one character.
        for (qsizetype i = 0; i <= text.size(); ++i) {
            starts_.push_back(i);
        }
        return;
    }
    const icu::UnicodeString unicode(false, reinterpret_cast<const char16_t*>(text.utf16()),
                                     static_cast<int32_t>(text.size()));
    iterator->setText(unicode);
    for (int32_t at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        starts_.push_back(at);
    }
    if (starts_.empty() || starts_.back() != text.size()) {
        starts_.push_back(text.size());
    }
    // The iterator must not keep pointing at the text once it is gone.
    iterator->setText(icu::UnicodeString());
}

qsizetype TextCharacters::charactersBefore(qsizetype offset) const {
    const auto after = std::lower_bound(starts_.begin(), starts_.end() - 1, offset);
    return after - starts_.begin();
}

qsizetype TextCharacters::offsetOf(qsizetype index) const {
    return starts_[static_cast<std::size_t>(std::clamp<qsizetype>(index, 0, count()))];
}

QStringView TextCharacters::at(qsizetype index) const {
    const qsizetype start = offsetOf(index);
    return text_.sliced(start, offsetOf(index + 1) - start);
}

} // namespace lumadex
