#include "capture/web/PublicURLValidator.h"

#include <QMutex>
#include <QStringList>
#include <gtest/gtest.h>

using namespace lumadex;
using Error = PublicURLValidationError;

namespace {

ResolvedIPAddress address(const char* text) {
    return *PublicURLValidator::parseIPAddress(QString::fromLatin1(text));
}

// A resolver that answers from a table and records every name it was asked for.
struct TableResolver {
    std::map<QString, std::vector<ResolvedIPAddress>> table;
    std::shared_ptr<QStringList> asked = std::make_shared<QStringList>();

    PublicURLValidator validator() const {
        return PublicURLValidator([table = table, asked = asked](const QString& host)
                                      -> std::expected<std::vector<ResolvedIPAddress>, Error> {
            asked->append(host);
            const auto it = table.find(host);
            if (it == table.end()) {
                return std::unexpected(Error::resolutionFailed);
            }
            return it->second;
        });
    }
};

struct AddressCase {
    const char* address;
    bool isPublic;
};

class AddressTable : public testing::TestWithParam<AddressCase> {};

TEST_P(AddressTable, JudgesLiteralHosts) {
    const auto& [text, isPublic] = GetParam();
    const TableResolver resolver;
    const QString host = QString::fromLatin1(text).contains(QLatin1Char(':'))
                             ? QStringLiteral("[%1]").arg(QLatin1String(text))
                             : QString::fromLatin1(text);
    const auto result =
        resolver.validator().validateBlocking(QUrl(QStringLiteral("https://%1/page").arg(host)));
    EXPECT_EQ(result.has_value(), isPublic) << text;
    if (!isPublic) {
        EXPECT_EQ(result.error(), Error::nonPublicAddress) << text;
    }
    EXPECT_TRUE(resolver.asked->isEmpty()) << "a literal address is never resolved";
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, AddressTable,
    testing::Values(AddressCase{"8.8.8.8", true}, AddressCase{"0.1.2.3", false},
                    AddressCase{"10.1.2.3", false}, AddressCase{"100.63.255.255", true},
                    AddressCase{"100.64.0.0", false}, AddressCase{"100.127.255.255", false},
                    AddressCase{"100.128.0.0", true}, AddressCase{"127.0.0.1", false},
                    AddressCase{"169.254.1.1", false}, AddressCase{"172.15.0.1", true},
                    AddressCase{"172.16.0.1", false}, AddressCase{"172.31.255.255", false},
                    AddressCase{"172.32.0.1", true}, AddressCase{"192.0.0.1", false},
                    AddressCase{"192.0.1.1", true}, AddressCase{"192.0.2.1", false},
                    AddressCase{"192.88.99.1", false}, AddressCase{"192.168.0.1", false},
                    AddressCase{"198.18.0.1", false}, AddressCase{"198.19.255.1", false},
                    AddressCase{"198.51.100.7", false}, AddressCase{"203.0.113.9", false},
                    AddressCase{"223.255.255.255", true}, AddressCase{"224.0.0.1", false},
                    AddressCase{"255.255.255.255", false}, AddressCase{"2001:db8::1", false},
                    AddressCase{"2001:db9::1", true}, AddressCase{"3fff::1", true},
                    AddressCase{"4000::1", false}, AddressCase{"::ffff:8.8.8.8", true},
                    AddressCase{"::ffff:192.168.0.1", false}, AddressCase{"::8.8.8.8", false},
                    AddressCase{"::", false}, AddressCase{"::1", false},
                    AddressCase{"fc00::1", false}, AddressCase{"fd12::1", false},
                    AddressCase{"fe80::1", false}, AddressCase{"febf::1", false},
                    AddressCase{"fec0::1", false}, AddressCase{"ff02::1", false},
                    AddressCase{"100::1", false}));

// 6to4 and Teredo addresses lead to the IPv4 address they carry and are judged by it.
INSTANTIATE_TEST_SUITE_P(
    CarriedIPv4, AddressTable,
    testing::Values(AddressCase{"2002:808:808::1", true},       // 8.8.8.8
                    AddressCase{"2002:7f00:1::1", false},       // 127.0.0.1
                    AddressCase{"2002:c0a8:1::", false},        // 192.168.0.1
                    AddressCase{"2002:a00:5:1:2:3:4:5", false}, // 10.0.0.5
                    AddressCase{"2002:a9fe:a9fe::1", false},    // 169.254.169.254
                    AddressCase{"2002::", false},               // 0.0.0.0
                    // Teredo: the client is the last 32 bits inverted; the server part (8.8.8.8
                    // here) does not decide.
                    AddressCase{"2001:0:808:808::f7f7:f7f7", true},  // client 8.8.8.8
                    AddressCase{"2001:0:808:808::80ff:fffe", false}, // client 127.0.0.1
                    AddressCase{"2001:0:808:808::3f57:fffe", false}, // client 192.168.0.1
                    AddressCase{"2001::ffff:ffff", false},           // client 0.0.0.0
                    AddressCase{"2001:1::8.8.8.8", true}));          // outside 2001::/32

TEST(PublicURLValidatorPredicates, RefuseByteArraysOfTheWrongLength) {
    const std::vector<std::uint8_t> three{8, 8, 8};
    const std::vector<std::uint8_t> fifteen(15, 0x20);
    EXPECT_FALSE(PublicURLValidator::isPublicIPv4(three));
    EXPECT_FALSE(PublicURLValidator::isPublicIPv6(fifteen));
}

struct SyntaxCase {
    const char* url;
    std::optional<Error> error;
    const char* host; // the normalised host when the syntax passes
};

class SyntaxTable : public testing::TestWithParam<SyntaxCase> {};

TEST_P(SyntaxTable, NormalisesOrRefusesTheHost) {
    const auto& [url, error, host] = GetParam();
    const auto result = PublicURLValidator::normalizedHost(QUrl(QString::fromUtf8(url)));
    if (error) {
        ASSERT_FALSE(result.has_value()) << url;
        EXPECT_EQ(result.error(), *error) << url;
    } else {
        ASSERT_TRUE(result.has_value()) << url;
        EXPECT_EQ(*result, QString::fromLatin1(host));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Urls, SyntaxTable,
    testing::Values(SyntaxCase{"HTTPS://EXAMPLE.COM./a", std::nullopt, "example.com"},
                    SyntaxCase{"http://localhost.example.com/", std::nullopt,
                               "localhost.example.com"},
                    SyntaxCase{"ftp://example.com/", Error::unsupportedScheme, ""},
                    SyntaxCase{"file:///etc/passwd", Error::unsupportedScheme, ""},
                    SyntaxCase{"example.com", Error::unsupportedScheme, ""},
                    SyntaxCase{"https://user@example.com/", Error::credentialsNotAllowed, ""},
                    SyntaxCase{"https://user:pw@example.com/", Error::credentialsNotAllowed, ""},
                    SyntaxCase{"https://:pw@example.com/", Error::credentialsNotAllowed, ""},
                    SyntaxCase{"http:///path", Error::missingHost, ""},
                    SyntaxCase{"http://.../", Error::missingHost, ""},
                    SyntaxCase{"http://LocalHost/", Error::localHostname, ""},
                    SyntaxCase{"http://LOCALHOST./", Error::localHostname, ""},
                    SyntaxCase{"http://a.localhost/", Error::localHostname, ""},
                    SyntaxCase{"http://printer.local/", Error::localHostname, ""},
                    SyntaxCase{"http://db.internal/", Error::localHostname, ""},
                    SyntaxCase{"http://nas.home.arpa/", Error::localHostname, ""},
                    SyntaxCase{"http://[fe80::1%25eth0]/", Error::localHostname, ""}));

// The forms a browser reads as an IPv4 address must be judged as that address, never passed to
// a resolver as names.
class CanonicalLoopback : public testing::TestWithParam<const char*> {};

TEST_P(CanonicalLoopback, IsRefusedWithoutResolving) {
    TableResolver resolver;
    // Were any of these treated as a name, this resolver would call it public.
    for (const char* name : {"2130706433", "0x7f.1", "127.1", "0177.0.0.1", "0x7f000001"}) {
        resolver.table[QString::fromLatin1(name)] = {address("8.8.8.8")};
    }
    const QString text = QString::fromUtf8(GetParam());
    const auto result = resolver.validator().validateBlocking(QUrl(text));
    ASSERT_FALSE(result.has_value()) << GetParam();
    EXPECT_TRUE(result.error() == Error::nonPublicAddress ||
                result.error() == Error::localHostname);
    EXPECT_TRUE(resolver.asked->isEmpty()) << resolver.asked->join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, CanonicalLoopback,
                         testing::Values("http://2130706433/", "http://0x7f.1/", "http://127.1/",
                                         "http://0177.0.0.1/", "http://0x7f000001/",
                                         "http://[::ffff:7f00:1]/", "http://LOCALHOST./",
                                         "http://[::1]/"));

TEST(CanonicalLoopback, ParsesTheShortFormsAsAddresses) {
    for (const char* form : {"127.1", "0x7f.1", "2130706433", "0177.0.0.1"}) {
        const auto parsed = PublicURLValidator::parseIPAddress(QString::fromLatin1(form));
        ASSERT_TRUE(parsed.has_value()) << form;
        EXPECT_EQ(parsed->bytes, (std::vector<std::uint8_t>{127, 0, 0, 1})) << form;
    }
    EXPECT_FALSE(PublicURLValidator::parseIPAddress(QStringLiteral("example.com")).has_value());
}

TEST(PublicURLValidatorNames, EveryResolvedAddressMustBePublic) {
    TableResolver resolver;
    resolver.table[QStringLiteral("public.example")] = {address("8.8.8.8"), address("2001:db9::1")};
    resolver.table[QStringLiteral("mixed.example")] = {address("8.8.8.8"), address("1.1.1.1"),
                                                       address("10.0.0.5")};
    resolver.table[QStringLiteral("empty.example")] = {};
    resolver.table[QStringLiteral("localhost.example.com")] = {address("127.0.0.1")};
    const auto validator = resolver.validator();

    EXPECT_TRUE(validator.validateBlocking(QUrl(QStringLiteral("https://public.example/"))));
    EXPECT_EQ(validator.validateBlocking(QUrl(QStringLiteral("https://mixed.example/"))).error(),
              Error::nonPublicAddress);
    EXPECT_EQ(validator.validateBlocking(QUrl(QStringLiteral("https://empty.example/"))).error(),
              Error::resolutionFailed);
    EXPECT_EQ(validator.validateBlocking(QUrl(QStringLiteral("https://nowhere.example/"))).error(),
              Error::resolutionFailed);
    EXPECT_EQ(
        validator.validateBlocking(QUrl(QStringLiteral("http://localhost.example.com/"))).error(),
        Error::nonPublicAddress);
    // Nothing is cached: the name is asked for again on every check.
    EXPECT_TRUE(validator.validateBlocking(QUrl(QStringLiteral("https://public.example/"))));
    EXPECT_EQ(resolver.asked->count(QStringLiteral("public.example")), 2);
}

TEST(PublicURLValidatorNames, ResolvesOffTheCallingThread) {
    QMutex mutex;
    Qt::HANDLE resolverThread = nullptr;
    const PublicURLValidator validator([&](const QString&) {
        QMutexLocker lock(&mutex);
        resolverThread = QThread::currentThreadId();
        return std::expected<std::vector<ResolvedIPAddress>, Error>(
            std::vector<ResolvedIPAddress>{address("8.8.8.8")});
    });
    auto future = validator.validate(QUrl(QStringLiteral("https://example.com/")));
    future.waitForFinished();
    ASSERT_TRUE(future.result().has_value());
    QMutexLocker lock(&mutex);
    EXPECT_NE(resolverThread, QThread::currentThreadId());

    auto refused = validator.validate(QUrl(QStringLiteral("ftp://example.com/")));
    ASSERT_TRUE(refused.isFinished()) << "syntax errors are known at once";
    EXPECT_EQ(refused.result().error(), Error::unsupportedScheme);
}

TEST(PublicURLValidatorNames, SystemResolverReadsAddressLiteralsAndRefusesUnknownNames) {
    const auto loopback = PublicURLValidator::systemResolve(QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(loopback.has_value());
    EXPECT_EQ(loopback->size(), 1u) << "one address however many socket types report it";
    EXPECT_EQ(PublicURLValidator::systemResolve(QStringLiteral("no-such-host.invalid")).error(),
              Error::resolutionFailed);
}

TEST(PublicURLValidatorMessages, ReadAsTheUserSeesThem) {
    EXPECT_EQ(message(Error::unsupportedScheme),
              QStringLiteral("Only http and https URLs are supported"));
    EXPECT_EQ(message(Error::localHostname), message(Error::nonPublicAddress));
    EXPECT_EQ(message(Error::nonPublicAddress),
              QStringLiteral("Local and private network addresses are not allowed"));
}

} // namespace
