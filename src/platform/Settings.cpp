#include "platform/Settings.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <algorithm>
#include <optional>

namespace {
using Values = QMap<QString, QString>;

std::optional<Values>& Current() {
    static std::optional<Values> values;
    return values;
}

QString Path() {
    return files::DataDir() + u"/settings.ini";
}

// Values are stored with their kind so that an int and a text under one key are told apart.
QString Encode(char kind, const QString& text) {
    return QString(QChar::fromLatin1(kind)) + u':' + text;
}

std::optional<QString> Decode(const std::optional<QString>& stored, char kind) {
    if (!stored || stored->size() < 2 || (*stored)[0] != QChar::fromLatin1(kind) || (*stored)[1] != u':')
        return std::nullopt;
    return stored->mid(2);
}

// A value as the ini reader takes it back unchanged: bare when it is plain, in quotes with escapes otherwise.
QByteArray IniValue(const QString& value) {
    static const QString plain = QStringLiteral(":._-+@/");
    const bool bare =
        !value.isEmpty() && !value.startsWith(u'@') && std::all_of(value.begin(), value.end(), [](QChar c) {
            return (c.unicode() < 128 && c.isLetterOrNumber()) || plain.contains(c);
        });
    if (bare)
        return value.toUtf8();
    QByteArray quoted = "\"";
    for (const QChar c : value) {
        if (c == u'\\' || c == u'"')
            quoted += '\\' + QByteArray(1, char(c.unicode()));
        else if (c == u'\n' || c == u'\r' || c == u'\t')
            quoted += c == u'\n' ? "\\n" : c == u'\r' ? "\\r" : "\\t";
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            quoted += "\\x" + QByteArray::number(c.unicode(), 16).rightJustified(2, '0');
        else
            quoted += QString(c).toUtf8();
    }
    return quoted + '"';
}
} // namespace

// Read through QSettings, which knows the ini format; written by WriteDurably, which fails as a whole. (QSettings
// writes through a buffered QSaveFile that can lose a failed flush and put a cut file in place of the old one.)
const QMap<QString, QString>& Settings::Store() {
    auto& values = Current();
    if (!values) {
        values.emplace();
        const QSettings file(Path(), QSettings::IniFormat);
        for (const QString& key : file.allKeys())
            values->insert(key, file.value(key).toString());
    }
    return *values;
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

namespace {
std::optional<QString> Stored(const QMap<QString, QString>& values, const QString& key) {
    const auto found = values.constFind(key);
    return found == values.cend() ? std::nullopt : std::optional(*found);
}
} // namespace

int Settings::GetInt(const QString& key, int fallback) {
    const auto text = Decode(Stored(Store(), key), 'i');
    bool ok = false;
    const int value = text ? text->toInt(&ok) : 0;
    return ok ? value : fallback;
}

float Settings::GetFloat(const QString& key, float fallback) {
    const auto text = Decode(Stored(Store(), key), 'f');
    bool ok = false;
    const float value = text ? text->toFloat(&ok) : 0;
    return ok ? value : fallback;
}

QString Settings::GetString(const QString& key, const QString& fallback) {
    return Decode(Stored(Store(), key), 's').value_or(fallback);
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

namespace {
int lastWriteError = 0;
} // namespace

int Settings::LastWriteError() {
    return lastWriteError;
}

// The whole file is written for every change; one the disk refuses leaves the file and the values as they were.
bool Settings::Put(const QString& key, const std::optional<QString>& value) {
    Values changed = Store();
    value ? void(changed.insert(key, *value)) : void(changed.remove(key));
    QByteArray text = "[General]\n";
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        text += it.key().toUtf8() + '=' + IniValue(*it) + '\n';
    if (!files::WriteDurably(Path(), text, nullptr, &lastWriteError))
        return false;
    Current() = std::move(changed);
    return true;
}
