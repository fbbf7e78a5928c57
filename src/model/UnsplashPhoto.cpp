#include "model/UnsplashPhoto.h"

namespace lumadex {

Json UnsplashURLs::toJson() const {
    return Json{{"raw", json::encodeString(raw)},
                {"full", json::encodeString(full)},
                {"regular", json::encodeString(regular)},
                {"small", json::encodeString(small)},
                {"thumb", json::encodeString(thumb)}};
}

Decoded<UnsplashURLs> UnsplashURLs::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    UnsplashURLs urls{
        reader.required("raw", json::decodeString), reader.required("full", json::decodeString),
        reader.required("regular", json::decodeString),
        reader.required("small", json::decodeString), reader.required("thumb", json::decodeString)};
    return reader.finish(urls);
}

Json UnsplashUser::toJson() const {
    return Json{{"name", json::encodeString(name)}, {"username", json::encodeString(username)}};
}

Decoded<UnsplashUser> UnsplashUser::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    UnsplashUser user{reader.required("name", json::decodeString),
                      reader.required("username", json::decodeString)};
    return reader.finish(user);
}

Json UnsplashPhoto::toJson() const {
    Json object{{"id", json::encodeString(id)},
                {"width", width},
                {"height", height},
                {"urls", urls.toJson()},
                {"user", user.toJson()}};
    if (blurHash) {
        object["blur_hash"] = json::encodeString(*blurHash);
    }
    return object;
}

Decoded<UnsplashPhoto> UnsplashPhoto::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    UnsplashPhoto photo{reader.required("id", json::decodeString),
                        reader.required("width", json::decodeInt64),
                        reader.required("height", json::decodeInt64),
                        reader.required("urls", UnsplashURLs::fromJson),
                        reader.required("user", UnsplashUser::fromJson),
                        reader.optional("blur_hash", json::decodeString)};
    return reader.finish(photo);
}

} // namespace lumadex
