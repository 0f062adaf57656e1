#include "platform/Settings.h"

#include "platform/Files.h"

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

void Settings::SetInt(const QString& key, int value) {
    Store().setValue(key, Encode('i', QString::number(value)));
    Store().sync();
}

void Settings::SetFloat(const QString& key, float value) {
    Store().setValue(key, Encode('f', QString::number(value, 'g', 9)));
    Store().sync();
}

void Settings::SetString(const QString& key, const QString& value) {
    Store().setValue(key, Encode('s', value));
    Store().sync();
}

void Settings::DeleteKey(const QString& key) {
    Store().remove(key);
    Store().sync();
}
