// What the watermark picture intake takes and refuses, with real files.
#include "editor/watermark/WatermarkImageIntake.h"

#include "TempDir.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace lumadex {
namespace {

namespace intake = watermarkImageIntake;

QByteArray png() {
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray svg(const QByteArray& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "width='20' height='10'>" +
           body + "</svg>";
}

QString write(const test::TempDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

TEST(WatermarkImageIntake, TakesPicturesAndRefusesEverythingElse) {
    const QByteArray dataImage =
        "<image width='4' height='2' href='data:image/png;base64," + png().toBase64() + "'/>";
    struct Case {
        const char* name;
        QByteArray bytes;
        bool accepted;
    };
    const Case cases[] = {
        {"png", png(), true},
        {"svg", svg("<rect width='20' height='10' fill='red'/>"), true},
        {"svg with a data: picture", svg(dataImage), true},
        {"svg with an inner link", svg("<rect id='r' width='5' height='5'/><use href='#r'/>"),
         true},
        {"svg with an outside file", svg("<image href='/etc/passwd' width='5' height='5'/>"),
         false},
        {"svg with an xlink to a file",
         svg("<image xlink:href='file:///etc/hostname' width='5' height='5'/>"), false},
        {"svg with a url() to a file", svg("<rect fill='url(/tmp/x.svg#p)' width='5' height='5'/>"),
         false},
        {"svg with an entity",
         "<!DOCTYPE svg [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>" + svg("<text>&e;</text>"),
         false},
        {"text", "hello", false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const auto fromBytes = intake::verifyBytes(c.bytes);
        const auto fromFile = intake::readFileAsync(write(dir, "picture", c.bytes)).result();
        EXPECT_EQ(fromBytes.has_value(), c.accepted) << c.name;
        EXPECT_EQ(fromFile.has_value(), c.accepted) << c.name;
        if (c.accepted && fromFile) {
            EXPECT_EQ(*fromFile, c.bytes) << c.name << ": stored byte for byte";
        }
    }
}

TEST(WatermarkImageIntake, RefusesFifosFoldersMissingAndLargeFiles) {
    test::TempDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray large = png();
    large.resize(20 * 1024 * 1024); // a real picture with 20 MiB of trailing bytes
    const QString largeFile = write(dir, "large.png", large);

    for (const QString& path : {fifo, dir.path(), dir.filePath("missing.png"), largeFile}) {
        const auto result = intake::readFileAsync(path).result(); // a FIFO would block here
        ASSERT_FALSE(result.has_value()) << path.toStdString();
        EXPECT_FALSE(result.error().isEmpty());
    }
    EXPECT_FALSE(intake::verifyBytes(large).has_value());
    EXPECT_EQ(intake::readFile(largeFile).error(), "The picture is larger than 10 MB.");
}

} // namespace
} // namespace lumadex
