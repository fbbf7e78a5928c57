#include "app/update/VersionComparison.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace lumadex {

namespace {

std::vector<std::int64_t> versionNumbers(QStringView text) {
    std::vector<std::int64_t> numbers;
    for (QStringView piece : text.split(u'.', Qt::SkipEmptyParts)) {
        const QByteArray latin = piece.toLatin1();
        const char* first = latin.constData();
        const char* last = first + latin.size();
        // from_chars takes "-" itself; "+" is skipped here, and must be followed by a digit.
        if (first != last && *first == '+') {
            ++first;
            if (first == last || *first < '0' || *first > '9') {
                continue;
            }
        }
        // Any non-ASCII character became "?" above and fails the whole-piece check below.
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(first, last, value, 10);
        if (error == std::errc() && end == last) {
            numbers.push_back(value);
        }
    }
    return numbers;
}

} // namespace

bool versionIsAtLeast(QStringView a, QStringView b) {
    const std::vector<std::int64_t> left = versionNumbers(a);
    const std::vector<std::int64_t> right = versionNumbers(b);
    const std::size_t count = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t x = i < left.size() ? left[i] : 0;
        const std::int64_t y = i < right.size() ? right[i] : 0;
        if (x != y) {
            return x > y;
        }
    }
    return true;
}

} // namespace lumadex
