#include "batch/BatchFileNames.h"

#include <QStringView>
#include <cstdio>

namespace lumadex {

namespace {

QString zeroPadded(const char* format, int number) {
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    return QString::fromLatin1(text);
}

bool isSpace(char32_t c) {
    return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
}

bool isAllowed(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return isSpace(c) || QStringView(u"-_().[]").contains(QChar(c));
    }
}

// Whitespace and line breaks, as trimmed from both ends of a name.
bool isTrimmed(QChar c) {
    return isSpace(c.unicode()) || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' ||
           c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph ||
           c == QChar(0x85);
}

QString trimmed(const QString& text, auto shouldTrim) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && shouldTrim(text[begin])) {
        ++begin;
    }
    while (end > begin && shouldTrim(text[end - 1])) {
        --end;
    }
    return text.mid(begin, end - begin);
}

} // namespace

QString generateBatchFilename(int position, const QString& baseName, const QDateTime& instant,
                              const QString& pattern) {
    QString name = pattern;
    name.replace(QStringLiteral("{index}"), zeroPadded("%03d", position + 1));
    name.replace(QStringLiteral("{date}"),
                 instant.toLocalTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    name.replace(QStringLiteral("{original}"), baseName);
    return sanitizeBatchFilename(name, position + 1);
}

QString sanitizeBatchFilename(const QString& name, int number) {
    QString cleaned;
    cleaned.reserve(name.size());
    for (const char32_t c : name.toUcs4()) {
        if (isAllowed(c)) {
            cleaned.append(QString::fromUcs4(&c, 1));
        } else {
            cleaned.append(u'_');
        }
    }
    cleaned = trimmed(cleaned, isTrimmed);
    cleaned.replace(QStringLiteral(".."), QStringLiteral("."));
    cleaned = trimmed(cleaned, [](QChar c) { return c == u'.'; });
    if (cleaned.isEmpty()) {
        return zeroPadded("export_%03d", number);
    }
    return cleaned;
}

} // namespace lumadex
