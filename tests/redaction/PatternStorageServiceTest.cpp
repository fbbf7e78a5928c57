// The custom-pattern store over a real defaults file: the document it writes, its refusals, and
// what it does with a document it cannot read.
#include "redaction/PatternStorageService.h"

#include "platform/UserDefaults.h"

#include "QtPrinters.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using Kind = PatternStorageError::Kind;

const QString key = QString::fromLatin1(PatternStorageService::storageKey);

SensitivePattern customPattern(const QString& name, const QString& regex) {
    return {QUuid::createUuid(), SensitiveInfoType::custom, name, regex, QString(), true, false};
}

class PatternStorageServiceTest : public testing::Test {
protected:
    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    PatternStorageService storage{defaults};

    QByteArray document() const { return defaults.data(key).value_or("absent"); }
};

TEST_F(PatternStorageServiceTest, NothingStoredReadsEmptyAndSilently) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(storage.loadCustomPatterns().empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(defaults.contains(key));
}

TEST_F(PatternStorageServiceTest, AddsUpdatesAndDeletesInPlace) {
    const SensitivePattern first = customPattern("Ticket", "T-[0-9]+");
    SensitivePattern second = customPattern("Room", "R[0-9]{3}");
    ASSERT_TRUE(storage.saveCustomPattern(first));
    ASSERT_TRUE(storage.saveCustomPattern(second));

    SensitivePattern replaced{
        second.id, SensitiveInfoType::custom, "Office", "O[0-9]", "desk", false, false};
    ASSERT_TRUE(storage.updateCustomPattern(replaced));
    EXPECT_EQ(storage.loadCustomPatterns(), (std::vector{first, replaced}));

    ASSERT_TRUE(storage.deleteCustomPattern(first.id));
    EXPECT_EQ(storage.loadCustomPatterns(), (std::vector{replaced}));
    ASSERT_TRUE(storage.deleteCustomPattern(second.id));
    EXPECT_EQ(document(), "[]");
}

TEST_F(PatternStorageServiceTest, RefusalsLeaveTheDocumentAlone) {
    SensitivePattern stored = customPattern("Ticket", "T-[0-9]+");
    ASSERT_TRUE(storage.saveCustomPattern(stored));
    const QByteArray before = document();
    SensitivePattern builtIn = SensitivePattern::builtInPatterns().front();
    const QUuid unknown = QUuid::createUuid();

    const auto duplicate = storage.saveCustomPattern(stored);
    ASSERT_FALSE(duplicate);
    EXPECT_EQ(duplicate.error().kind, Kind::invalidPattern);
    EXPECT_EQ(duplicate.error().detail, "Pattern with ID " +
                                            stored.id.toString(QUuid::WithoutBraces).toUpper() +
                                            " already exists. Use updateCustomPattern instead.");
    EXPECT_EQ(storage.saveCustomPattern(builtIn).error(),
              (PatternStorageError{
                  Kind::invalidPattern, "Cannot save built-in patterns as custom patterns", {}}));
    EXPECT_EQ(storage.updateCustomPattern(builtIn).error(),
              (PatternStorageError{Kind::invalidPattern, "Cannot update built-in patterns", {}}));
    SensitivePattern absent = customPattern("Other", "x");
    EXPECT_EQ(storage.updateCustomPattern(absent).error(),
              (PatternStorageError{Kind::patternNotFound, {}, absent.id}));
    EXPECT_EQ(storage.deleteCustomPattern(unknown).error(),
              (PatternStorageError{Kind::patternNotFound, {}, unknown}));
    EXPECT_EQ(storage.deleteCustomPattern(builtIn.id).error().kind, Kind::patternNotFound);
    EXPECT_EQ(document(), before);
}

TEST_F(PatternStorageServiceTest, WritesCompactJsonWithEscapedSlashesThatReadsBackUnchanged) {
    const SensitivePattern pattern = customPattern("Home/work path", R"(/home/\w+/[a-z]+)");
    ASSERT_TRUE(storage.saveCustomPattern(pattern));
    const QString id = pattern.id.toString(QUuid::WithoutBraces).toUpper();
    EXPECT_EQ(document(),
              (R"([{"id":")" + id +
               R"(","type":"custom","name":"Home\/work path","regex":"\/home\/\\w+\/[a-z]+",)"
               R"("description":"","isEnabled":true,"isBuiltIn":false}])")
                  .toUtf8());
    EXPECT_EQ(storage.loadCustomPatterns(), (std::vector{pattern}));
}

TEST_F(PatternStorageServiceTest, UnreadableDocumentReadsEmptyAndIsKeptAsideBeforeTheNextAdd) {
    const QByteArray damaged =
        R"([{"id":"1B4E28BA-2FA1-11D2-883F-0016D3CCA427","type":"custom","name":"Ticket",)"
        R"("regex":"T-[0-9]+","description":"","isEnabled":true}])";
    ASSERT_TRUE(defaults.setData(key, damaged));

    testing::internal::CaptureStderr();
    EXPECT_TRUE(storage.loadCustomPatterns().empty());
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.rfind("[PatternStorageService] Failed to decode custom patterns - ", 0), 0u)
        << printed;
    EXPECT_NE(printed.find("isBuiltIn"), std::string::npos) << printed;

    const SensitivePattern added = customPattern("Room", "R[0-9]{3}");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(storage.saveCustomPattern(added));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(storage.loadCustomPatterns(), (std::vector{added}));
    EXPECT_EQ(defaults.data(key + QStringLiteral(".unreadable")), damaged);
}

} // namespace
} // namespace lumadex
