#pragma once
#include "model/ReplayData.h"

#include <QImage>

/// The base of the store of saved games. The platform's store derives from it; the base keeps nothing.
class ISaves {
public:
    using SaveMetaData = ::SaveMetaData;
    static constexpr int CURRENT_SAVE_VERSION = SaveMetaData::CURRENT_SAVE_VERSION;

    virtual ~ISaves() = default;
    virtual void DeleteGame(int) {}
    virtual void SaveGame(const QString&, const QImage&, const SaveMetaData&) {}
    virtual std::optional<SaveMetaData> GetMetaData(int) { return std::nullopt; }
    virtual QList<SaveMetaData> GetSavedGames() { return {}; }
    virtual QString LoadGame(int) { return QStringLiteral(""); }
    virtual void LoadInfectionTextures(int) {}
    virtual std::optional<SaveMetaData> GetLastSave() { return std::nullopt; }
    virtual QImage GetTexture(int) { return {}; }
};
