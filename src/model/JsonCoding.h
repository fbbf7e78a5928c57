#pragma once

// Shared JSON coding of the stored document model: the decode error value, strict readers for
// the primitive forms (numbers, flags, texts, UUIDs, points, sizes, rectangles, bytes) and a
// keyed reader that stops at the first failing key. Nothing here throws.

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUuid>
#include <cstdint>
#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumadex {

using Json = nlohmann::ordered_json;

// The kinds of failure of a strict read, as a JSON reader reports them.
enum class DecodeErrorKind {
    keyNotFound,   // a required key is absent
    valueNotFound, // a required value is null
    typeMismatch,  // a value of the wrong JSON type or shape
    dataCorrupted, // the right type but no valid value (unknown raw value, bad UUID, not JSON)
};

struct DecodeError {
    DecodeErrorKind kind = DecodeErrorKind::dataCorrupted;
    // Keys and array indices from the document root to the failing value.
    std::vector<std::string> codingPath;
    std::string debugDescription;

    static DecodeError keyNotFound(std::string key);
    static DecodeError valueNotFound(std::string description);
    static DecodeError typeMismatch(std::string expected, const Json& found);
    static DecodeError dataCorrupted(std::string description);

    // The same error seen from one level further out.
    DecodeError prefixed(std::string component) &&;

    // "Key not found: backdrop.padding" and the like, for diagnostics.
    QString message() const;
};

template <typename T> using Decoded = std::expected<T, DecodeError>;

// Why a document could not be written as text.
enum class JsonEncodeError {
    nonFiniteNumber, // JSON has no form for NaN or infinity
};
QString message(JsonEncodeError error);

// Compact UTF-8 text of a JSON value; refuses NaN and infinite numbers anywhere in it.
std::expected<QByteArray, JsonEncodeError> encodeJsonDocument(const Json& value);
// Parses document text; text that is not JSON is a data-corrupted error.
Decoded<Json> parseJsonDocument(const QByteArray& text);

namespace json {

QString toQString(const std::string& text);
std::string toStd(const QString& text);

// Strict readers of one value.
Decoded<double> decodeDouble(const Json& value);
Decoded<bool> decodeBool(const Json& value);
// Integer numbers; a number with a fraction is corrupted data, a non-number a type mismatch.
Decoded<std::int64_t> decodeInt64(const Json& value);
// Exact unsigned 64-bit integers, the whole range included; negative numbers and fractions are
// corrupted data.
Decoded<std::uint64_t> decodeUInt64(const Json& value);
Decoded<QString> decodeString(const Json& value);
// The 36-character text form, either letter case.
Decoded<QUuid> decodeUuid(const Json& value);
Decoded<QPointF> decodePoint(const Json& value);
Decoded<QSizeF> decodeSize(const Json& value);
Decoded<QRectF> decodeRect(const Json& value);
// Base64 text.
Decoded<QByteArray> decodeData(const Json& value);

// Writers of the same forms. UUIDs are written upper-case; rectangles as stored (no
// normalising), [[x, y], [w, h]].
Json encodeUuid(const QUuid& id);
Json encodePoint(QPointF point);
Json encodeSize(QSizeF size);
Json encodeRect(const QRectF& rect);
Json encodeData(const QByteArray& data);
Json encodeString(const QString& text);

// A JSON string naming one case of an enumeration; an unknown name is corrupted data.
template <typename Enum, typename Parse>
Decoded<Enum> decodeEnum(const Json& value, Parse parse, std::string_view typeName) {
    if (!value.is_string()) {
        return std::unexpected(DecodeError::typeMismatch("String", value));
    }
    const auto& text = value.get_ref<const std::string&>();
    if (const std::optional<Enum> parsed = parse(text)) {
        return *parsed;
    }
    return std::unexpected(DecodeError::dataCorrupted("Cannot initialize " + std::string(typeName) +
                                                      " from invalid String value " + text));
}

// An array whose elements all decode; the first failing element fails the whole list.
template <typename Decode>
auto decodeArray(const Json& value, Decode decode)
    -> Decoded<std::vector<typename std::invoke_result_t<Decode, const Json&>::value_type>> {
    using Element = typename std::invoke_result_t<Decode, const Json&>::value_type;
    if (!value.is_array()) {
        return std::unexpected(DecodeError::typeMismatch("Array", value));
    }
    std::vector<Element> result;
    result.reserve(value.size());
    std::size_t index = 0;
    for (const Json& element : value) {
        auto decoded = decode(element);
        if (!decoded) {
            return std::unexpected(std::move(decoded.error()).prefixed(std::to_string(index)));
        }
        result.push_back(std::move(*decoded));
        ++index;
    }
    return result;
}

template <typename T, typename Encode>
Json encodeArray(const std::vector<T>& values, Encode encode) {
    Json array = Json::array();
    for (const T& value : values) {
        array.push_back(encode(value));
    }
    return array;
}

// Reads the keys of one object in order. The first failure is kept and every later read
// returns a placeholder without looking, so a decoder reads its keys one after another and
// asks `finish` for the outcome. A value that is not an object fails at once.
class KeyedReader {
public:
    explicit KeyedReader(const Json& object);

    // A key that must be present and not null.
    template <typename Decode>
    auto required(const char* key, Decode decode) ->
        typename std::invoke_result_t<Decode, const Json&>::value_type {
        using T = typename std::invoke_result_t<Decode, const Json&>::value_type;
        const Json* value = lookUp(key, false);
        if (value == nullptr) {
            return T{};
        }
        return take(key, decode(*value));
    }

    // A key that may be absent or null: both give no value.
    template <typename Decode>
    auto optional(const char* key, Decode decode)
        -> std::optional<typename std::invoke_result_t<Decode, const Json&>::value_type> {
        const Json* value = lookUp(key, true);
        if (value == nullptr) {
            return std::nullopt;
        }
        return take(key, decode(*value));
    }

    // Whether the key is present with a value other than null (and nothing failed so far).
    bool has(const char* key) const;

    bool failed() const { return error_.has_value(); }

    template <typename T> Decoded<T> finish(T value) {
        if (error_) {
            return std::unexpected(std::move(*error_));
        }
        return value;
    }

private:
    const Json* lookUp(const char* key, bool nullAllowed);

    template <typename T> T take(const char* key, Decoded<T>&& decoded) {
        if (!decoded) {
            error_ = std::move(decoded.error()).prefixed(key);
            return T{};
        }
        return std::move(*decoded);
    }

    const Json& object_;
    std::optional<DecodeError> error_;
};

} // namespace json

} // namespace lumadex
