// Export file names from the batch naming pattern, and what makes a name safe.
#include "batch/BatchFileNames.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

const QDateTime kRunDate(QDate(2024, 1, 31), QTime(15, 45, 2)); // local time

TEST(BatchFileNamesTest, PatternsExpandAndSanitise) {
    struct Case {
        int position;
        const char16_t* baseName;
        const char16_t* pattern;
        const char16_t* expected;
    };
    const Case cases[] = {
        {0, u"My Shot", u"{original}_{index}", u"My Shot_001"},
        {11, u"x", u"batch-{date}-{index}", u"batch-20240131_154502-012"},
        {0, u"Screen Shot 2024-01-31 at 10.15.22", u"{original}",
         u"Screen Shot 2024-01-31 at 10.15.22"},
        {0, u"x", u"../../etc/x", u"_._etc_x"},
        {4, u"x", u"", u"export_005"},
        {4, u"x", u"...", u"export_005"},
        {4, u"x", u" / ", u"_"},
        {0, u"x", u"{Index}", u"_Index_"},
        {999, u"x", u"{index}", u"1000"},
        {999, u"x", u"", u"export_1000"},
        {41, u"x", u"{index}{index}", u"042042"},
        // The source's name is put in last: placeholder text inside it stays (braces go).
        {0, u"{index}", u"{original}", u"_index_"},
        {0, u"a/b:c\\d", u"{original}", u"a_b_c_d"},
        {0, u"photo.final", u"{original}", u"photo.final"},
        {0, u"x", u"a....b", u"a..b"},
        {0, u"x", u"line\nbreak", u"line_break"},
        {0, u"x", u"\tname\t", u"name"},
        {0, u"x", u"Caf\u0065\u0301 \u65e5\u672c", u"Caf\u0065\u0301 \u65e5\u672c"},
        {0, u"x", u"smile\U0001F600", u"smile_"},
        {0, u"x", u"(a)[b]-c_d", u"(a)[b]-c_d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(generateBatchFilename(c.position, QString::fromUtf16(c.baseName), kRunDate,
                                        QString::fromUtf16(c.pattern)),
                  QString::fromUtf16(c.expected))
            << "pattern " << QString::fromUtf16(c.pattern).toStdString();
    }
}

TEST(BatchFileNamesTest, ANameWithoutIndexRepeatsForEveryItem) {
    EXPECT_EQ(generateBatchFilename(0, QStringLiteral("a"), kRunDate, QStringLiteral("shot")),
              generateBatchFilename(7, QStringLiteral("b"), kRunDate, QStringLiteral("shot")));
}

} // namespace
} // namespace lumadex
