#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <map>
#include <optional>

/// The images of one scenario: those the author picked, held in memory until a save writes them, and those already
/// in the scenario folder, read from there on demand. Nothing here writes to the folder.
class ImageStore {
public:
    /// True for a name that may be an image of the folder: a plain file name with an extension that is none of
    /// the folder's own text files.
    static bool IsImageName(const QString& name);

    /// The folder that holds the images saved so far.
    void SetFolder(const QString& folder) { this->folder = folder; }
    const QString& Folder() const { return folder; }

    /// The file's bytes as a save would write them; nothing for an unknown or unsafe name.
    std::optional<QByteArray> Bytes(const QString& name);
    /// The decoded image, or a null image.
    QImage Image(const QString& name);
    bool Has(const QString& name);
    /// Keeps a picked image under a name, PNG-encoded.
    void Put(const QString& name, const QImage& image);
    void Put(const QString& name, const QByteArray& bytes);

private:
    struct Entry {
        QByteArray bytes;
        QImage image;
    };
    Entry* Find(const QString& name);

    QString folder;
    std::map<QString, Entry> entries;
};
