// The stock-photo records against the service's JSON: every listed key required, "blur_hash"
// optional and left out when absent, other keys ignored and never written back.
#include "model/UnsplashPhoto.h"

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

Json fullRecord() {
    return Json::parse(R"({
        "id": "Dwu85P9SOIk",
        "width": 2448,
        "height": 3264,
        "urls": {"raw": "https://images.example/raw", "full": "https://images.example/full",
                 "regular": "https://images.example/regular",
                 "small": "https://images.example/small", "thumb": "https://images.example/thumb"},
        "user": {"name": "Jo Bloggs", "username": "jobloggs"},
        "blur_hash": "LFC$yHwc8^$yIAS$%M%00KxukYIp"
    })");
}

TEST(UnsplashPhotoTest, AFullRecordRoundTripsKeyForKey) {
    const Decoded<UnsplashPhoto> photo = UnsplashPhoto::fromJson(fullRecord());
    ASSERT_TRUE(photo) << photo.error().message().toStdString();
    EXPECT_EQ(photo->id, "Dwu85P9SOIk");
    EXPECT_EQ(photo->width, 2448);
    EXPECT_EQ(photo->urls.thumb, "https://images.example/thumb");
    EXPECT_EQ(photo->user.username, "jobloggs");
    EXPECT_EQ(photo->toJson(), fullRecord());
}

TEST(UnsplashPhotoTest, AMissingOrNullBlurHashIsNoneAndIsNotWritten) {
    for (const char* form : {"missing", "null", "camel-case"}) {
        Json record = fullRecord();
        record.erase("blur_hash");
        if (std::string(form) == "null") {
            record["blur_hash"] = nullptr;
        } else if (std::string(form) == "camel-case") {
            record["blurHash"] = "LFC$yH"; // not the service's key: not read
        }
        const Decoded<UnsplashPhoto> photo = UnsplashPhoto::fromJson(record);
        ASSERT_TRUE(photo) << form;
        EXPECT_FALSE(photo->blurHash) << form;
        EXPECT_FALSE(photo->toJson().contains("blur_hash")) << form;
    }
}

TEST(UnsplashPhotoTest, AMissingKeyOrAValueOfTheWrongTypeFailsTheRecord) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        DecodeErrorKind kind;
    };
    const Case cases[] = {
        {"no user", [](Json& j) { j.erase("user"); }, DecodeErrorKind::keyNotFound},
        {"width as text", [](Json& j) { j["width"] = "100"; }, DecodeErrorKind::typeMismatch},
        {"height with a fraction", [](Json& j) { j["height"] = 10.5; },
         DecodeErrorKind::dataCorrupted},
        {"no thumb", [](Json& j) { j["urls"].erase("thumb"); }, DecodeErrorKind::keyNotFound},
        {"username a number", [](Json& j) { j["user"]["username"] = 7; },
         DecodeErrorKind::typeMismatch},
        {"blur hash a number", [](Json& j) { j["blur_hash"] = 1; }, DecodeErrorKind::typeMismatch},
        {"not an object", [](Json& j) { j = Json::array(); }, DecodeErrorKind::typeMismatch},
    };
    for (const Case& c : cases) {
        Json record = fullRecord();
        c.change(record);
        const Decoded<UnsplashPhoto> photo = UnsplashPhoto::fromJson(record);
        ASSERT_FALSE(photo) << c.what;
        EXPECT_EQ(photo.error().kind, c.kind) << c.what;
    }
}

TEST(UnsplashPhotoTest, ExtraKeysAreIgnoredAndNotWrittenBack) {
    Json record = fullRecord();
    record["likes"] = 12;
    record["urls"]["small_s3"] = "https://images.example/s3";
    record["user"]["bio"] = "photographer";
    const Decoded<UnsplashPhoto> photo = UnsplashPhoto::fromJson(record);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->toJson(), fullRecord());
}

} // namespace
} // namespace lumadex::test
