/*
 * Exercises image encoding, decoding, loading and resizing on pixels and bytes built in memory.
 * Hand-assembled PNG headers with correct checksums reach the size limits without allocating the
 * pixels they claim. The resize tests compare results with values worked out by hand, so a change
 * of sampling or rounding shows up as a wrong pixel.
 */
#include "platform/Images.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// Bitwise CRC-32 as PNG chunks use it. When the low bit is 1, 0 - 1 gives all ones and the mask
// keeps the whole polynomial; when it is 0 the mask is zero and only the shift remains.
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // The cast stops a negative char, such as 0x89 where char is signed, from extending its
        // sign into the upper 24 bits.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

QByteArray BigEndian(quint32 value) {
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Chunk(const QByteArray& type, const QByteArray& data) {
    // The length counts the data alone, while the checksum covers type and data. An empty IEND
    // thus has length 0 but still a checksum over its four letters.
    return BigEndian(quint32(data.size())) + type + data + BigEndian(Crc32(type + data));
}

// A PNG that declares its size in the header and holds a few bytes of pixel data, far too few to decode.
QByteArray PngHeaderClaiming(quint32 width, quint32 height) {
    // Explicit lengths keep the zero bytes, at which a plain literal would end. The header data
    // comes to 4 + 4 + 5 = 13 bytes.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) +
           Chunk("IHDR", BigEndian(width) + BigEndian(height) + QByteArray("\x08\x06\x00\x00\x00", 5)) +
           Chunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + Chunk("IEND", {});
}
} // namespace

TEST(Images, PngBytesRoundTrip) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 255));
    // One translucent pixel in the far corner shows that alpha, row and column all survive the
    // trip.
    image.setPixel(2, 1, qRgba(200, 100, 50, 128));
    const QByteArray png = images::EncodePng(image);
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    const auto decoded = images::Decode(png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->size(), QSize(3, 2));
    EXPECT_EQ(decoded->pixel(2, 1), qRgba(200, 100, 50, 128));
    EXPECT_EQ(decoded->pixel(0, 0), qRgba(10, 20, 30, 255));

    const QString path = testenv::FreshFolder("images") + "/icon.png";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
    // Closing flushes the buffered bytes, so that Load below reads a complete file.
    file.close();
    EXPECT_EQ(images::Load(path)->pixel(2, 1), qRgba(200, 100, 50, 128));
    QString error;
    EXPECT_FALSE(images::Load(path + ".missing", &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(images::EncodePng(QImage()).isEmpty());
}

// The three sizes separate two limits: 8193 x 1 breaks only the one on a side, while 4100 x 4100
// has both sides under 8192 and is refused for its 16,810,000 pixels.
TEST(Images, RefusesHugeOrBrokenImagesBeforeDecoding) {
    struct Case {
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {PngHeaderClaiming(50000, 50000), "The image is too large (50000 x 50000 pixels)"},
        {PngHeaderClaiming(8193, 1), "The image is too large (8193 x 1 pixels)"},
        {PngHeaderClaiming(4100, 4100), "The image is too large (4100 x 4100 pixels)"},
        {"not an image at all", "The image could not be read"},
        {QByteArray(), "The image could not be read"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(images::Decode(c.bytes, &error).has_value()) << c.error;
        EXPECT_TRUE(error.startsWith(c.error)) << error.toStdString();
    }
    // The largest allowed side still decodes.
    QImage wide(8192, 1, QImage::Format_RGB32);
    wide.fill(Qt::white);
    EXPECT_EQ(images::Decode(images::EncodePng(wide))->width(), 8192);
}

TEST(Images, ResizeIsBilinearWithCentredPixels) {
    QImage ramp(2, 1, QImage::Format_RGB32);
    ramp.setPixel(0, 0, qRgb(0, 0, 0));
    ramp.setPixel(1, 0, qRgb(255, 255, 255));
    const QImage wider = images::Resize(ramp, 4, 1);
    ASSERT_EQ(wider.size(), QSize(4, 1));
    // Pixel x samples the ramp at (x + 0.5) * 2 / 4 - 0.5, giving -0.25, 0.25, 0.75 and 1.25. The
    // outer two clamp to the ends; the inner two give 63.75 and 191.25, rounded to 64 and 191.
    const int expected[] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(qRed(wider.pixel(x, 0)), expected[x]) << x;

    QImage checker(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    // Each target centre falls between two black and two white pixels, whose mean is 127.5; hence
    // the tolerance of 1.
    const QImage half = images::Resize(checker, 2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_NEAR(qGreen(half.pixel(x, y)), 128, 1);

    // A transparent pixel lends no colour to its opaque neighbour.
    QImage edge(2, 1, QImage::Format_ARGB32);
    edge.setPixel(0, 0, qRgba(255, 0, 0, 0));
    edge.setPixel(1, 0, qRgba(0, 0, 255, 255));
    // The middle of three samples lies at 1.5 * 2 / 3 - 0.5 = 0.5, halfway between both pixels.
    // Averaging colours without weighting them by alpha would give a red of about 128 here.
    const QRgb middle = images::Resize(edge, 3, 1).pixel(1, 0);
    EXPECT_EQ(qRed(middle), 0);
    EXPECT_NEAR(qAlpha(middle), 128, 1);
    EXPECT_NEAR(qBlue(middle), 255, 2);

    // An empty target size or a null source yields a null image.
    EXPECT_TRUE(images::Resize(ramp, 0, 5).isNull());
    EXPECT_TRUE(images::Resize(QImage(), 5, 5).isNull());
}
