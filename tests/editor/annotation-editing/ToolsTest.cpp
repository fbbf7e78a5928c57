#include "editor/annotation-editing/AnnotationTool.h"
#include "editor/annotation-editing/StrokeSize.h"
#include "editor/annotation-editing/ToolSettings.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <set>

namespace lumadex {
namespace {

struct ToolRow {
    AnnotationTool tool;
    const char* raw;
    const char* title;
    const char* symbol;
    Qt::CursorShape cursor;
    const char* key;
};

TEST(AnnotationToolTest, EachToolHasItsNameTitleSymbolPointerAndKey) {
    const std::vector<ToolRow> rows{
        {AnnotationTool::select, "select", "Select", "cursorarrow", Qt::ArrowCursor, "V"},
        {AnnotationTool::arrow, "arrow", "Arrow", "arrow.up.right", Qt::CrossCursor, "A"},
        {AnnotationTool::measurement, "measurement", "Measurement", "ruler", Qt::CrossCursor, "M"},
        {AnnotationTool::rectangle, "rectangle", "Rectangle", "rectangle", Qt::CrossCursor, "R"},
        {AnnotationTool::circle, "circle", "Circle", "circle", Qt::CrossCursor, "O"},
        {AnnotationTool::text, "text", "Text", "textformat", Qt::IBeamCursor, "T"},
        {AnnotationTool::number, "number", "Number", "number.circle", Qt::CrossCursor, "N"},
        {AnnotationTool::brush, "brush", "Brush", "paintbrush", Qt::CrossCursor, "B"},
        {AnnotationTool::highlighter, "highlighter", "Highlighter", "highlighter", Qt::CrossCursor,
         "H"},
        {AnnotationTool::blur, "blur", "Blur", "drop.halffull", Qt::CrossCursor, "U"},
        {AnnotationTool::eraser, "eraser", "Eraser", "eraser", Qt::CrossCursor, "E"},
    };
    ASSERT_EQ(allAnnotationTools.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ToolRow& row = rows[i];
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(allAnnotationTools[i], row.tool); // declaration order
        EXPECT_EQ(rawValue(row.tool), row.raw);
        EXPECT_EQ(id(row.tool), QString::fromLatin1(row.raw));
        EXPECT_EQ(annotationToolFromRawValue(row.raw), row.tool);
        EXPECT_EQ(displayName(row.tool), QString::fromLatin1(row.title));
        EXPECT_EQ(icon(row.tool), QString::fromLatin1(row.symbol));
        EXPECT_EQ(cursor(row.tool), row.cursor);
        EXPECT_EQ(shortcutKey(row.tool), QString::fromLatin1(row.key));
        const QChar key = QLatin1Char(row.key[0]);
        EXPECT_EQ(toolFromShortcutKey(key), row.tool);
        EXPECT_EQ(toolFromShortcutKey(key.toLower()), row.tool);
        EXPECT_EQ(isShapeTool(row.tool),
                  row.tool == AnnotationTool::rectangle || row.tool == AnnotationTool::circle);
    }
}

TEST(AnnotationToolTest, RawValuesAreCaseSensitiveAndKeysCoverOnlyTheElevenLetters) {
    EXPECT_EQ(annotationToolFromRawValue("Select"), std::nullopt);
    EXPECT_EQ(annotationToolFromRawValue(""), std::nullopt);
    EXPECT_EQ(annotationToolFromRawValue("emoji"), std::nullopt);

    std::set<QChar> keys;
    std::set<AnnotationTool> tools;
    for (const auto& [key, tool] : toolKeyMap()) {
        EXPECT_TRUE(key.isLower());
        keys.insert(key);
        tools.insert(tool);
    }
    EXPECT_EQ(keys.size(), 11u);
    EXPECT_EQ(tools.size(), 11u);
    for (char c : std::string("icdfgjklpqswxyz1 ?")) {
        EXPECT_EQ(toolFromShortcutKey(QLatin1Char(c)), std::nullopt) << c;
    }
}

TEST(StrokeSizeTest, SizesHaveWidthsInEvenStepsAndNamedTitles) {
    const std::vector<std::tuple<StrokeSize, const char*, double, const char*>> rows{
        {StrokeSize::small, "S", 2, "Small (2px)"},
        {StrokeSize::medium, "M", 4, "Medium (4px)"},
        {StrokeSize::large, "L", 6, "Large (6px)"},
        {StrokeSize::extraLarge, "XL", 8, "Extra Large (8px)"},
    };
    ASSERT_EQ(allStrokeSizes.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [size, raw, strokeWidth, title] = rows[i];
        EXPECT_EQ(allStrokeSizes[i], size);
        EXPECT_EQ(rawValue(size), raw);
        EXPECT_EQ(strokeSizeFromRawValue(raw), size);
        EXPECT_EQ(width(size), strokeWidth);
        EXPECT_EQ(displayName(size), QString::fromLatin1(title));
    }
    EXPECT_EQ(strokeSizeFromRawValue("xl"), std::nullopt);
    EXPECT_EQ(strokeSizeFromRawValue("Medium"), std::nullopt);
}

TEST(ToolSettingsTest, DefaultsAreRedMediumOutlineAndEveryFieldCounts) {
    const ToolSettings& defaults = ToolSettings::defaultSettings();
    EXPECT_EQ(defaults.color, namedColors::red);
    EXPECT_EQ(defaults.strokeSize, StrokeSize::medium);
    EXPECT_EQ(defaults.fillMode, FillMode::stroke);
    EXPECT_EQ(defaults.color.alpha, 1.0);

    ToolSettings filled = defaults;
    filled.fillMode = FillMode::fill;
    EXPECT_NE(filled, defaults);
    ToolSettings blue = defaults;
    blue.color = namedColors::blue;
    EXPECT_NE(blue, defaults);
    EXPECT_EQ(ToolSettings{}, defaults);
}

} // namespace
} // namespace lumadex
