/*
 * Serves a scenario's images from a cache keyed by name, which fills from the folder on first
 * request. Bytes, Image and Has all go through Find; Put writes the cache directly, so a picked
 * image hides a file of the same name. Decoding waits until Image asks for it.
 */
#include "document/storage/ImageStore.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <QBuffer>
#include <QImageReader>

namespace {
// Larger images are refused rather than decoded; the icons are at most a few hundred pixels.
constexpr int maxDecodedMegabytes = 64;

QImage Decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // The limit counts decoded megabytes, not file size: at four bytes a pixel, 5000 x 5000 needs
    // about 95 and gives a null image.
    reader.setAllocationLimit(maxDecodedMegabytes);
    return reader.read();
}
} // namespace

bool ImageStore::IsImageName(const QString& name) {
    return files::IsPlainFileName(name) && name.contains(u'.') && !name.endsWith(u".txt", Qt::CaseInsensitive);
}

ImageStore::Entry* ImageStore::Find(const QString& name) {
    if (!IsImageName(name))
        return nullptr;
    if (auto it = entries.find(name); it != entries.end())
        return &it->second;
    if (folder.isEmpty())
        return nullptr;
    const auto path = files::Child(folder, name);
    if (!path)
        return nullptr;
    auto bytes = files::Read(*path);
    if (!bytes)
        return nullptr;
    // Failed reads are not cached, so a file that appears later is found by the next call. Map
    // entries keep their address when others are added.
    return &entries.emplace(name, Entry{std::move(*bytes), {}}).first->second;
}

std::optional<QByteArray> ImageStore::Bytes(const QString& name) {
    if (auto* entry = Find(name))
        return entry->bytes;
    return std::nullopt;
}

QImage ImageStore::Image(const QString& name) {
    auto* entry = Find(name);
    if (!entry)
        return {};
    if (entry->image.isNull())
        entry->image = Decode(entry->bytes);
    return entry->image;
}

bool ImageStore::Has(const QString& name) {
    return Find(name) != nullptr;
}

void ImageStore::Put(const QString& name, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    entries[name] = Entry{bytes, image};
}

void ImageStore::Put(const QString& name, const QByteArray& bytes) {
    // The empty image drops an earlier decoded one, so the next Image call decodes the new bytes.
    entries[name] = Entry{bytes, {}};
}
