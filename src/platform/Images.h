#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

/// Decoding, PNG encoding and resizing of the images authors bring: icons, news and popup pictures. Decoding checks
/// the size in the file's header first, so an image that claims to be huge is refused before any memory is spent.
namespace images {
inline constexpr int MAX_SIDE = 8192;
/// The decoded pixels, at four bytes each, may take at most this many bytes.
inline constexpr qint64 MAX_PIXEL_BYTES = 64LL * 1024 * 1024;

std::optional<QImage> Decode(const QByteArray& bytes, QString* error = nullptr);
std::optional<QImage> Load(const QString& path, QString* error = nullptr);
/// Empty for a null image.
QByteArray EncodePng(const QImage& image);
/// Bilinear filtering to exactly width x height, pixel centres aligned; a null image for a size below 1.
QImage Resize(const QImage& image, int width, int height);
} // namespace images
