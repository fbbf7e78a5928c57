// The maker's site setting and the https-only addresses formed from it.
#include "app/update/ReleaseSite.h"
#include "QtPrinters.h"
#include "TempDir.h"
#include "app/update/ReleaseSiteSetting.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

using lumadex::ReleaseSiteError;

struct SiteCase {
    const char* site;
    const char* path;
    std::expected<QString, ReleaseSiteError> expected;
};

const SiteCase kSiteCases[] = {
    SiteCase{"https://lumadex.example", "/api/release",
             QStringLiteral("https://lumadex.example/api/release")},
    SiteCase{"https://lumadex.example/", "/download",
             QStringLiteral("https://lumadex.example/download")},
    SiteCase{"  HTTPS://lumadex.example:8443/app//  ", "/api/release",
             QStringLiteral("https://lumadex.example:8443/app/api/release")},
    SiteCase{"https://lumadex.example/app?x=1#top", "/download",
             QStringLiteral("https://lumadex.example/app/download")},
    SiteCase{"", "/api/release", std::unexpected(ReleaseSiteError::notConfigured)},
    SiteCase{"   ", "/api/release", std::unexpected(ReleaseSiteError::notConfigured)},
    SiteCase{"http://lumadex.example", "/api/release", std::unexpected(ReleaseSiteError::notHttps)},
    SiteCase{"ftp://lumadex.example", "/download", std::unexpected(ReleaseSiteError::notHttps)},
    SiteCase{"lumadex.example", "/api/release", std::unexpected(ReleaseSiteError::invalidAddress)},
    SiteCase{"https://", "/api/release", std::unexpected(ReleaseSiteError::invalidAddress)},
    SiteCase{"https://exa mple.com", "/api/release",
             std::unexpected(ReleaseSiteError::invalidAddress)}};

TEST(ReleaseSiteAddressTest, FormsHttpsAddressesOnly) {
    for (const SiteCase& c : kSiteCases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.path);
        const auto address =
            lumadex::releaseSiteAddress(QString::fromUtf8(c.site), QString::fromUtf8(c.path));
        if (c.expected) {
            ASSERT_TRUE(address.has_value());
            EXPECT_EQ(address->toString(), *c.expected);
        } else {
            ASSERT_FALSE(address.has_value()) << address->toString().toStdString();
            EXPECT_EQ(address.error(), c.expected.error());
        }
    }
}

TEST(ReleaseSiteSettingTest, ReadsTheStoredStringAndNothingElse) {
    lumadex::test::TempDir dir;
    lumadex::UserDefaults defaults(dir.filePath(QStringLiteral("defaults.ini")));
    const QString key = QString::fromLatin1(lumadex::kReleaseSiteDefaultsKey);
    EXPECT_EQ(key, QStringLiteral("com.lumadex.releaseSite"));
    EXPECT_TRUE(lumadex::storedReleaseSite(defaults).isEmpty());

    defaults.setString(key, QStringLiteral("https://lumadex.example"));
    EXPECT_EQ(lumadex::storedReleaseSite(defaults), QStringLiteral("https://lumadex.example"));

    defaults.setData(key, "42");
    EXPECT_TRUE(lumadex::storedReleaseSite(defaults).isEmpty());
}

} // namespace
