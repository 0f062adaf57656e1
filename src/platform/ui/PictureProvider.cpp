/*
 * Keeps recently added pictures in one store for the whole process and serves them by key. Source
 * adds a picture and returns its address; requestImage later finds it by the key in that address.
 * Both take the store's lock, as they may run on different threads.
 */
#include "platform/ui/PictureProvider.h"

#include <QCryptographicHash>
#include <QMutex>
#include <deque>
#include <utility>

namespace {
constexpr std::size_t KEPT = 128;

struct Store {
    QMutex lock; // the templates may ask from their loader thread
    std::deque<std::pair<QString, QImage>> pictures;
};

Store& Pictures() {
    static Store store;
    return store;
}
} // namespace

PictureProvider::PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QString PictureProvider::Source(const QImage& picture) {
    if (picture.isNull())
        return {};
    // One format for all, so that equal pixels give equal keys; at four bytes a pixel the rows
    // have no padding to disturb the digest.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
    // Without the size, a plain 2x8 picture and a 4x4 one of the same colour would share a key.
    hash.addData(QByteArray(QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height())));
    const QString key = QString::fromLatin1(hash.result().toHex());
    Store& store = Pictures();
    QMutexLocker locked(&store.lock);
    bool known = false;
    for (const auto& [name, image] : store.pictures)
        known = known || name == key;
    if (!known) {
        store.pictures.emplace_back(key, pixels);
        // The 129th picture pushes out the one added first; showing a known picture again does not
        // renew its place.
        if (store.pictures.size() > KEPT)
            store.pictures.pop_front();
    }
    return QStringLiteral("image://pictures/") + key;
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage found;
    {
        Store& store = Pictures();
        QMutexLocker locked(&store.lock);
        for (const auto& [name, image] : store.pictures)
            if (name == id)
                found = image;
    }
    // Scaled after the lock is released, so other threads need not wait; a 100x50 picture asked
    // for at 64x64 comes out as 64x32.
    if (!found.isNull() && requestedSize.isValid())
        found = found.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = found.size();
    return found;
}
