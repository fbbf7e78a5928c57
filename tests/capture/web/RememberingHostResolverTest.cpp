// The web page helper's shared resolver: one lookup per host, from any number of threads.
#include "capture/web/RememberingHostResolver.h"

#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace lumadex;
using Error = PublicURLValidationError;
using Answer = std::expected<std::vector<ResolvedIPAddress>, Error>;

namespace {

ResolvedIPAddress address(const char* text) {
    return *PublicURLValidator::parseIPAddress(QString::fromLatin1(text));
}

// Answers "public.example" and "private.example" and fails every other name; records each
// question. Questions about "slow.example" wait until the test opens the gate.
struct ScriptedResolver {
    std::mutex mutex;
    std::condition_variable changed;
    QStringList asked;
    bool gateOpen = false;

    Answer operator()(const QString& host) {
        std::unique_lock lock(mutex);
        asked.append(host);
        changed.notify_all();
        if (host == QLatin1String("slow.example")) {
            changed.wait(lock, [this] { return gateOpen; });
            return std::vector<ResolvedIPAddress>{address("8.8.4.4")};
        }
        if (host == QLatin1String("public.example")) {
            return std::vector<ResolvedIPAddress>{address("8.8.8.8"), address("2001:db9::1")};
        }
        if (host == QLatin1String("private.example")) {
            return std::vector<ResolvedIPAddress>{address("192.168.1.7")};
        }
        return std::unexpected(Error::resolutionFailed);
    }
    int count(const char* host) {
        const std::lock_guard lock(mutex);
        return int(asked.count(QString::fromLatin1(host)));
    }
};

} // namespace

TEST(RememberingHostResolver, AsksOncePerHostAndGivesTheSameAnswerAfterwards) {
    ScriptedResolver scripted;
    const HostResolver remembering =
        rememberingResolver([&scripted](const QString& host) { return scripted(host); });
    const PublicURLValidator validator(remembering);

    struct Case {
        const char* url;
        std::expected<void, Error> verdict;
    };
    const Case cases[] = {
        {"https://public.example/", {}},
        {"http://public.example/style.css", {}},
        {"https://private.example/", std::unexpected(Error::nonPublicAddress)},
        {"https://nowhere.example/", std::unexpected(Error::resolutionFailed)},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.url);
            EXPECT_EQ(validator.validateBlocking(QUrl(QString::fromLatin1(c.url))), c.verdict);
        }
    }
    EXPECT_EQ(scripted.count("public.example"), 1);
    EXPECT_EQ(scripted.count("private.example"), 1);
    EXPECT_EQ(scripted.count("nowhere.example"), 1) << "a failure is remembered too";
    EXPECT_EQ(remembering(QStringLiteral("public.example")),
              (Answer{std::vector<ResolvedIPAddress>{address("8.8.8.8"), address("2001:db9::1")}}));
}

TEST(RememberingHostResolver, ConcurrentQuestionsShareOneLookupAndOtherHostsGoOn) {
    ScriptedResolver scripted;
    const HostResolver remembering =
        rememberingResolver([&scripted](const QString& host) { return scripted(host); });

    Answer first, second;
    std::thread a([&] { first = remembering(QStringLiteral("slow.example")); });
    {
        std::unique_lock lock(scripted.mutex);
        scripted.changed.wait(lock, [&] { return !scripted.asked.isEmpty(); });
    }
    std::thread b([&] { second = remembering(QStringLiteral("slow.example")); });
    // Time for the second question to arrive while the lookup runs (it must then wait for it);
    // should it come later, it finds the answer remembered, and the count below holds as well.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Another host resolves while the slow one is still being looked up.
    EXPECT_TRUE(remembering(QStringLiteral("public.example")).has_value());
    {
        const std::lock_guard lock(scripted.mutex);
        scripted.gateOpen = true;
        scripted.changed.notify_all();
    }
    a.join();
    b.join();
    EXPECT_EQ(scripted.count("slow.example"), 1);
    const Answer expected{std::vector<ResolvedIPAddress>{address("8.8.4.4")}};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
}
