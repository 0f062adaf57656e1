#include "platform/Settings.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <memory>
#include <optional>

namespace {
std::unique_ptr<QSettings>& Current() {
    static std::unique_ptr<QSettings> settings;
    return settings;
}

// Values are stored with their kind so that an int and a text under one key are told apart.
QString Encode(char kind, const QString& text) {
    return QString(QChar::fromLatin1(kind)) + u':' + text;
}

std::optional<QString> Decode(const QVariant& stored, char kind) {
    const QString text = stored.toString();
    if (text.size() < 2 || text[0] != QChar::fromLatin1(kind) || text[1] != u':')
        return std::nullopt;
    return text.mid(2);
}
} // namespace

QSettings& Settings::Store() {
    auto& settings = Current();
    if (!settings)
        settings = std::make_unique<QSettings>(files::DataDir() + u"/settings.ini", QSettings::IniFormat);
    return *settings;
}

void Settings::Reload() {
    Current().reset();
}

void Settings::RemoveUnfinishedWrites() {
    const QDir folder(files::DataDir());
    for (const QString& name : folder.entryList({QStringLiteral("settings.ini.??????")}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
}

bool Settings::HasKey(const QString& key) {
    return Store().contains(key);
}

int Settings::GetInt(const QString& key, int fallback) {
    const auto text = Decode(Store().value(key), 'i');
    bool ok = false;
    const int value = text ? text->toInt(&ok) : 0;
    return ok ? value : fallback;
}

float Settings::GetFloat(const QString& key, float fallback) {
    const auto text = Decode(Store().value(key), 'f');
    bool ok = false;
    const float value = text ? text->toFloat(&ok) : 0;
    return ok ? value : fallback;
}

QString Settings::GetString(const QString& key, const QString& fallback) {
    return Decode(Store().value(key), 's').value_or(fallback);
}

bool Settings::SetInt(const QString& key, int value) {
    return Put(key, Encode('i', QString::number(value)));
}

bool Settings::SetFloat(const QString& key, float value) {
    return Put(key, Encode('f', QString::number(value, 'g', 9)));
}

bool Settings::SetString(const QString& key, const QString& value) {
    return Put(key, Encode('s', value));
}

bool Settings::DeleteKey(const QString& key) {
    return Put(key, std::nullopt);
}

// A change the disk refused is undone in memory too, so that the store shows what the file holds and the change does
// not reach the file with a later write. A store keeps reporting an error once it has had one, even after writes
// that worked, so each change starts from a store without one.
bool Settings::Put(const QString& key, const std::optional<QString>& value) {
    if (Store().status() != QSettings::NoError)
        Current().reset();
    QSettings& store = Store();
    const std::optional<QVariant> before = store.contains(key) ? std::optional(store.value(key)) : std::nullopt;
    value ? store.setValue(key, *value) : store.remove(key);
    store.sync();
    if (store.status() == QSettings::NoError)
        return true;
    before ? store.setValue(key, *before) : store.remove(key);
    store.sync();
    return false;
}
