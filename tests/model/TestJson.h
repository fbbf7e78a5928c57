#pragma once

#include "model/JsonCoding.h"

#include <gtest/gtest.h>

namespace lumadex::test {

// One strict-decoding failure: a JSON text and the kind of error it must give.
struct DecodeFailure {
    const char* json;
    DecodeErrorKind kind;
};

// Decodes `text` with T::fromJson, failing the test with the error's message on failure.
template <typename T> T decodeOrFail(const std::string& text) {
    const auto decoded = T::fromJson(Json::parse(text));
    EXPECT_TRUE(decoded) << text << "\n"
                         << (decoded ? "" : decoded.error().message().toStdString());
    return decoded ? *decoded : T{};
}

// Writes, re-reads the written text and checks the value comes back equal.
template <typename T> void expectRoundTrip(const T& value) {
    const std::string text = value.toJson().dump();
    const auto decoded = T::fromJson(Json::parse(text));
    ASSERT_TRUE(decoded) << text << "\n" << decoded.error().message().toStdString();
    EXPECT_TRUE(*decoded == value) << text;
    EXPECT_EQ(decoded->toJson().dump(), text);
}

template <typename T> void expectFailures(std::initializer_list<DecodeFailure> cases) {
    for (const DecodeFailure& c : cases) {
        const auto decoded = T::fromJson(Json::parse(c.json));
        ASSERT_FALSE(decoded) << c.json;
        EXPECT_EQ(decoded.error().kind, c.kind) << c.json << "\n"
                                                << decoded.error().message().toStdString();
    }
}

} // namespace lumadex::test
