#include "editor/frames-themes/ThemeNames.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace lumadex::themes {

namespace {

icu::UnicodeString toIcu(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Spaces of every width (the space separators) and tabs; never a line break.
bool isTrimmedSpace(char32_t c) {
    return c == U'\t' || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR;
}

} // namespace

QString canonicalForm(const QString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || nfc == nullptr) {
        return text;
    }
    const icu::UnicodeString normalized = nfc->normalize(toIcu(text), status);
    return U_FAILURE(status) ? text : fromIcu(normalized);
}

bool canonicallyEqual(const QString& a, const QString& b) {
    return a == b || canonicalForm(a) == canonicalForm(b);
}

QString trimmedName(const QString& name) {
    const QList<uint> points = name.toUcs4();
    qsizetype begin = 0;
    qsizetype end = points.size();
    while (begin < end && isTrimmedSpace(points[begin])) {
        ++begin;
    }
    while (end > begin && isTrimmedSpace(points[end - 1])) {
        --end;
    }
    const QList<uint> kept = points.mid(begin, end - begin);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

QString lowerCased(const QString& text) {
    icu::UnicodeString lower = toIcu(text);
    lower.toLower(icu::Locale::getRoot());
    return fromIcu(lower);
}

} // namespace lumadex::themes
