#include "capture/web/RememberingHostResolver.h"

#include <QHash>
#include <future>
#include <memory>
#include <mutex>

namespace lumadex {

namespace {

using Answer = std::expected<std::vector<ResolvedIPAddress>, PublicURLValidationError>;

struct Memory {
    HostResolver resolver;
    std::mutex mutex;
    QHash<QString, std::shared_future<Answer>> answers;
};

} // namespace

HostResolver rememberingResolver(HostResolver resolver) {
    auto memory = std::make_shared<Memory>();
    memory->resolver = std::move(resolver);
    return [memory](const QString& host) -> Answer {
        std::promise<Answer> promise;
        std::shared_future<Answer> answer;
        {
            const std::lock_guard lock(memory->mutex);
            if (const auto known = memory->answers.constFind(host);
                known != memory->answers.cend()) {
                answer = *known;
            } else {
                memory->answers.insert(host, promise.get_future().share());
            }
        }
        if (answer.valid()) {
            return answer.get();
        }
        // The first question about this host: the lookup runs outside the lock, so other hosts
        // resolve meanwhile.
        Answer resolved = memory->resolver(host);
        promise.set_value(resolved);
        return resolved;
    };
}

} // namespace lumadex
