#include "capture/web/WebSnapshotProtocol.h"

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

TEST(WebSnapshotProtocol, CarriesTheSnapshotAndEveryErrorKind) {
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(1, 2, 3));
    const auto snapshot = webSnapshot::decodeReply(webSnapshot::encodeSnapshot(image));
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_EQ(snapshot->size(), image.size());
    EXPECT_EQ(snapshot->pixelColor(5, 5), QColor(1, 2, 3));

    const CaptureError refused = CaptureError::systemError(
        {QStringLiteral("URLCaptureService"), -4,
         QStringLiteral("Local and private network addresses are not allowed")});
    for (const CaptureError& error : {refused, CaptureError(CaptureError::Kind::invalidRegion),
                                      CaptureError(CaptureError::Kind::captureTimeout)}) {
        const auto decoded = webSnapshot::decodeReply(webSnapshot::encodeFailure(error));
        ASSERT_FALSE(decoded.has_value());
        EXPECT_EQ(decoded.error(), error);
    }
    EXPECT_EQ(refused.message(),
              QStringLiteral("System error: Local and private network addresses are not allowed"));
}

TEST(WebSnapshotProtocol, AnythingElseIsASystemError) {
    for (const QByteArray& reply :
         {QByteArray(), QByteArray("not json"), QByteArray(R"({"status":"ok"})"),
          QByteArray(R"({"status":"ok","png":"AAAA"})"), QByteArray(R"({"status":"error"})"),
          QByteArray(R"([1,2])")}) {
        const auto decoded = webSnapshot::decodeReply(reply);
        ASSERT_FALSE(decoded.has_value()) << reply.constData();
        EXPECT_EQ(decoded.error().kind(), CaptureError::Kind::systemError);
    }
}

} // namespace
