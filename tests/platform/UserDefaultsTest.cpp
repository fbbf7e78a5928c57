// The INI-backed user defaults: documents by key, typed values, keeping unreadable data aside.
#include "platform/UserDefaults.h"
#include "QtPrinters.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using lumadex::UserDefaults;

TEST(UserDefaults, StoresDocumentsUnderDottedKeys) {
    lumadex::test::TempDir dir;
    UserDefaults defaults(dir.filePath("nested/defaults.ini"));
    EXPECT_FALSE(defaults.data("com.lumadex.appSettings").has_value());
    defaults.setData("com.lumadex.appSettings", R"({"a":"ü/\\","b":[1,2]})");
    defaults.setData("com.lumadex.appSettings.extra", "{}");
    EXPECT_EQ(defaults.data("com.lumadex.appSettings"), QByteArray(R"({"a":"ü/\\","b":[1,2]})"));
    EXPECT_EQ(defaults.data("com.lumadex.appSettings.extra"), QByteArray("{}"));

    UserDefaults reopened(dir.filePath("nested/defaults.ini"));
    EXPECT_EQ(reopened.data("com.lumadex.appSettings"), QByteArray(R"({"a":"ü/\\","b":[1,2]})"));
    reopened.remove("com.lumadex.appSettings");
    EXPECT_FALSE(reopened.contains("com.lumadex.appSettings"));
    EXPECT_TRUE(reopened.contains("com.lumadex.appSettings.extra"));
}

TEST(UserDefaults, TypedValuesAreJsonDocuments) {
    lumadex::test::TempDir dir;
    UserDefaults defaults(dir.filePath("defaults.ini"));
    defaults.setBool("NSQuitAlwaysKeepsWindows", false);
    defaults.setString("EditorWindowFrame", "{{0, 0}, {1200, 800}}");
    EXPECT_EQ(defaults.data("NSQuitAlwaysKeepsWindows"), QByteArray("false"));
    EXPECT_EQ(defaults.boolValue("NSQuitAlwaysKeepsWindows"), false);
    EXPECT_EQ(defaults.stringValue("EditorWindowFrame"), "{{0, 0}, {1200, 800}}");
    // A value of another type reads as absent rather than as a guess.
    EXPECT_EQ(defaults.boolValue("EditorWindowFrame"), std::nullopt);
    EXPECT_EQ(defaults.stringValue("NSQuitAlwaysKeepsWindows"), std::nullopt);
}

TEST(UserDefaults, KeepAsideCopiesTheDocument) {
    lumadex::test::TempDir dir;
    UserDefaults defaults(dir.filePath("defaults.ini"));
    defaults.setData("key", "not json at all");
    defaults.keepAside("key");
    EXPECT_EQ(defaults.data("key.unreadable"), QByteArray("not json at all"));
    EXPECT_EQ(defaults.data("key"), QByteArray("not json at all"));
    defaults.keepAside("missing");
    EXPECT_FALSE(defaults.contains("missing.unreadable"));
}
