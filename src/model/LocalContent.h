#pragma once
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <memory>

class ScenarioInformation;
struct Scenario;

/// The main game's store of the scenarios on the device; every operation is a placeholder that fails.
class CSLocalUGCHandler {
public:
    QList<std::shared_ptr<ScenarioInformation>> cachedScenariosInformation;

    bool CacheLocalScenarioData();
    std::shared_ptr<Scenario> LocalCreateScenario(const QString& filename);
    QStringList GetLocalFiles(const QString& savename, const QString& extension);
    QStringList GetLocalFolders();
    std::shared_ptr<ScenarioInformation> GetScenarioInformation(const QString& filename);
    static QString GetScenarioDataPath();
    static bool LocalExists(const QString& filename);
    static bool LocalScenarioInfoExists(const QString& filename);
};

/// The main game's block compressor; both directions are placeholders that fail.
class CLZF2 {
public:
    static QByteArray Compress(const QByteArray& input);
    static QByteArray Decompress(const QByteArray& input);
};
