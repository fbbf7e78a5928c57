// Judging recognised lines as source code: keywords, indentation, the share of code symbols, the
// indentation level and the language guess, and the blocks built from a pass.
#include "ocr/CodeLineDetection.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace codelines;

TEST(CodeLineDetectionTest, JudgesLinesByKeywordIndentAndSymbolShare) {
    struct Case {
        const char* text;
        bool isCode;
        int level;
        std::optional<QString> language;
    };
    const Case cases[] = {
        {"Wait for me", true, 0, {}}, // keyword "for " in prose
        {"x = y + 1;", true, 0, {}},  // 3 symbols in 10 characters
        {"a+b=c", false, 0, {}},      // not above 5 characters
        {"func main() -> Int {", true, 0, "swift"},
        {"package main; func main() {", true, 0, "go"},
        {"func main() {", true, 0, {}},
        {"def run(x): {", true, 0, {}}, // the brace fails rule 3
        {"def run(x):", true, 0, "python"},
        {"print(std::endl)", true, 0, "cpp"},
        {"take medicine for the cough", true, 0, "cpp"}, // "cin" inside a word
        {"RETURN value", true, 0, {}},                   // keywords compare lower-cased
        {"total: INT", true, 0, {}},                     // ": Int" lower-cased
        {"    indented prose", true, 1, {}},
        {"\t\tindented prose", true, 2, {}},
        {"   three spaces", false, 0, {}},
        {"\t\t      mixed", true, 3, {}},
        {"", false, 0, {}},
        {"Plain sentence here", false, 0, {}},
        // Grapheme clusters count as one character each: five family emoji and ":" make six
        // characters, so one symbol is a share above 0.1 and the line is long enough.
        {"👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧"
         ":",
         true,
         0,
         {}},
        // Five characters when counted as clusters, many more as code points: not code.
        {"e\u0301e\u0301e\u0301e\u0301:", false, 0, {}},
        {"const f = () => 1", true, 0, "javascript"},
        {"name: string", true, 0, "typescript"},
        {"private int x = 1;", true, 0, "java"},
        {"#include <stdio.h>", true, 0, "c"},
        {"fn add(a) -> i32 { let mut b = a; }", true, 0, "rust"},
        {"import os", true, 0, "python"},
        {"@main struct App", true, 0, "swift"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isLikelyCode(text), c.isCode);
        EXPECT_EQ(indentationLevel(text), c.level);
        EXPECT_EQ(detectLanguage(text), c.language);
    }
}

TEST(CodeLineDetectionTest, BlocksKeepTheLineBoxesInOrderAndSkipProse) {
    const std::vector<OCRResult> pass = {
        {QStringLiteral("Meeting notes"), QRectF(0.1, 0.8, 0.3, 0.05), 0.9f, std::nullopt},
        {QStringLiteral("    return x;"), QRectF(0.1, 0.7, 0.3, 0.05), 0.8f, std::nullopt},
        {QStringLiteral("import os"), QRectF(0.1, 0.6, 0.2, 0.05), 0.7f, std::nullopt},
    };
    const std::vector<CodeBlock> blocks = detectCodeBlocks(pass);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].text, "    return x;");
    EXPECT_EQ(blocks[0].bounds, pass[1].boundingBox);
    EXPECT_EQ(blocks[0].indentationLevel, 1);
    EXPECT_EQ(blocks[1].language, "python");
    EXPECT_EQ(blocks[1].bounds, pass[2].boundingBox);
    EXPECT_NE(blocks[0].id, blocks[1].id);
    EXPECT_NE(detectCodeBlocks(pass)[0].id, blocks[0].id) << "a new identity per detection";
}

} // namespace
} // namespace lumadex
