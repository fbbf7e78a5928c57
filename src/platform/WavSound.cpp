#include "platform/WavSound.h"

#include <QtEndian>

namespace lumadex {

namespace {

constexpr int pcmFormat = 1;
constexpr qsizetype chunkHeader = 8;

quint32 le32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

std::optional<WavSound> readWavSound(const QByteArray& file) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::optional<WavSound> sound;
    bool formatSeen = false;
    qsizetype at = 12;
    while (at + chunkHeader <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 length = le32(file, at + 4);
        const qsizetype body = at + chunkHeader;
        if (length > quint32(file.size() - body)) {
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (length < 16 || le16(file, body) != pcmFormat || le16(file, body + 14) != 16) {
                return std::nullopt;
            }
            const int channels = le16(file, body + 2);
            const int rate = int(le32(file, body + 4));
            if (channels < 1 || channels > 2 || rate <= 0) {
                return std::nullopt;
            }
            sound = WavSound{rate, channels, {}};
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen) {
                return std::nullopt;
            }
            sound->samples = file.mid(body, qsizetype(length));
            return sound;
        }
        at = body + qsizetype(length) + (length & 1); // chunks are padded to even lengths
    }
    return std::nullopt;
}

} // namespace lumadex
