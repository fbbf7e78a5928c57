#include "model/JsonCoding.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace lumadex {

namespace {

std::string typeName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "Bool";
    case Json::value_t::string:
        return "String";
    case Json::value_t::array:
        return "Array";
    case Json::value_t::object:
        return "Dictionary";
    case Json::value_t::binary:
        return "Data";
    case Json::value_t::discarded:
        return "nothing";
    default:
        return "Number";
    }
}

bool allFinite(const Json& value) {
    switch (value.type()) {
    case Json::value_t::number_float:
        return std::isfinite(value.get<double>());
    case Json::value_t::array:
    case Json::value_t::object:
        for (const Json& element : value) {
            if (!allFinite(element)) {
                return false;
            }
        }
        return true;
    default:
        return true;
    }
}

// A pair of numbers, the shared shape of points and sizes.
Decoded<std::pair<double, double>> decodePair(const Json& value) {
    if (!value.is_array()) {
        return std::unexpected(DecodeError::typeMismatch("Array", value));
    }
    if (value.size() < 2) {
        return std::unexpected(DecodeError::valueNotFound("Unkeyed container is at end.")
                                   .prefixed(std::to_string(value.size())));
    }
    std::pair<double, double> pair;
    for (std::size_t index = 0; index < 2; ++index) {
        auto number = json::decodeDouble(value[index]);
        if (!number) {
            return std::unexpected(std::move(number.error()).prefixed(std::to_string(index)));
        }
        (index == 0 ? pair.first : pair.second) = *number;
    }
    return pair;
}

} // namespace

DecodeError DecodeError::keyNotFound(std::string key) {
    return {DecodeErrorKind::keyNotFound, {}, "No value associated with key \"" + key + "\"."};
}

DecodeError DecodeError::valueNotFound(std::string description) {
    return {DecodeErrorKind::valueNotFound, {}, std::move(description)};
}

DecodeError DecodeError::typeMismatch(std::string expected, const Json& found) {
    return {DecodeErrorKind::typeMismatch,
            {},
            "Expected to decode " + expected + " but found " + typeName(found) + " instead."};
}

DecodeError DecodeError::dataCorrupted(std::string description) {
    return {DecodeErrorKind::dataCorrupted, {}, std::move(description)};
}

DecodeError DecodeError::prefixed(std::string component) && {
    codingPath.insert(codingPath.begin(), std::move(component));
    return std::move(*this);
}

QString DecodeError::message() const {
    QString kindText;
    switch (kind) {
    case DecodeErrorKind::keyNotFound:
        kindText = QStringLiteral("Key not found");
        break;
    case DecodeErrorKind::valueNotFound:
        kindText = QStringLiteral("Value not found");
        break;
    case DecodeErrorKind::typeMismatch:
        kindText = QStringLiteral("Type mismatch");
        break;
    case DecodeErrorKind::dataCorrupted:
        kindText = QStringLiteral("Data corrupted");
        break;
    }
    QStringList path;
    for (const std::string& component : codingPath) {
        path << QString::fromStdString(component);
    }
    return QStringLiteral("%1 at \"%2\": %3")
        .arg(kindText, path.join(QLatin1Char('.')), QString::fromStdString(debugDescription));
}

QString message(JsonEncodeError error) {
    switch (error) {
    case JsonEncodeError::nonFiniteNumber:
        break;
    }
    return QStringLiteral("A number is not finite and cannot be written as JSON");
}

std::expected<QByteArray, JsonEncodeError> encodeJsonDocument(const Json& value) {
    if (!allFinite(value)) {
        return std::unexpected(JsonEncodeError::nonFiniteNumber);
    }
    // Invalid UTF-8 cannot occur (every text comes from a QString); replace rather than throw.
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

Decoded<Json> parseJsonDocument(const QByteArray& text) {
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        return std::unexpected(DecodeError::dataCorrupted("The given data was not valid JSON."));
    }
    return value;
}

namespace json {

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toStd(const QString& text) {
    return text.toUtf8().toStdString();
}

Decoded<double> decodeDouble(const Json& value) {
    if (!value.is_number()) {
        return std::unexpected(
            value.is_null()
                ? DecodeError::valueNotFound("Expected Double value but found null instead.")
                : DecodeError::typeMismatch("Double", value));
    }
    return value.get<double>();
}

Decoded<bool> decodeBool(const Json& value) {
    if (!value.is_boolean()) {
        return std::unexpected(value.is_null() ? DecodeError::valueNotFound(
                                                     "Expected Bool value but found null instead.")
                                               : DecodeError::typeMismatch("Bool", value));
    }
    return value.get<bool>();
}

Decoded<std::int64_t> decodeInt64(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::unexpected(DecodeError::dataCorrupted("Number does not fit in Int64."));
        }
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        // 3.0 is the integer 3; a fraction or a number beyond the range is no integer.
        const double number = value.get<double>();
        if (std::trunc(number) == number && number >= -9223372036854775808.0 &&
            number < 9223372036854775808.0) {
            return static_cast<std::int64_t>(number);
        }
        return std::unexpected(DecodeError::dataCorrupted("Number " + value.dump() +
                                                          " is not representable in Int64."));
    }
    return std::unexpected(
        value.is_null() ? DecodeError::valueNotFound("Expected Int64 value but found null instead.")
                        : DecodeError::typeMismatch("Int64", value));
}

Decoded<std::uint64_t> decodeUInt64(const Json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>();
    }
    if (value.is_number_integer() || value.is_number_float()) {
        // Negative integers, fractions and numbers beyond 2^64 have no unsigned form. Floating
        // numbers are accepted only when whole and in range (they are exact then).
        if (value.is_number_float()) {
            const double number = value.get<double>();
            if (std::trunc(number) == number && number >= 0 && number < 18446744073709551616.0) {
                return static_cast<std::uint64_t>(number);
            }
        }
        return std::unexpected(DecodeError::dataCorrupted("Number " + value.dump() +
                                                          " is not representable in UInt64."));
    }
    return std::unexpected(value.is_null() ? DecodeError::valueNotFound(
                                                 "Expected UInt64 value but found null instead.")
                                           : DecodeError::typeMismatch("UInt64", value));
}

Decoded<QString> decodeString(const Json& value) {
    if (!value.is_string()) {
        return std::unexpected(
            value.is_null()
                ? DecodeError::valueNotFound("Expected String value but found null instead.")
                : DecodeError::typeMismatch("String", value));
    }
    return toQString(value.get_ref<const std::string&>());
}

Decoded<QUuid> decodeUuid(const Json& value) {
    auto text = decodeString(value);
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    // QUuid also takes braces; the stored form is exactly the bare 36 characters.
    const QUuid id = text->size() == 36 ? QUuid::fromString(*text) : QUuid();
    if (id.isNull() && *text != QStringLiteral("00000000-0000-0000-0000-000000000000")) {
        return std::unexpected(
            DecodeError::dataCorrupted("Attempted to decode UUID from invalid UUID string."));
    }
    return id;
}

Decoded<QPointF> decodePoint(const Json& value) {
    auto pair = decodePair(value);
    if (!pair) {
        return std::unexpected(std::move(pair.error()));
    }
    return QPointF(pair->first, pair->second);
}

Decoded<QSizeF> decodeSize(const Json& value) {
    auto pair = decodePair(value);
    if (!pair) {
        return std::unexpected(std::move(pair.error()));
    }
    return QSizeF(pair->first, pair->second);
}

Decoded<QRectF> decodeRect(const Json& value) {
    if (!value.is_array()) {
        return std::unexpected(DecodeError::typeMismatch("Array", value));
    }
    if (value.size() < 2) {
        return std::unexpected(DecodeError::valueNotFound("Unkeyed container is at end.")
                                   .prefixed(std::to_string(value.size())));
    }
    auto origin = decodePoint(value[0]);
    if (!origin) {
        return std::unexpected(std::move(origin.error()).prefixed("0"));
    }
    auto size = decodeSize(value[1]);
    if (!size) {
        return std::unexpected(std::move(size.error()).prefixed("1"));
    }
    return QRectF(*origin, *size);
}

Decoded<QByteArray> decodeData(const Json& value) {
    auto text = decodeString(value);
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    auto result =
        QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result) {
        return std::unexpected(DecodeError::dataCorrupted("Encountered Data is not valid Base64."));
    }
    return std::move(*result);
}

Json encodeUuid(const QUuid& id) {
    return toStd(id.toString(QUuid::WithoutBraces).toUpper());
}

Json encodePoint(QPointF point) {
    return Json::array({point.x(), point.y()});
}

Json encodeSize(QSizeF size) {
    return Json::array({size.width(), size.height()});
}

Json encodeRect(const QRectF& rect) {
    return Json::array({encodePoint(rect.topLeft()), encodeSize(rect.size())});
}

Json encodeData(const QByteArray& data) {
    return data.toBase64().toStdString();
}

Json encodeString(const QString& text) {
    return toStd(text);
}

KeyedReader::KeyedReader(const Json& object) : object_(object) {
    if (!object.is_object()) {
        error_ = object.is_null()
                     ? DecodeError::valueNotFound("Expected a keyed container but found null.")
                     : DecodeError::typeMismatch("Dictionary", object);
    }
}

bool KeyedReader::has(const char* key) const {
    if (error_) {
        return false;
    }
    const auto it = object_.find(key);
    return it != object_.end() && !it->is_null();
}

const Json* KeyedReader::lookUp(const char* key, bool nullAllowed) {
    if (error_) {
        return nullptr;
    }
    const auto it = object_.find(key);
    if (it == object_.end()) {
        if (!nullAllowed) {
            error_ = DecodeError::keyNotFound(key).prefixed(key);
        }
        return nullptr;
    }
    if (it->is_null()) {
        if (!nullAllowed) {
            error_ = DecodeError::valueNotFound("Expected a value for key \"" + std::string(key) +
                                                "\" but found null instead.")
                         .prefixed(key);
        }
        return nullptr;
    }
    return &*it;
}

} // namespace json

} // namespace lumadex
