#include "render/ClipboardImageReader.h"
#include "render/ImageFileImporter.h"

#include "TempDir.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QTcpServer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace lumadex;

namespace {

QImage solidImage(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ImageFileImporter, ImportsAPng) {
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("shot.png"));
    ASSERT_TRUE(solidImage({800, 600}, QColor(20, 120, 220)).save(path, "PNG"));

    const auto image = ImageFileImporter::importImage(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), QSize(800, 600));
    EXPECT_EQ(image->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image->pixelColor(400, 300), QColor(20, 120, 220));
}

TEST(ImageFileImporter, GivesAClearErrorForFilesThatAreNoImages) {
    test::TempDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.png"));
    writeFile(text, "These are notes, not a picture.\n");
    const auto notImage = ImageFileImporter::importImage(text);
    ASSERT_FALSE(notImage.has_value());
    EXPECT_EQ(notImage.error(), ImageImportError::notAnImage);
    EXPECT_EQ(message(notImage.error()),
              QStringLiteral("The file is not an image that Lumadex can open."));

    EXPECT_EQ(ImageFileImporter::importImage(dir.filePath(QStringLiteral("missing.png"))).error(),
              ImageImportError::fileNotReadable);
    EXPECT_EQ(ImageFileImporter::importImage(dir.path()).error(),
              ImageImportError::fileNotReadable);
}

TEST(ImageFileImporter, RefusesAnImageBeyondTheAllocationLimit) {
    // A valid PNG header that claims 60000 x 60000 pixels: 14 GB once decoded.
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("bomb.png"));
    const QImage small = solidImage({1, 1}, Qt::red);
    ASSERT_TRUE(small.save(path, "PNG"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // IHDR width and height follow the 8-byte signature, the chunk length and its type.
    const auto putBigEndian = [&bytes](int offset, quint32 value) {
        for (int i = 0; i < 4; ++i) {
            bytes[offset + i] = char((value >> (24 - 8 * i)) & 0xFF);
        }
    };
    putBigEndian(16, 60000);
    putBigEndian(20, 60000);
    // The chunk's CRC-32 covers its type and data (bytes 12 to 28).
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 12; i < 29; ++i) {
        crc ^= quint8(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    putBigEndian(29, ~crc);
    file.seek(0);
    file.write(bytes);
    file.close();

    const auto result = ImageFileImporter::importImage(path);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), ImageImportError::tooLarge);
}

// A GIF written byte by byte: a logical screen of 0 x 0 and one image of the given size.
QByteArray gifOfSize(quint16 width, quint16 height) {
    QByteArray bytes("GIF89a");
    const auto put16 = [&bytes](quint16 value) {
        bytes.append(char(value & 0xFF));
        bytes.append(char(value >> 8));
    };
    put16(0);
    put16(0);
    bytes.append("\0\0\0", 3);                 // no colour table, background, aspect
    bytes.append("\x21\xF9\x04\0\0\0\0\0", 8); // graphic control extension
    bytes.append(',');
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    bytes.append('\0');
    bytes.append("\x02\x02\x4C\x01\0", 5); // LZW code size 2, one data block
    bytes.append(';');
    return bytes;
}

// Decoding under a limit (256 MB in the program): the size a header announces, at what decoding
// it costs (a GIF keeps two full-size buffers), and the size decoded are all checked; what passes
// is premultiplied ARGB32.
TEST(ImageFileImporter, ChecksTheAnnouncedAndTheDecodedSize) {
    test::TempDir dir;
    // 37 bytes that decode to 1032 x 43692: 172 MB as an image, 344 MB while decoding.
    const QString wideGif = dir.filePath(QStringLiteral("wide.gif"));
    writeFile(wideGif, gifOfSize(1032, 43692));
    const QString smallGif = dir.filePath(QStringLiteral("small.gif"));
    writeFile(smallGif, gifOfSize(300, 200));
    const QString small = dir.filePath(QStringLiteral("small.png"));
    ASSERT_TRUE(solidImage({300, 200}, QColor(255, 0, 0, 128)).save(small, "PNG"));

    struct Case {
        QString path;
        int limitMegabytes;
        std::optional<QSize> decoded; // nothing: refused as too large
    };
    for (const Case& c :
         {Case{wideGif, ImageFileImporter::allocationLimitMegabytes, std::nullopt},
          Case{smallGif, ImageFileImporter::allocationLimitMegabytes, QSize(300, 200)},
          Case{small, 1, QSize(300, 200)}}) {
        QImageReader reader(c.path);
        const auto image = ImageFileImporter::decode(reader, c.limitMegabytes);
        if (!c.decoded) {
            ASSERT_FALSE(image.has_value()) << c.path.toStdString();
            EXPECT_EQ(image.error(), ImageImportError::tooLarge);
            continue;
        }
        ASSERT_TRUE(image.has_value()) << c.path.toStdString();
        EXPECT_EQ(image->size(), *c.decoded);
        EXPECT_EQ(image->format(), QImage::Format_ARGB32_Premultiplied);
    }
    // A decoded image is checked as well, whatever its header announced (some formats announce
    // no size), and so is one decoded elsewhere (the clipboard's).
    EXPECT_EQ(ImageFileImporter::fittedImage(solidImage({1024, 1024}, Qt::red), 1).error(),
              ImageImportError::tooLarge);
    const auto fitted = ImageFileImporter::fittedImage(solidImage({512, 256}, Qt::red), 1);
    ASSERT_TRUE(fitted.has_value());
    EXPECT_EQ(fitted->format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(ClipboardImageReader, TakesImageDataFromTheClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;
    data->setImageData(solidImage({320, 200}, QColor(200, 40, 40)));
    clipboard->setMimeData(data);

    const auto image = ClipboardImageReader::imageFromMimeData(clipboard->mimeData());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), QSize(320, 200));
    EXPECT_EQ(image->pixelColor(10, 10), QColor(200, 40, 40));
}

TEST(ClipboardImageReader, TakesALocalImageFile) {
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("copied.png"));
    ASSERT_TRUE(solidImage({64, 48}, Qt::blue).save(path, "PNG"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});

    const auto image = ClipboardImageReader::imageFromMimeData(&data);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), QSize(64, 48));
}

TEST(ClipboardImageReader, NeverFetchesAnAddressOnTheClipboard) {
    // Addresses as text and as a URL list; nothing listens there, and nothing may be asked.
    QMimeData text;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString address =
        QStringLiteral("http://127.0.0.1:%1/picture.png").arg(server.serverPort());
    text.setText(address);
    QMimeData urls;
    urls.setUrls({QUrl(address)});
    QMimeData nothing;

    for (const QMimeData* data : {&text, &urls, &nothing}) {
        const auto result = ClipboardImageReader::imageFromMimeData(data);
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error(), ClipboardImageError::noImage);
    }
    EXPECT_FALSE(server.waitForNewConnection(300));
    EXPECT_EQ(title(ClipboardImageError::noImage), QStringLiteral("No Image in Clipboard"));
    EXPECT_EQ(message(ClipboardImageError::noImage),
              QStringLiteral("Please copy an image to the clipboard first, then try again."));
}

} // namespace
