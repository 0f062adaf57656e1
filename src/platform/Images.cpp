/*
 * Turns encoded bytes or a file into a QImage within the size limits, encodes images as PNG and
 * scales them bilinearly. Load passes the file's bytes to Decode, which checks the size before and
 * after reading pixels. A failed decode gives an empty optional, with the reason in `error` unless
 * that is null.
 */
#include "platform/Images.h"

#include "platform/Files.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace images {
namespace {
bool Fits(QSize size) {
    // Counts four bytes a pixel; widening the first factor makes the whole product 64-bit, so it
    // cannot overflow int.
    return size.width() <= MAX_SIDE && size.height() <= MAX_SIDE &&
           qint64(size.width()) * size.height() * 4 <= MAX_PIXEL_BYTES;
}

QString TooLarge(QSize size) {
    return u"The image is too large (" + QString::number(size.width()) + u" x " + QString::number(size.height()) +
           u" pixels)";
}
} // namespace

std::optional<QImage> Decode(const QByteArray& bytes, QString* error) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Qt takes this limit in whole megabytes; the division rounds down, so one is added to keep it
    // from falling below MAX_PIXEL_BYTES.
    reader.setAllocationLimit(int(MAX_PIXEL_BYTES / (1024 * 1024)) + 1);
    // Asks for the size before any pixels are decoded, so an oversized image is refused cheaply.
    // Not every format tells it, hence the second check after reading.
    const QSize declared = reader.size();
    if (declared.isValid() && !Fits(declared)) {
        if (error)
            *error = TooLarge(declared);
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = u"The image could not be read: " + reader.errorString();
        return std::nullopt;
    }
    if (!Fits(image.size())) {
        if (error)
            *error = TooLarge(image.size());
        return std::nullopt;
    }
    return image;
}

std::optional<QImage> Load(const QString& path, QString* error) {
    const auto bytes = files::Read(path, error);
    if (!bytes)
        return std::nullopt;
    return Decode(*bytes, error);
}

QByteArray EncodePng(const QImage& image) {
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage Resize(const QImage& image, int width, int height) {
    if (image.isNull() || width < 1 || height < 1)
        return {};
    // Interpolating premultiplied colours keeps transparent pixels from bleeding their colour into the edges.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
    const int sw = source.width(), sh = source.height();
    const double sx = double(sw) / width, sy = double(sh) / height;
    for (int y = 0; y < height; ++y) {
        // Pixel centres are matched, hence the halves. From 4 rows to 2, row 0 samples at 0.5 and
        // blends source rows 0 and 1 equally; from 2 to 4, it gets -0.25, which the clamp lifts to
        // 0.
        const double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, double(sh - 1));
        const int y0 = int(fy), y1 = std::min(y0 + 1, sh - 1);
        const double wy = fy - y0;
        const auto* row0 = reinterpret_cast<const QRgb*>(source.constScanLine(y0));
        const auto* row1 = reinterpret_cast<const QRgb*>(source.constScanLine(y1));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, double(sw - 1));
            const int x0 = int(fx), x1 = std::min(x0 + 1, sw - 1);
            const double wx = fx - x0;
            const auto mix = [&](int shift) {
                const auto channel = [shift](QRgb c) { return double((c >> shift) & 0xFF); };
                const double top = channel(row0[x0]) * (1 - wx) + channel(row0[x1]) * wx;
                const double bottom = channel(row1[x0]) * (1 - wx) + channel(row1[x1]) * wx;
                // The weights add up to 1, so the rounded value stays within 0 to 255 and cannot
                // spill into the neighbouring channel.
                return QRgb(std::lround(top * (1 - wy) + bottom * wy)) << shift;
            };
            out[x] = mix(24) | mix(16) | mix(8) | mix(0);
        }
    }
    return target.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}
} // namespace images
