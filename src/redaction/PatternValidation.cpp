#include "redaction/PatternValidation.h"

#include "redaction/BoundedRegex.h"
#include "redaction/RegexSafety.h"

#include <QCoreApplication>

namespace lumadex::pattern_validation {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

QString trimmedOfBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start])) {
        ++start;
    }
    while (end > start && isBlank(text[end - 1])) {
        --end;
    }
    return text.sliced(start, end - start);
}

RegexVerdict verdictOn(const QString& regexField) {
    if (regexField.isEmpty()) {
        return RegexVerdict::empty;
    }
    // The text that is checked is the text that is compiled and stored.
    const QString expression = trimmedOfBlanks(regexField);
    if (!regex_safety::isRegexSafe(expression)) {
        return RegexVerdict::unsafe;
    }
    if (!BoundedRegex::compile(expression)) {
        return RegexVerdict::invalid;
    }
    return RegexVerdict::valid;
}

QString message(RegexVerdict verdict) {
    const char* context = "PatternEditSheet";
    switch (verdict) {
    case RegexVerdict::empty:
        return {};
    case RegexVerdict::unsafe:
        return QCoreApplication::translate(context, "Pattern is unsafe or too complex");
    case RegexVerdict::invalid:
        return QCoreApplication::translate(context, "Invalid regex pattern");
    case RegexVerdict::valid:
        return QCoreApplication::translate(context, "Valid regex pattern");
    }
    return {};
}

bool canSave(const QString& nameField, const QString& regexField) {
    return !trimmedOfBlanks(nameField).isEmpty() && verdictOn(regexField) == RegexVerdict::valid;
}

} // namespace lumadex::pattern_validation
