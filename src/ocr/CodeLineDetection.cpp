#include "ocr/CodeLineDetection.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <memory>

namespace lumadex::codelines {

namespace {

// Tried in this order after lower-casing both sides; trailing blanks belong to the keyword.
constexpr std::array<const char*, 49> codeKeywords = {
    "func ",    "def ",     "function ", "fn ",        "let ",      "var ",     "const ",
    "val ",     "if ",      "else ",     "for ",       "while ",    "switch ",  "case ",
    "class ",   "struct ",  "enum ",     "interface ", "protocol ", "import ",  "from ",
    "#include", "require(", "->",        "=>",         "==",        "!=",       "&&",
    "||",       "(){",      "() {",      "[];",        "= {",       "return ",  "async ",
    "await ",   "try ",     "catch ",    "throw ",     ": Int",     ": String", ": Bool",
    ": Float",  ": Double", ": int",     ": string",   ": bool",    ": float",  ": double",
};

constexpr std::u32string_view codeSymbols = U"{}[]();:=<>+-*/&|!@#$%^";

// User-perceived characters (grapheme clusters), as a reader would count them.
int characterCount(const QString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        return static_cast<int>(text.toUcs4().size());
    }
    const icu::UnicodeString unicode(reinterpret_cast<const UChar*>(text.utf16()),
                                     static_cast<int32_t>(text.size()));
    iterator->setText(unicode);
    int count = 0;
    iterator->first();
    while (iterator->next() != icu::BreakIterator::DONE) {
        ++count;
    }
    return count;
}

bool containsAny(const QString& text, std::initializer_list<const char*> needles) {
    return std::ranges::any_of(
        needles, [&](const char* needle) { return text.contains(QLatin1String(needle)); });
}

} // namespace

bool isLikelyCode(const QString& text) {
    const QString lower = text.toLower();
    for (const char* keyword : codeKeywords) {
        if (lower.contains(QString::fromLatin1(keyword).toLower())) {
            return true;
        }
    }
    if (text.startsWith(QLatin1String("    ")) || text.startsWith(QLatin1Char('\t'))) {
        return true;
    }
    const QList<uint> scalars = text.toUcs4();
    const auto symbols = std::ranges::count_if(scalars, [](uint scalar) {
        return codeSymbols.find(char32_t(scalar)) != std::u32string_view::npos;
    });
    const int characters = characterCount(text);
    const double ratio = double(symbols) / double(characters < 1 ? 1 : characters);
    return ratio > 0.1 && characters > 5;
}

int indentationLevel(const QString& text) {
    int spaces = 0;
    int tabs = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ')) {
            ++spaces;
        } else if (c == QLatin1Char('\t')) {
            ++tabs;
        } else {
            break;
        }
    }
    return tabs + spaces / 4;
}

std::optional<QString> detectLanguage(const QString& text) {
    const QString t = text.toLower();
    auto has = [&](const char* needle) { return t.contains(QLatin1String(needle)); };
    if (has("func ") && (has("->") || has("@"))) {
        return QStringLiteral("swift");
    }
    if (containsAny(t, {"guard ", "@objc", "@main"})) {
        return QStringLiteral("swift");
    }
    if (has("def ") && has(":") && !has("{")) {
        return QStringLiteral("python");
    }
    if (has("import ") && !has(";") && !has("{")) {
        return QStringLiteral("python");
    }
    if ((has("const ") || has("let ")) && (has("=>") || has("function"))) {
        return QStringLiteral("javascript");
    }
    if (containsAny(t, {": string", ": number", ": boolean"})) {
        return QStringLiteral("typescript");
    }
    if (containsAny(t, {"public class ", "private ", "protected "}) && has(";")) {
        return QStringLiteral("java");
    }
    if (containsAny(t, {"#include", "int main("})) {
        return QStringLiteral("c");
    }
    if (containsAny(t, {"std::", "cout", "cin"})) {
        return QStringLiteral("cpp");
    }
    if (has("fn ") && has("->") && has("let mut")) {
        return QStringLiteral("rust");
    }
    if (has("func ") && has("package ")) {
        return QStringLiteral("go");
    }
    return std::nullopt;
}

std::vector<CodeBlock> detectCodeBlocks(const std::vector<OCRResult>& results) {
    std::vector<CodeBlock> blocks;
    for (const OCRResult& result : results) {
        if (isLikelyCode(result.text)) {
            blocks.push_back({QUuid::createUuid(), result.text, result.boundingBox,
                              detectLanguage(result.text), indentationLevel(result.text)});
        }
    }
    return blocks;
}

} // namespace lumadex::codelines
