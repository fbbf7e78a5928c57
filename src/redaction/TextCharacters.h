#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace lumadex {

// The user-perceived characters (extended grapheme clusters) of a text, found once with ICU's
// character break iterator, so that lengths and distances can be counted the way a reader
// counts them while positions stay UTF-16 offsets of the text.
class TextCharacters {
public:
    explicit TextCharacters(QStringView text);

    qsizetype count() const { return std::ssize(starts_) - 1; }
    // The characters that start before the UTF-16 offset.
    qsizetype charactersBefore(qsizetype offset) const;
    // The UTF-16 offset where character `index` starts; the text's length past the last one.
    qsizetype offsetOf(qsizetype index) const;
    // Character `index` of the text.
    QStringView at(qsizetype index) const;

private:
    QStringView text_;
    // Where every character starts, then the end of the text.
    std::vector<qsizetype> starts_;
};

} // namespace lumadex
