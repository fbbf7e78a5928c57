#include "ocr/OCRResultCache.h"

namespace lumadex {

bool OCRResultCache::isStale(const OCRCache& entry, const QDateTime& now) const {
    return entry.timestamp.msecsTo(now) >= maxCacheAgeSeconds * 1000;
}

std::optional<std::vector<OCRResultWithConfidence>>
OCRResultCache::cachedResults(const QString& key) {
    QMutexLocker lock(&mutex_);
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        return std::nullopt;
    }
    if (isStale(*entry, now_())) {
        entries_.erase(entry);
        return std::nullopt;
    }
    return entry->results;
}

void OCRResultCache::storeInCache(std::vector<OCRResultWithConfidence> results, const QString& key,
                                  QSizeF imageSize) {
    QMutexLocker lock(&mutex_);
    const QDateTime now = now_();
    entries_.insert(key, OCRCache{key, std::move(results), now, imageSize});
    removeExpiredCacheEntries(now);
}

void OCRResultCache::removeExpiredCacheEntries(const QDateTime& now) {
    entries_.removeIf([&](const auto& entry) { return isStale(entry.value(), now); });
}

int OCRResultCache::size() {
    QMutexLocker lock(&mutex_);
    return static_cast<int>(entries_.size());
}

} // namespace lumadex
