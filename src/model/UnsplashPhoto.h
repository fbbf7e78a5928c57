#pragma once

#include "model/JsonCoding.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace lumadex {

// The records of one photo in the public stock-photo service's search results, coded exactly
// as that service's JSON: every listed key is required, other keys are ignored on reading and
// never written. Nothing fetches them yet; a photo's identity is its `id`.

// The addresses of one photo's renditions.
struct UnsplashURLs {
    QString raw;
    QString full;
    QString regular;
    QString small;
    QString thumb;

    Json toJson() const;
    static Decoded<UnsplashURLs> fromJson(const Json& json);
};

// The photographer.
struct UnsplashUser {
    QString name;
    QString username;

    Json toJson() const;
    static Decoded<UnsplashUser> fromJson(const Json& json);
};

struct UnsplashPhoto {
    QString id;
    std::int64_t width = 0;
    std::int64_t height = 0;
    UnsplashURLs urls;
    UnsplashUser user;
    std::optional<QString> blurHash; // "blur_hash": absent or null reads as none

    // "blur_hash" is left out when there is none.
    Json toJson() const;
    static Decoded<UnsplashPhoto> fromJson(const Json& json);
};

} // namespace lumadex
