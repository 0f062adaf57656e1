#pragma once
#include <QMap>
#include <QString>
#include <optional>

/// The persistent key-value store: one file under the data folder, written at once on every change, so that a
/// setting survives a crash. Kinds are kept apart as the callers expect: GetInt of a text gives the default.
class Settings {
public:
    static bool HasKey(const QString& key);
    static int GetInt(const QString& key, int fallback = 0);
    static float GetFloat(const QString& key, float fallback = 0);
    static QString GetString(const QString& key, const QString& fallback = {});
    /// The setters give false when the file could not be written; the store then shows what the file holds.
    static bool SetInt(const QString& key, int value);
    static bool SetFloat(const QString& key, float value);
    static bool SetString(const QString& key, const QString& value);
    static bool DeleteKey(const QString& key);
    /// The system's reason why the last setter failed to write the file.
    static int LastWriteError();
    /// Forgets the open store, so that the next call reads the file again (tests restart the app this way).
    static void Reload();
    /// Removes the temporary files of writes that a killed run left beside the store.
    static void RemoveUnfinishedWrites();

private:
    static const QMap<QString, QString>& Store();
    static bool Put(const QString& key, const std::optional<QString>& value);
};
